/*
 * Checks the conversion of a chromatogram text export into a data file. The helpers put together
 * the bytes of an export from a header and blocks of points, and a handler turns them into traces,
 * which the tests compare by transition, time and intensity. A handler keeps its data file between
 * conversions, so most tests go through a helper that makes a new one for each call. The options
 * for compacting, combining and energies are tried one test at a time, and one test follows the
 * result through saving, loading and integration.
 */
#include "KelvorLibraryUWP/io/ShimadzuTextDataHandler.h"

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/io/MrmSchedule.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "platform/core/Text.h"
#include "tests/support/Await.h"
#include "tests/support/Builders.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using Handler = ShimadzuDataConverter::ShimadzuTextDataHandler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The path is C:\表\ソ表.lcd, in which both double-byte characters end with the byte of a backslash.
const std::string header = "[Header]\r\nData File Name\tC:\\\x95\x5C\\\x83\x5C\x95\x5C.lcd\r\n\r\n";

// Lays out one block with CR LF line ends: the title goes into the m/z line, and five lines
// precede the points. The count is that of the points unless a test states another one to
// contradict them.
std::string Block(const std::string& title, const std::vector<std::string>& points, std::string count = "")
{
    if (count.empty())
        count = std::to_string(points.size());
    return "[MS Chromatogram]\r\nm/z\t1-2MS" + title + "\r\nInterval(msec)\t500\r\n# of Points\t" + count +
           "\r\nR.Time (min)\tAbsolute Intensity\tRelative Intensity\r\n" + Platform::Join(points, "\r\n") + "\r\n\r\n";
}

// The points have a third column, the relative intensity, which must not reach the trace.
const std::string someBlock = Block("(E+)m/z 286.10>187.15", {"0.5\t10\t50.0", "1.0\t20\t100.0"});

std::shared_ptr<DataFile> Convert(const std::string& bytes, const Handler::Options& options = {})
{
    return Handler().CreateDataFromBytes(bytes, "sample", options);
}

// Keeps the order of the traces in the file, so comparing the result also checks the sorting.
std::vector<Transition> Transitions(const std::shared_ptr<DataFile>& file)
{
    std::vector<Transition> transitions;
    for (const auto& trace : file->Kelvor())
        transitions.push_back(trace->Transition());
    return transitions;
}

TEST(TextExport, ReadsNamesAndSortedBlocksWhateverTheCultureAndTheLineEnds)
{
    const Platform::ScopedCulture german("de_DE");
    const Testing::TemporaryFolder folder;
    // The total ion chromatogram, the block without points and the one in square brackets are to
    // be left out. "E?" gives a transition without polarity.
    const std::string text = header + someBlock + Block("(E+) TIC", {"0.5\t1"}) + Block("(E+)m/z 1.0>1.0", {}) +
                             Block("[E+]m/z 2.0>2.0", {"0.5\t1"}) + Block("(E-)m/z 150.25>80.00", {"0.5\t1"}) +
                             Block("(E?)m/z 400.00>90.00", {"0.5\t1"});

    // Each pass rewrites the same file with another line end, the lone carriage return included.
    for (const char* ending : {"\r\n", "\n", "\r"}) {
        const auto input = folder.Write("試料 1.a.txt", Platform::Join(Platform::SplitLines(text), ending));
        const auto file = Testing::Await(Handler().CreateDataFromTextFileAsync(input, false, false, false, nullptr));
        ASSERT_TRUE(file);
        // Only the last extension is taken off, so the .a stays. The sample is named after the
        // text file, the file name after the path in the header.
        EXPECT_EQ(file->SampleName(), "試料 1.a");
        EXPECT_EQ(file->FileName(), "ソ表.lcd");
        // Sorted by Q1, not in the order of the text. The block's 187.15 comes out as 187.1.
        ASSERT_THAT(Transitions(file), ElementsAre(Transition(150.25, 80, Polarity::Negative),
                                                   Transition(286.1, 187.1, Polarity::Positive), Transition(400, 90)));
        const SingleTrace& trace = *file->Kelvor()[1];
        EXPECT_THAT(trace.Time(), ElementsAre(0.5, 1));
        EXPECT_THAT(trace.Intensity(), ElementsAre(10, 20));
        EXPECT_THAT(trace.OriginalIntensity(), ElementsAre(10, 20));
        EXPECT_EQ(trace.Owner(), file.get());
    }
}

TEST(TextExport, WrittenAsADataFileItGivesTheAreasOfItsPeaks)
{
    const Testing::Peak peak{.time = 4, .height = 800};
    const TraceData signal = Testing::MakePeaks({peak});
    std::vector<std::string> points;
    // Three decimals for times and four for intensities make the text less exact than the signal,
    // hence the tolerance on the area at the end.
    for (int i = 0; i < signal.Length(); ++i)
        points.push_back(Platform::FormatFixed(signal.Time()[i], 3) + "\t" +
                         Platform::FormatFixed(signal.Intensity()[i], 4));
    const Testing::TemporaryFolder folder;
    const auto converted =
        Convert(header + Block("(E+)m/z 760.60>184.10", points) + someBlock, {.createCompactTrace = true});
    Testing::Await(DataFileHandler::SerializeDataAsync(converted, folder.File("sample.kvd")));

    const auto file = DataFileHandler::DeserializeData(folder.File("sample.kvd"));
    Analyzer2 analyzer;
    analyzer.AddDataFile(file);
    EXPECT_EQ(file->FileName(), "ソ表.lcd");
    // The 286.1 channel comes first although its block was written second.
    const ItemList channels = analyzer.Channels()->Items();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1]->Transition(), Transition(760.6, 184.1, Polarity::Positive));
    const auto area = [&](const IntegrationTarget& channel) { return channel.AreasOf(channel, file)[0].Area; };
    // Between 0.5 and 1 minute the intensity goes from 10 to 20: mean 15 times 30 seconds is 450.
    EXPECT_DOUBLE_EQ(area(*channels[0]), 15 * 30);
    EXPECT_NEAR(area(*channels[1]), peak.Area(), 0.01);
}

TEST(TextExport, TakesCollisionEnergiesFromAMethodTableOfAnyCulture)
{
    const Platform::ScopedCulture german("de_DE");
    Shimadzu::MrmSchedule schedule;
    // Decimal commas, as the culture wants, while the export itself keeps its points. The energy
    // -22 is taken over as 22.
    schedule.LoadChannelsFromString("Name\tQ1\tQ3\tStart Time\tEnd Time\tPolarity\tCE\nA\t286,1\t187,1\t0\t5\t0\t-22");

    // 300 is not in the method table, so its transition stays without an energy.
    const auto file = Convert(header + someBlock + Block("(E+)m/z 300.0>187.1", {"1\t1"}), {.mrmSchedule = &schedule});
    EXPECT_THAT(Transitions(file), ElementsAre(Transition(286.1, 187.1, 22, Polarity::Positive),
                                               Transition(300, 187.1, Polarity::Positive)));
}

TEST(TextExport, CompactsCombinesAndLeavesOutOnRequest)
{
    // Three blocks end up as 286.1>187.1, counting someBlock with its 187.15; the one at 286.15
    // differs in Q1 and has two points at the same time.
    const std::string text = header + Block("(E+)m/z 286.10>187.10", {"1\t40", "2\t5", "3\t5", "4\t5"}) + someBlock +
                             Block("(E+)m/z 286.15>187.10", {"1\t1", "1\t2"}) +
                             Block("(E+)m/z 286.10>187.10", {"5\t7"});

    const auto plain = Convert(text);
    ASSERT_EQ(plain->Kelvor().size(), 4u);
    // Times must increase, so the second point at 1 is moved on by 1e-7 minutes.
    EXPECT_THAT(plain->Kelvor()[3]->Time(), ElementsAre(1, 1 + 1e-7));

    const auto reduced =
        Convert(text, {.createCompactTrace = true, .combineIdenticalTransitions = true, .doNotIncludeByQ1 = true});
    ASSERT_EQ(reduced->Kelvor().size(), 1u);
    // At time 1 the intensities 40 and 20 are averaged to 30. The run of 5 at 2, 3 and 4 loses its
    // middle point, which a straight line restores. The 286.15 block is left out, or its points
    // would have changed the mean.
    EXPECT_THAT(reduced->Kelvor()[0]->Time(), ElementsAre(0.5, 1, 2, 4, 5));
    EXPECT_THAT(reduced->Kelvor()[0]->OriginalIntensity(), ElementsAre(10, 30, 5, 5, 7));
}

TEST(TextExport, ASecondConversionAddsToTheSameDataFile)
{
    Handler handler;
    const auto file = handler.CreateDataFromBytes(header + someBlock, "first", {});
    // The same object comes back with both traces, though their transitions are equal, and the
    // newer names replace the old ones. This path has forward slashes and no section title above
    // it.
    EXPECT_EQ(handler.CreateDataFromBytes("Data File Name\t/data/b.lcd\n" + someBlock, "second", {}), file);
    EXPECT_EQ(file->Kelvor().size(), 2u);
    EXPECT_EQ(file->SampleName(), "second");
    EXPECT_EQ(file->FileName(), "b.lcd");
}

TEST(TextExport, GivesNothingWithoutAFileNameOrAChromatogram)
{
    // No file name and no chromatogram each give a null pointer, whereas a missing input file is
    // an error.
    EXPECT_FALSE(Convert(someBlock));
    EXPECT_FALSE(Convert(header));
    EXPECT_THROW(Testing::Await(Handler().CreateDataFromTextFileAsync(std::nullopt, false, false, false, nullptr)),
                 Platform::ArgumentError);
}

TEST(TextExport, ABrokenBlockIsAnErrorThatNamesTheLine)
{
    const std::string title = "(E+)m/z 286.10>187.15";
    const std::pair<std::string, std::string> cases[] = {
        {Block(title, {"0.5\t10", "1.0\tmany"}), "Line 10:"},
        {Block(title, {"0.5 10"}), "Line 9:"},
        {Block(title, {"0.5\t10"}, "2000000000"), "Line 7:"},
        {Block(title, {"0.5\t10"}, "4294967297"), "Line 7:"},
        {Block(title, {"0.5\t10"}, "3") + someBlock, "Line 10:"},
        {"m/z\t1-2MS" + title + "\n# of Points\t1\n0.5\t10\n", "Line 5:"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Convert(header + c.first); }, ThrowsMessage<Platform::FormatError>(HasSubstr(c.second)));
}

} // namespace
