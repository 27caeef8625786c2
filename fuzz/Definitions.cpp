// Target definitions, compound libraries and older target lists, and what they do to an analysis.

#include "KelvorLibraryUWP/analysis/Analyzer.h"
#include "KelvorLibraryUWP/io/ShimadzuMRMMethod.h"
#include "KelvorLibraryUWP/io/TargetImporter.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Review.h"
#include "platform/core/MemoryStream.h"

namespace {

using namespace Kelvor;

void UseAsOlderTargetList(std::string_view input)
{
    using TextFileHandler::TargetImporter;
    Platform::MemoryStream stream{std::string(input)};
    Platform::TextReader reader(stream);
    const auto header = TargetImporter::ReadHeader(reader);

    Analyzer analyzer;
    analyzer.AddDataFile(Fuzzing::SoundFile("a", 0));
    // Without a header the loop never runs, and the analysis goes on with no targets. A row that
    // yields no target is skipped, while a `FormatError` leaves the function, so the steps below
    // see only lists that were read to their end.
    while (header && !reader.EndOfStream()) {
        if (const auto target = TargetImporter::ReadTarget(reader, *header))
            analyzer.AddTarget(target);
    }
    analyzer.ResolveAllTargets();
    analyzer.ResolveAllIsotopeEffects();
    analyzer.DeisotopeAllTargets();
    analyzer.CalculateAllAreas();
    analyzer.ResultText();

    ShimadzuMRMMethod method;
    method.set_Targets(analyzer.Targets());
    method.ReduceTargetsByQ1();
}

// Swallows `FormatError` alone, the proper answer to bad text. Any other exception passes through
// and counts as a fault.
template <class Load>
void UnlessMalformed(Load load)
{
    try {
        load();
    } catch (const Platform::FormatError&) {
    }
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    UnlessMalformed([&] { UseAsOlderTargetList(input); });

    const auto analyzer = std::make_shared<Analyzer2>();
    analyzer->AddDataFile(SoundFile("a", 0));
    analyzer->AddDataFile(SoundFile("b", 0.1));
    // Each load has its own guard, so text refused as targets is still tried as a library on the
    // same analyzer.
    UnlessMalformed([&] { LoadTargets(*analyzer, input); });
    UnlessMalformed([&] { LoadLibrary(*analyzer, input); });
    if (!analyzer->Targets()->empty() || !analyzer->LibraryItems()->empty())
        Review(*analyzer);
}
