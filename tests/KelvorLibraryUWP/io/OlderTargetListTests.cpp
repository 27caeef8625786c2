/*
 * Reads target lists with one fixed set of titles, first through the importer alone and then
 * through a method that gathers several lists and merges targets of nearly equal precursor mass.
 * An unusable file or title line yields nothing, while a bad row throws an error naming its line.
 * Each test writes its lists into a temporary folder owned by the fixture.
 */
#include "KelvorLibraryUWP/io/ShimadzuMRMMethod.h"
#include "KelvorLibraryUWP/io/TargetImporter.h"

#include "platform/core/Culture.h"
#include "tests/support/Builders.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using testing::ElementsAre;
using TextFileHandler::TargetImporter;

const std::string titles =
    "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime\tFormula\tMS2Formula\tMS2FormulaType\n";

std::string Row(const std::string& name, const std::string& q1)
{
    // The empty energy reads as 0 and the unknown polarity as NotDefined, so neither makes a row
    // fail.
    return name + "\t" + q1 + "\t50\t\tother\t1\t2\t\t\t\n";
}

class OlderTargetList : public testing::Test {
protected:
    std::string File(const std::string& text) const { return _folder.Write("targets.txt", text).Path(); }

    // A member, so the folder outlasts the call that writes the file and is still there when the
    // path is read. Each test gets a new fixture and thus its own folder.
    Testing::TemporaryFolder _folder;
};

TEST_F(OlderTargetList, ImportsInFileOrderAndPassesOverBlankLinesAndRowsWithoutMass)
{
    const std::string full = "PC 34:1\t760.6\t184.1\t-25\tNegative\t3\t5\tC42H83NO8P\tC5H15NO4P\tConstantProduct\r\n";
    const auto targets =
        TargetImporter::ImportTargets(File(titles + full + "\r\n" + Row("none", "0") + Row("B", "100") + "\n"));

    ASSERT_EQ(targets.value().size(), 2u);
    const Target& first = *targets->front();
    EXPECT_EQ(first.CompoundName(), "PC 34:1");
    EXPECT_EQ(first.Transition(), Transition(760.6, 184.1, 25, Polarity::Negative));
    EXPECT_EQ(std::pair(first.IntegrationStartTime(), first.IntegrationEndTime()), std::pair(3.0, 5.0));
    EXPECT_EQ(first.Formula() + " " + first.MS2Formula(), "C42H83NO8P C5H15NO4P");
    EXPECT_EQ(first.MS2FormulaType(), Formula::MS2FormulaType::ConstantProduct);
    EXPECT_EQ(targets->back()->Transition(), Transition(100, 50, 0, Polarity::NotDefined));
}

TEST_F(OlderTargetList, GivesNothingWithoutAFileOrATitle)
{
    EXPECT_FALSE(TargetImporter::ImportTargets(_folder.File("absent.txt").Path()));
    EXPECT_FALSE(TargetImporter::ImportTargets(_folder.Path()));
    EXPECT_FALSE(TargetImporter::ImportTargets(File("")));
    // Cuts off the last title, so a single missing column is enough for refusal.
    EXPECT_FALSE(TargetImporter::ImportTargets(File(titles.substr(0, titles.rfind('\t')))));
}

TEST_F(OlderTargetList, ErrorsNameTheLine)
{
    for (const std::string& row : {Row("A", "abc"), std::string("A\t100\t50"), std::string("A\t1\t1\t\t\t\t2\t\t\t")}) {
        EXPECT_THAT([&] { TargetImporter::ImportTargets(File(titles + "\n" + row)); },
                    testing::ThrowsMessage<Platform::FormatError>(testing::HasSubstr("Line 3")))
            << row;
    }
}

TEST_F(OlderTargetList, AMethodMergesRunsOfClosePrecursors)
{
    ShimadzuMRMMethod method;
    EXPECT_TRUE(method.ReduceTargetsByQ1());
    EXPECT_TRUE(
        method.LoadTargetsFromSettingFile(File(titles + Row("D", "200") + Row("B", "100.1") + Row("F", "300.1"))));
    // A failed load keeps the targets already there, since B, D and F appear in the result below.
    EXPECT_FALSE(method.LoadTargetsFromSettingFile(File("")));
    EXPECT_TRUE(method.LoadTargetsFromSettingFile(
        File(titles + Row("C", "100.15") + Row("A", "100") + Row("E", "300") + Row("x", "0.1") + Row("y", "0.2"))));

    method.ReduceTargetsByQ1();
    std::vector<std::string> merged;
    for (const auto& target : method.Targets())
        merged.push_back(target->CompoundName() + " " + Platform::FormatNumber(target->Transition().Q1()));
    // Names are joined in order of mass, not of loading. C is 0.15 from A but joins through B,
    // which lies between them. The gap alone does not decide, as x and y are 0.1 apart like A and
    // B and stay separate.
    EXPECT_THAT(merged, ElementsAre("x 0.1", "y 0.2", "A / B / C 100.125", "D 200", "E / F 300.1"));
}

} // namespace
