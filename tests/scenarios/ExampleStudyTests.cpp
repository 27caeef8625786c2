/*
 * Runs complete analyses on a generated study, whose true peak areas are known, and compares the
 * copied result tables with them. The study is written to disk first, then opened through the
 * window together with its library; targets, sample types, the anchor and the internal standard
 * follow as a user would set them. The first test repeats the analysis in a new session from the
 * saved targets, the second goes through the guided tour under a German culture. Both judge the
 * tables by ExpectTrueAmounts.
 */
#include "platform/core/Culture.h"
#include "tests/scenarios/Scenario.h"
#include "tools/example_study/ExampleStudy.h"
#include "tools/tour/WalkThrough.h"

// Whole analyses, whose results must be the amounts that were put into the data.

using namespace Driver;
using namespace Kelvor;
using namespace Kelvor::ExampleStudy;
using namespace Testing;

namespace {

// Serves twice: its peak is the anchor that aligns the samples, and its area divides those of the
// normalised compounds.
constexpr const char* Spike = "PC 28:0 (IS)";

/// Noise scatters a peak and what is subtracted from it, and makes the baseline's lowest point too low.
double Uncertainty(const Study& study, const Sample& sample, std::size_t compound)
{
    const auto& neighbour = study.compounds[compound].neighbour;
    const double subtracted = neighbour ? neighbour->ratio * sample.areas[neighbour->source] : 0;
    // With an area of 100000 and a neighbour of 200000 at a ratio of 0.3, this is 0.04 * (100000 +
    // 60000) + 6000 = 12400. The constant part keeps a tolerance for compounds whose area is zero.
    return 0.04 * (sample.areas[compound] + subtracted) + 6000;
}

/// Of all compounds in all samples; and for the `normalised` ones also the ratio to the spike.
void ExpectTrueAmounts(const Table& table, const Study& study, const std::vector<std::string>& normalised)
{
    // The loop looks at the rows that are there, so a missing one would show in this count alone.
    ASSERT_EQ(table.Rows().size(), study.compounds.size() * study.samples.size());
    for (const Table::Row& row : table.Rows()) {
        SCOPED_TRACE(row["Target"] + " in " + row["SampleName"]);
        const auto sample = std::ranges::find(study.samples, row["SampleName"], &Sample::name);
        // Must be an ASSERT, because the iterator is dereferenced below. It leaves this function,
        // not the test that called it.
        ASSERT_NE(sample, study.samples.end());
        const int compound = study.IndexOfCompound(row["Target"]);
        const double area = sample->areas[compound], uncertainty = Uncertainty(study, *sample, compound);
        EXPECT_EQ(row["IsDeisotoped"], "Deisotoped");
        EXPECT_NEAR(row.Number("Area"), area, uncertainty);

        if (std::ranges::count(normalised, row["Target"]) == 0) {
            EXPECT_EQ(row["Normalized_Area"], "n.a.");
            continue;
        }
        const double spike = sample->areas[study.IndexOfCompound(Spike)];
        EXPECT_EQ(row["InternalStandard"], Spike);
        // The tolerance is divided by the spike as well, to be in the unit of the ratio.
        EXPECT_NEAR(row.Number("Normalized_Area"), area / spike, uncertainty / spike);
    }
}

class WholeAnalysis : public Scenario {
protected:
    void Open(const Study& study)
    {
        std::vector<std::string> paths;
        std::ranges::transform(study.samples, std::back_inserter(paths), &Sample::path);
        analyst->OpenFiles(paths);
        // Channels are chosen by compound name, in one case before any targets are loaded, so the
        // library belongs to the opening.
        analyst->LoadLibrary(study.libraryPath);
    }

    void AnchorOnTheSpike()
    {
        analyst->ChooseChannelOf(Spike);
        analyst->DragWindow(0, 2.9, 3.4);
        analyst->Push("Add anchor");
    }

    // Needs the targets loaded, as it works on row 0 of each channel's target list. The spike is
    // marked first, to be there when the others choose it.
    void Normalise(const std::vector<std::string>& compounds)
    {
        analyst->ChooseChannelOf(Spike);
        analyst->MarkAsStandard(0);
        for (const std::string& compound : compounds) {
            analyst->ChooseChannelOf(compound);
            analyst->ChooseStandard(0, Spike);
        }
    }
};

TEST_F(WholeAnalysis, GivesTheTrueAmountsAndTheSameAgainFromTheSavedTargets)
{
    const Study study = Write(folder.Path());
    const std::vector<std::string> normalised = {"PC 34:1", "PC 34:0", "PC 36:1"};
    Open(study);
    analyst->LoadTargets(study.targetsPath);
    analyst->ChooseChannelOf(Spike);
    for (std::size_t s = 0; s < study.samples.size(); ++s) {
        analyst->SetSampleType(s, study.samples[s].type);
        if (study.samples[s].type == DataFileType::Standard)
            analyst->SetLevel(s, study.samples[s].level);
    }
    AnchorOnTheSpike();
    Normalise(normalised);

    const double buried = study.samples[2].areas[study.IndexOfCompound("PC 34:0")];
    // Shows that deisotoping has work to do: without it, the area is more than four times the true
    // one. The sample at index 2 and the row "Std 5" must be the same sample.
    EXPECT_GT(analyst->CopyTargetResults().RowOf("PC 34:0", "Std 5").Number("Area"), 4 * buried);
    analyst->Switch("Deisotope", true);
    const Table first = analyst->CopyTargetResults();
    ExpectTrueAmounts(first, study, normalised);

    // With standards of known level, a bar tells how like theirs the peak's shape is.
    const std::vector<double> likeness = Bars();
    // Blanks must stay at 0.95 or below and the other samples above it; at() throws if a bar is
    // missing.
    for (std::size_t s = 0; s < study.samples.size(); ++s)
        EXPECT_EQ(likeness.at(s) > 0.95, study.samples[s].type != DataFileType::Blank) << study.samples[s].name;

    const std::string saved = folder.File("my targets.tdf").Path();
    analyst->SaveTargets(saved);
    StartAnew();
    analyst->Switch("Deisotope", true);
    Open(study);
    // Here the anchor is set before the targets are loaded, the other way round than in the first
    // session, and the windows must come out the same.
    AnchorOnTheSpike();
    analyst->LoadTargets(saved);
    Normalise(normalised);

    // The file keeps anchors to four decimals.
    const Table second = analyst->CopyTargetResults();
    // Both tables are read by the same index below, so unequal sizes must end the test here.
    ASSERT_EQ(second.Rows().size(), first.Rows().size());
    for (std::size_t i = 0; i < first.Rows().size(); ++i) {
        const auto &before = first.Rows()[i], &after = second.Rows()[i];
        SCOPED_TRACE(before["Target"] + " in " + before["SampleName"]);
        EXPECT_EQ(after["Target"], before["Target"]);
        EXPECT_NEAR(after.Number("Integration_StartTime(actual)"), before.Number("Integration_StartTime(actual)"),
                    1e-4);
        EXPECT_NEAR(after.Number("Integration_EndTime(actual)"), before.Number("Integration_EndTime(actual)"), 1e-4);
    }
    ExpectTrueAmounts(second, study, normalised);
}

TEST_F(WholeAnalysis, TheWalkThroughWorksWithDecimalCommasJapaneseNamesAndBlanksInThePath)
{
    // Set before StartAnew, so that the program starts under this culture.
    const Platform::ScopedCulture german("de_DE");
    StartAnew();
    const std::string studyFolder = folder.Path() + "/血漿 study 1";
    const Study study = Write(studyFolder, {.sampleNamePrefix = "試料 "});
    const Tour::Results results = Tour::WalkThrough(*analyst, studyFolder);

    ExpectTrueAmounts(results.targets, study, {"PC 34:0"});
    const auto row = results.channels.Where({{"PutativeCompoundNames", "PC 34:0"}}).at(0);
    EXPECT_EQ(row["FileName"], "01_試料_Std_1.kvd");
    EXPECT_EQ(row["Q1"], "762,6");

    analyst->Enter("Target start", "2,75");
    EXPECT_EQ(Zone().start, 2.75);
    analyst->Enter("Target start", "2.5");
    EXPECT_EQ(TextOf("Target start"), "2,75") << "a point is no decimal separator here, and 25 was not meant";
    analyst->SetSampleType(0, DataFileType::Standard);
    analyst->SetLevel(0, 0.5);
    EXPECT_EQ(TextOf("Sample level"), "0,5");

    // Saved without an extension and loaded below with ".tdf", which the saving must have added.
    analyst->SaveTargets(studyFolder + "/標的 1");
    StartAnew();
    Open(study);
    AnchorOnTheSpike();
    analyst->LoadTargets(studyFolder + "/標的 1.tdf");
    EXPECT_NEAR(analyst->CopyTargetResults().RowOf("PC 34:0", "試料 Blank").Number("Integration_StartTime"), 2.75,
                1e-4);
}

} // namespace
