// The instrument's text export, converted and written as .kvd.

#include "KelvorLibraryUWP/io/MrmSchedule.h"
#include "KelvorLibraryUWP/io/ShimadzuTextDataHandler.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "fuzz/support/Fuzzing.h"

namespace {

using namespace Kelvor;
using Handler = ShimadzuDataConverter::ShimadzuTextDataHandler;

void ConvertAndReadBack(std::string_view input, const Handler::Options& options)
{
    std::shared_ptr<DataFile> file;
    try {
        file = Handler().CreateDataFromBytes(input, "sample", options);
    } catch (const Platform::FormatError&) {
    }
    // Null after a `FormatError`, and also when the converter returned no file.
    if (!file)
        return;
    Platform::MemoryStream written(DataFileHandler::SerializeData(*file));
    // Comparing the bytes of both writings covers whatever the format stores, without comparing
    // the objects field by field.
    const auto reread = DataFileHandler::DeserializeData(written);
    Fuzzing::Require(DataFileHandler::SerializeData(*reread) == written.Bytes(), "the data file reads back the same");
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    // Must outlive the second conversion, since the options hold only its address.
    Shimadzu::MrmSchedule schedule;
    schedule.LoadChannelsFromString("Name\tQ1\tQ3\tStart Time\tEnd Time\tPolarity\tCE\nA\t758.6\t184.1\t0\t5\t0\t-25");
    ConvertAndReadBack(input, {});
    // The same input again with these options turned on, so that the converter meets it both ways.
    ConvertAndReadBack(input, {.createCompactTrace = true,
                               .combineIdenticalTransitions = true,
                               .doNotIncludeByQ1 = true,
                               .mrmSchedule = &schedule});
}
