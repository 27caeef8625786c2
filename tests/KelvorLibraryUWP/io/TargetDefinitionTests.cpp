/*
 * Checks how integration targets and retention time anchors are written to a tab-separated text
 * and read back from it. One text can hold both kinds of row, told apart by the Type column: the
 * target importer and the anchor loader each read the same bytes and take their own rows. The
 * tests go from a full round trip to titles, malformed cells and values that are skipped. Three
 * outcomes have to be kept apart: an empty result, no result because a title is missing, and an
 * error for a malformed row.
 */
#include "KelvorLibraryUWP/io/IntegrationTargetImporter.h"
#include "platform/core/Culture.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/Task.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Testing;
using Platform::MemoryStream;
using testing::ElementsAre;
using testing::HasSubstr;
using enum IntegrationTargetType;

// The two title lines below are built from this one, so it has to stay first: variables at this
// level in one file are initialized in the order of their definition.
const std::string listTitles = "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime";
const std::string definitionTitles = "Type\t" + listTitles + "\tDataFileID\tOriginalTime\tTransformedTime";
const std::string libraryTitles = listTitles + "\tFormula\tMS2Formula\tMS2FormulaType";

struct TargetDefinitions : testing::Test {
    // Gives no list when a title is missing, and leaves the name of that title in missingTitle.
    // The stream must be closed by the importer in that case too; a malformed row throws past the
    // check.
    std::optional<ItemList> Import(const std::string& text, IntegrationTargetType type = Target)
    {
        MemoryStream stream(text);
        auto items = IntegrationTargetImporter::ImportTargets(nullptr, stream, TransitionTolerance(0.2, 0.2, 0), type,
                                                              &missingTitle);
        EXPECT_TRUE(stream.IsClosed());
        return items;
    }

    static auto ImportAnchors(const std::string& text)
    {
        MemoryStream stream(text);
        return RetentionTimeAnchorPoint::LoadAnchorPointsFromStream(stream);
    }

    // Puts the decimal comma in force for writing and reading alike, so 760,5 is a number here and
    // 760.5 is not.
    Platform::ScopedCulture german{"de_DE"};
    // Filled by Import; loading anchors doesn't touch it.
    std::string missingTitle;
};

TEST_F(TargetDefinitions, AreWrittenWithTheirAnchorsAndReadBack)
{
    // The tab and the CR LF pair in the name each become one space. The other two differ in their
    // energy: one has none and leaves the cell blank, the other has 0 and must write 0.
    const ItemList targets = {MakeItem("PC\t34:1\r\nβ", MakeTransition(760.5), 4.25, 6),
                              MakeItem("no energy", Transition(1000, 2)),
                              MakeItem("zero", Transition(1, 2, 0, Polarity::Negative))};
    // The file without anchors still gets a row, with the neutral pair 1 and 1.
    const File aligned = MakeDataFile("A", {}), plain = MakeDataFile("B", {});
    // Anchor times are written with four decimals, so 8.00004 becomes 8,0000 and is read back as
    // exactly 8.
    aligned->RefineRetentionTimeAnchor(8, 8.00004);
    // Added after the anchor at 8 but written before it, in order of time. Its row carries the
    // transition of its item, while an anchor without one is written as 1 > 1.
    aligned->AddRetentionTimeAnchor(MakeItem("a channel since dropped", MakeTransition(700)), 5, 5.2);

    MemoryStream stream;
    // The second file A has the same id as the first and adds no row. That leaves three targets,
    // two anchors of A and one of B: six rows, each reported as true.
    const auto written = Platform::Result(
        IntegrationTargetImporter::ExportTargets(stream, targets, {aligned, plain, MakeDataFile("A", {})}));
    EXPECT_EQ(written, std::vector(6, true));
    EXPECT_TRUE(stream.IsClosed());
    EXPECT_EQ(stream.Bytes(), definitionTitles +
                                  "\r\n"
                                  "Target\tPC 34:1 β\t760,5\t184,1\t25\tPositive\t4,25\t6\t\t\t\r\n"
                                  "Target\tno energy\t1000\t2\t\tNotDefined\t4\t6\t\t\t\r\n"
                                  "Target\tzero\t1\t2\t0\tNegative\t4\t6\t\t\t\r\n"
                                  "RetentionTimeAnchorPoint\t\t700\t184,1\t25\tPositive\t\t\tguid-A\t5,0000\t5,2000\r\n"
                                  "RetentionTimeAnchorPoint\t\t1\t1\t\tNotDefined\t\t\tguid-A\t8,0000\t8,0000\r\n"
                                  "RetentionTimeAnchorPoint\t\t1\t1\t\tNotDefined\t\t\tguid-B\t1\t1\r\n");

    // The appended blank line and the row of nothing but tabs must not count as targets, nor must
    // the anchor rows.
    const ItemList read = Import(stream.Bytes() + "\r\n\t\t\n").value();
    ASSERT_EQ(read.size(), targets.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i]->Transition(), targets[i]->Transition());
        EXPECT_EQ(*read[i]->IntegrationTimeWindow(), *targets[i]->IntegrationTimeWindow());
        // The energy tolerance comes from the one handed to the importer, whose third value is 0,
        // and not from the text.
        EXPECT_EQ(read[i]->Tolerance().CE(), 0);
    }

    using Anchor = RetentionTimeAnchorPoint;
    const auto anchors = ImportAnchors(stream.Bytes() + "\n").value();
    EXPECT_THAT(anchors, ElementsAre(Anchor("guid-A", {}, {}, 5, 5.2), Anchor("guid-A", {}, {}, 8, 8),
                                     Anchor("guid-B", {}, {}, 1, 1)));
    // The anchors compared above were built without a transition, so the one that was read is
    // checked by itself.
    EXPECT_EQ(anchors[0].Channel()->Transition(), MakeTransition(700));
}

TEST_F(TargetDefinitions, WritingWithoutTargetsOrToABrokenStream)
{
    MemoryStream stream;
    // Without targets nothing is written, even though a file is given, and the stream stays open,
    // so the next export can use it.
    EXPECT_EQ(Platform::Result(IntegrationTargetImporter::ExportTargets(stream, {}, {MakeDataFile("A", {})})),
              std::nullopt);
    EXPECT_FALSE(stream.IsClosed());

    const ItemList targets = {MakeItem("a", Transition(1, 2))};
    EXPECT_THAT(Platform::Result(IntegrationTargetImporter::ExportTargets(stream, targets)), ElementsAre(true));
    // Without data files the Type and anchor columns are left out and the plain list titles are
    // written.
    EXPECT_EQ(stream.Bytes(), listTitles + "\r\na\t1\t2\t\tNotDefined\t4\t6\r\n");

    // The stream was closed by the export before. The call itself must still return; the error
    // comes out when the result is fetched.
    const auto toClosedStream = IntegrationTargetImporter::ExportTargets(stream, targets, {});
    EXPECT_THROW(Platform::Result(toClosedStream), Platform::IOError);
}

TEST_F(TargetDefinitions, ColumnsAreFoundByTitleAndFormulasReadForLibrariesOnly)
{
    // Q1 occurs twice, and the first one counts, not the 999. Its cell has blanks around it and a
    // group point: " 1.760,5 " is 1760.5. The second row has Q1 -1 and is passed over.
    const std::string text =
        "Tags\tNote\t" + libraryTitles +
        "\tQ1\n"
        "PC;lipid\tx\ta\t 1.760,5 \t184\t-5\tpositive\t\tn.a.\tC42H83\tC5\tConstantNeutralLoss\t999\n"
        "\t\tout of use\t-1\t184\t\t\t\t\t\t\t\t\n";
    const ItemList items = Import(text, Reference).value();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->TargetType(), Reference);
    // The energy -5 and the lower-case "positive" are both read as not given.
    EXPECT_EQ(items[0]->Transition(), Transition(1760.5, 184));
    // A blank time and n.a. both become -1, which stands for a time that isn't set.
    EXPECT_EQ(*items[0]->IntegrationTimeWindow(), TimeWindow(-1, -1));
    EXPECT_EQ(items[0]->Formula() + items[0]->MS2Formula(), "C42H83C5");
    EXPECT_EQ(items[0]->MS2FormulaType(), Formula::MS2FormulaType::ConstantNeutralLoss);
    EXPECT_EQ(items[0]->tagString(), "PC lipid ");
    // Read as targets, the same rows ignore the formula columns.
    EXPECT_EQ(Import(text, Target).value().at(0)->Formula(), "");
}

TEST_F(TargetDefinitions, AMissingTitleIsNamed)
{
    // Complete titles without rows give an empty list for targets but no value for anchors.
    EXPECT_EQ(Import(definitionTitles), ItemList());
    EXPECT_EQ(ImportAnchors(definitionTitles), std::nullopt);
    // The missing anchor titles settle the result before the short row could matter.
    EXPECT_EQ(ImportAnchors(listTitles + "\nshort"), std::nullopt);
    EXPECT_EQ(Import(definitionTitles, Reference), std::nullopt);
    EXPECT_EQ(missingTitle, "Formula");
    EXPECT_EQ(Import(""), std::nullopt);
    // For an empty text, Q1 is the first required title found missing, and it replaces the earlier
    // Formula.
    EXPECT_EQ(missingTitle, "Q1");
}

TEST_F(TargetDefinitions, AMalformedRowIsAnErrorThatNamesLineAndColumn)
{
    // Each row spoils the one cell named beside it. 760.5 and 1.5 have a point where German wants
    // a comma, a blank Q3 is refused though a blank CE is allowed, 1e999 is beyond the range of a
    // double, and the atom count is beyond 32 bits. The row with four cells ends before Polarity.
    const std::pair<const char*, std::string> cases[] = {{"a\t760.5\t184\t\t\t1\t2\t\t\t", "Q1"},
                                                         {"a\t760\t\t\t\t1\t2\t\t\t", "Q3"},
                                                         {"a\t760\t184\thigh\t\t1\t2\t\t\t", "CE"},
                                                         {"a\t760\t184\t\t\t1.5\t2\t\t\t", "IntegrationStartTime"},
                                                         {"a\t760\t184\t\t\t1\t1e999\t\t\t", "IntegrationEndTime"},
                                                         {"a\t760\t184\t25", "Polarity"},
                                                         {"a\t760\t184\t\t\t1\t2\tC99999999999\t\t", "Formula"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Import(libraryTitles + "\n\n" + c.first, Reference); },
                    testing::ThrowsMessage<Platform::FormatError>(HasSubstr("Line 3, column \"" + c.second + "\"")));
    }
}

TEST_F(TargetDefinitions, TimesThatAreNoNumbersAndRepeatedAnchorsAreNotTakenOver)
{
    // Builds an anchor row up to the id in DataFileID; times supplies the last two cells, original
    // and transformed.
    const auto anchorRow = [](const std::string& q1, const std::string& times) {
        return "\nRetentionTimeAnchorPoint\t\t" + q1 + "\t1\t\t\t\t\tid\t" + times;
    };
    // The lower-case "target" is not a known type, so b is left out. Three anchors have a time
    // that is NaN, infinite or blank. The last two agree in id and times and differ in Q1 only.
    const std::string text = definitionTitles +
                             "\nTarget\ta\t1\t2\t\t\tNaN\tInfinity\t\t\t\ntarget\tb\t1\t2\t\t\t1\t2\t\t\t" +
                             anchorRow("1", "NaN\t1") + anchorRow("1", "1\t-Infinity") + anchorRow("1", "\t1") +
                             anchorRow("7", "2\t3") + anchorRow("8", "2\t3");
    const ItemList targets = Import(text).value();
    ASSERT_EQ(targets.size(), 1u);
    // NaN and Infinity don't reject the target; its window is simply left unset.
    EXPECT_EQ(*targets[0]->IntegrationTimeWindow(), TimeWindow(-1, -1));
    const auto anchors = ImportAnchors(text).value();
    ASSERT_EQ(anchors.size(), 1u);
    // Of the repeated anchors the first one stays, with Q1 7.
    EXPECT_EQ(anchors[0].Channel()->Transition().Q1(), 7);
}

} // namespace
