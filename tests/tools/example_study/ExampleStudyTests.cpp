/*
 * Writes an example study, loads it into an analyzer and checks that the analysis gives back the
 * areas and retention times that were put in. The steps build on each other: samples, library and
 * targets are loaded first, then isotope effects are resolved and the targets deisotoped, and then
 * a standard's peak anchors each file. The final areas are compared only after that.
 */
#include "tools/example_study/ExampleStudy.h"

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/io/IntegrationTargetImporter.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Culture.h"
#include "tests/support/Await.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using Platform::StorageFile;

TEST(ExampleStudy, TheEngineRecoversWhatWasPutIn)
{
    // Under a culture with a decimal comma, the test also shows whether the numbers in the files
    // survive being written and read there.
    const Platform::ScopedCulture decimalComma("de_DE");
    const Testing::TemporaryFolder folder;
    // Enough transitions to reach the triacylglycerols, which are measured by neutral loss.
    const auto study = ExampleStudy::Write(folder.Path() + "/new folder", {.transitions = 90, .internalStandards = 5});

    const auto analyzer = std::make_shared<Analyzer2>();
    for (const auto& sample : study.samples)
        analyzer->AddDataFile(DataFileHandler::DeserializeData(StorageFile(sample.path)));
    const auto import = [&](const std::string& path, IntegrationTargetType type) {
        const auto stream = StorageFile(path).OpenForRead();
        return IntegrationTargetImporter::ImportTargets(analyzer.get(), *stream, std::nullopt, type).value();
    };
    Testing::Await(analyzer->AddLibraryItems(import(study.libraryPath, IntegrationTargetType::Reference)));
    const ItemList targets = analyzer->AddTargets(import(study.targetsPath, IntegrationTargetType::Target)).value();
    ASSERT_EQ(targets.size(), 90u);

    const auto areaOf = [&](std::size_t compound, std::size_t sample) {
        const auto channels = targets[compound]->RelatedTargets();
        return targets[compound]->AreasOf(*channels.at(0), (*analyzer->DataFiles())[sample])[0].BaselineCorrectedArea;
    };
    const int buried = study.IndexOfCompound("PC 34:0");
    EXPECT_EQ(study.compounds[buried].neighbour.value().source, study.IndexOfCompound("PC 34:1"));
    // Before deisotoping, the signal of the neighbour PC 34:1 still covers PC 34:0, whose area
    // must therefore exceed four times what was put in.
    EXPECT_GT(areaOf(buried, 0), 4 * study.samples[0].areas[buried]);

    analyzer->ResolveAllIsotopeEffects(DeisotopeStrategy::Aggressive);
    analyzer->DeisotopeAllTargets(DeisotopeStrategy::Aggressive);
    const int standard = study.IndexOfCompound("PC 28:0 (IS)");
    // The peak search below takes no arguments, so the channel must be selected and given the
    // standard's window beforehand.
    analyzer->SelectChannel(targets[standard]->RelatedTargets().at(0));
    analyzer->SelectedChannel()->IntegrationTimeWindow()->Set(*targets[standard]->IntegrationTimeWindow());
    analyzer->_FindPeakAndAddAnchor();

    const double standardApex = study.compounds[standard].retentionTime;
    for (std::size_t s = 0; s < study.samples.size(); ++s) {
        const auto& sample = study.samples[s];
        const auto& anchors = *(*analyzer->DataFiles())[s]->RetentionTimeAnchorPoints();
        ASSERT_EQ(anchors.size(), 1u) << sample.name;
        // A standard at 5 minutes in a sample with a drift of 0.01 must be anchored within 0.02 of
        // 5.05 minutes.
        EXPECT_NEAR(anchors.begin()->first, standardApex * (1 + sample.drift), 0.02) << sample.name;

        for (std::size_t c = 0; c < study.compounds.size(); ++c) {
            // Noise scatters a peak and what is subtracted from it, and makes the baseline's lowest point too low.
            const auto& neighbour = study.compounds[c].neighbour;
            const double subtracted = neighbour ? neighbour->ratio * sample.areas[neighbour->source] : 0;
            // For an area of 100,000 from which another 100,000 was subtracted, the allowance is
            // 0.04 * 200,000 + 6000 = 14,000.
            EXPECT_NEAR(areaOf(c, s), sample.areas[c], 0.04 * (sample.areas[c] + subtracted) + 6000)
                << study.compounds[c].name << " in " << sample.name;
        }
    }
}
