// Converts the instrument's text export to a data file: convert_export sample.txt sample.kvd

#include "KelvorLibraryUWP/io/ShimadzuTextDataHandler.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Task.h"

#include <iostream>

// Reads the whole export into a sample first and writes it afterwards, so an input that yields no
// sample throws before the output is serialized. The handler belongs to the function's own try
// block and so covers the whole body; it prints the message and returns 1. Reaching the end of the
// body returns 0.
int main(int argc, char* argv[])
try {
    if (argc != 3)
        throw Platform::ArgumentError("Usage: convert_export EXPORT.txt OUTPUT.kvd");
    const Platform::StorageFile input(argv[1]), output(argv[2]);

    ShimadzuDataConverter::ShimadzuTextDataHandler handler;
    const auto sample = Platform::Result(handler.CreateDataFromTextFileAsync(
        input, /*createCompactTrace*/ false, /*combineIdenticalTransitions*/ true, /*doNotIncludeByQ1*/ false,
        /*mrmSchedule*/ nullptr));
    if (!sample)
        throw Platform::FormatError(input.Name() + " is not an export of MRM chromatograms.");

    Platform::Result(Kelvor::DataFileHandler::SerializeDataAsync(sample, output));
    std::cout << "Wrote " << sample->Kelvor().size() << " chromatograms to " << output.Path() << '\n';
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
