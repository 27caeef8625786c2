/*
 * Writes an example study into the folder given on the command line, with the default options or
 * with three counts. Wrong usage returns 2, a failure while parsing or writing 1, and success 0.
 */
#include "platform/core/Errors.h"
#include "tools/example_study/ExampleStudy.h"

#include <QCoreApplication>

#include <charconv>
#include <iostream>

namespace {

int ParseCount(std::string_view text)
{
    int count = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // Both checks are needed: "12x" parses as 12 without an error but leaves a rest. A minus sign
    // passes here, and Describe turns the negative count down.
    if (error != std::errc() || rest != text.data() + text.size())
        throw Platform::FormatError("\"" + std::string(text) + "\" is not a whole number.");
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if ((argc != 2 && argc != 5) || argv[1][0] == '-') {
        std::cerr << "Usage: kelvor_example_study FOLDER [FILES TRANSITIONS POINTS]\n";
        return 2;
    }

    try {
        Kelvor::ExampleStudy::Options options;
        if (argc == 5) {
            options.files = ParseCount(argv[2]);
            options.transitions = ParseCount(argv[3]);
            options.points = ParseCount(argv[4]);
        }
        Kelvor::ExampleStudy::Write(argv[1], options);
        std::cout << "Wrote " << options.files << " samples of " << options.transitions
                  << " transitions, a library and targets to " << argv[1] << "\n";
        return 0;
    } catch (...) {
        std::cerr << "kelvor_example_study: " << Platform::Describe(std::current_exception()) << "\n";
        return 1;
    }
}
