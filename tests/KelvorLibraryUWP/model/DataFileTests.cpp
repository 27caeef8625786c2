/*
 * Checks a DataFile as the holder of chromatograms and time anchors: which setters announce a
 * change, when two files are equal, how the anchor maps stay consistent, and how sorting and
 * lookups treat the list of traces. State builds up within a test, so later expectations depend on
 * the calls before them. The lookup test compares the selections with a plain scan over random
 * transitions, since the scan is slow but obviously right. That the closest matches include the
 * equal ones is asserted only while the list is sorted.
 */
#include "tests/support/Builders.h"
#include "tests/support/NotificationLog.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

using namespace Kelvor;
using namespace Testing;
using namespace testing;

TEST(DataFile, AnnouncesRealChangesOfTypeAndLevelOnly)
{
    DataFile file;
    NotificationLog log(file.PropertyChanged);

    // Neither name change may be announced. The first Take below proves it, because it returns
    // everything logged since the start and holds only the type's two entries.
    file.set_SampleName("first");
    file.set_SampleName("second");
    EXPECT_EQ(file.FileInfo(), (InfoMap{{"SampleName", "second"}}));
    EXPECT_EQ(file.FileName(), "");

    file.set_DataFileType(DataFileType::Standard);
    file.set_DataFileType(DataFileType::Standard);
    EXPECT_THAT(log.Take(), ElementsAre("DataFileType", "DataFileTypeShortString"));
    EXPECT_EQ(file.DataFileTypeShortString(), "STD:");

    // NAN keeps the stored 2, and -3 is stored as 0. The second -3 is silent because the stored
    // value, not the given one, decides whether something changed.
    const struct {
        double given, stored;
        std::size_t announcements;
    } steps[] = {{2, 2, 1}, {2, 2, 0}, {NAN, 2, 0}, {-3, 0, 1}, {-3, 0, 0}};
    for (const auto& step : steps) {
        file.set_Level(step.given);
        EXPECT_EQ(file.Level(), step.stored);
        EXPECT_EQ(log.Take(), std::vector<std::string>(step.announcements, "Level")) << step.given;
    }
}

TEST(DataFile, EqualsByGuidOrElseOnlyItself)
{
    const auto file = MakeDataFile("A", {});
    EXPECT_TRUE(file->Equals(*MakeDataFile("A", {})));
    EXPECT_EQ(file->GetHashCode(), MakeDataFile("A", {})->GetHashCode());
    EXPECT_FALSE(file->Equals(*MakeDataFile("B", {})));

    // A default-built file equals itself but not another default-built one, so two files without
    // an identity never pass as the same.
    const DataFile built;
    EXPECT_TRUE(built.Equals(built));
    EXPECT_FALSE(built.Equals(DataFile()));
    EXPECT_FALSE(built.Equals(*file));
}

TEST(DataFile, KeepsItsThreeAnchorMapsInStep)
{
    DataFile file;
    // The inverted map is recomputed from the expected points, while only the keys of the source
    // map are compared.
    const auto expectAnchors = [&](const AnchorMap& points, const std::vector<double>& timesWithSource) {
        EXPECT_EQ(*file.RetentionTimeAnchorPoints(), points);
        EXPECT_EQ(*file.RetentionTimeAnchorPoints_Inverted(), Utility::Points::InvertSortedDictionary(points));
        std::vector<double> times;
        for (const auto& [time, source] : file.RetentionTimeAnchorSourceKelvor())
            times.push_back(time);
        EXPECT_EQ(times, timesWithSource);
    };
    const AnchorSource source{{}, MakeTransition(700)};

    // Clearing a file that never had anchors leaves the inverted map null. After anchors have
    // existed, clearing leaves empty maps instead, which the last expectAnchors dereferences.
    file.ClearRetentionTimeAnchors();
    EXPECT_EQ(file.RetentionTimeAnchorPoints_Inverted(), nullptr);

    file.AddRetentionTimeAnchor(source, 5, 5.2);
    // This shared map must still hold only 5.2 to 5 at the end of the test, so later edits have to
    // replace the map and not change it in place.
    const SharedAnchorMap snapshot = file.RetentionTimeAnchorPoints_Inverted();
    file.AddRetentionTimeAnchor(source, 8, 8.1);
    file.RefineRetentionTimeAnchor(8, 8.1);
    // Refining a time without an anchor creates a point but no source, so 2 is missing from the
    // times with a source. Refining 8 keeps the source it had.
    file.RefineRetentionTimeAnchor(2, 2.1);
    expectAnchors({{2, 2.1}, {5, 5.2}, {8, 8.1}}, {5, 8});

    // The new anchor has the corrected time 5.2 of the anchor at 5 and displaces it along with its
    // source. Otherwise the inverted map would need two values for the key 5.2.
    file.AddRetentionTimeAnchor(source, 5.1, 5.2);
    file.RemoveRetentionTimeAnchor(8);
    expectAnchors({{2, 2.1}, {5.1, 5.2}}, {5.1});

    EXPECT_FALSE(file.AddRetentionTimeAnchor(source, NAN, 1));
    EXPECT_FALSE(file.RefineRetentionTimeAnchor(1, INFINITY));
    file.RemoveRetentionTimeAnchor(NAN);
    expectAnchors({{2, 2.1}, {5.1, 5.2}}, {5.1});

    file.ClearRetentionTimeAnchors();
    expectAnchors({}, {});
    EXPECT_EQ(*snapshot, (AnchorMap{{5.2, 5}}));
}

TEST(DataFile, SortsByTransitionThenFirstThenLastTime)
{
    const auto file = MakeDataFile("A", {{MakeTransition(701), MakeTrace({0, 1}, {0, 0})},
                                         {MakeTransition(700), MakeTrace({2, 3}, {0, 0})},
                                         {MakeTransition(700), MakeTrace({1, 9}, {0, 0})},
                                         {MakeTransition(700), MakeTrace({1, 4}, {0, 0})},
                                         {MakeTransition(700), TraceData()}});
    // The file is built in exactly the opposite of the expected order. Among the 700s the empty
    // trace comes first, then 1 to 4, 1 to 9 and 2 to 3.
    const TraceList reversed(file->Kelvor().rbegin(), file->Kelvor().rend());
    file->SortKelvor();
    EXPECT_EQ(file->Kelvor(), reversed);
}

TEST(DataFile, SelectionFindsWhatAScanOfAllChromatogramsFinds)
{
    std::mt19937 random(1);
    const auto anyMass = [&] {
        const unsigned step = random() % 12;
        // Finite masses are 100.2 to 101.1 in steps of 0.1, so equal and nearly equal transitions
        // are frequent. NAN and INFINITY each come up about once in twelve.
        return step == 0 ? NAN : step == 1 ? INFINITY : 100 + 0.1 * step;
    };
    const auto anyTransition = [&] {
        return Transition::WithOptionalCE(anyMass(), anyMass(), int(random() % 3) - 1, Polarity(random() % 2));
    };

    DataFile file;
    const auto expectSameAsScan = [&](bool isSorted) {
        for (int query = 0; query < 100; ++query) {
            const Transition wanted = anyTransition();
            const TransitionTolerance tolerance(0.1 * (random() % 3), 0.1 * (random() % 3), random() % 2);
            std::vector<int> equal, similar;
            for (int i = 0; i < std::ssize(file.Kelvor()); ++i) {
                if (file.Kelvor()[i]->Transition() == wanted)
                    equal.push_back(i);
                if (file.Kelvor()[i]->Transition().IsSimilarTo(wanted, tolerance, true))
                    similar.push_back(i);
            }
            ASSERT_EQ(file.SelectKelvor(wanted), equal);
            ASSERT_EQ(file.SelectKelvorWithTolerance(wanted, tolerance), similar);
            const auto closest = file.FindClosestKelvor(wanted, tolerance);
            ASSERT_THAT(closest, IsSubsetOf(similar));
            if (isSorted) {
                ASSERT_THAT(closest, IsSupersetOf(equal));
            }
        }
    };

    expectSameAsScan(true);
    for (int i = 0; i < 400; ++i)
        file.AddKelvor(std::make_shared<SingleTrace>(anyTransition(), TraceData()));
    expectSameAsScan(false);
    // The transitions change through the traces and not through the file, so a lookup must not
    // rely on an order noted when they were added.
    for (const auto& trace : file.Kelvor())
        trace->set_Transition(anyTransition());
    expectSameAsScan(false);
    file.SortKelvor();
    expectSameAsScan(true);
}

TEST(DataFile, TheClosestChromatogramsLieEitherSideOfTheNearestQ1)
{
    std::vector<Chromatogram> sorted;
    for (const double q1 : {100.0, 199.7, 199.9, 200.1, 200.15, 300.0})
        sorted.push_back({MakeTransition(q1), TraceData()});
    const auto file = MakeDataFile("A", sorted);
    // 199.9, 200.1 and 200.15 are near enough to 200, but 199.7 is not. For 250 the neighbours
    // 200.15 and 300 are both too far away.
    EXPECT_THAT(file->FindClosestKelvor(MakeTransition(200), {}), ElementsAre(2, 3, 4));
    EXPECT_THAT(file->FindClosestKelvor(MakeTransition(299.9), {}), ElementsAre(5));
    EXPECT_THAT(file->FindClosestKelvor(MakeTransition(250), {}), IsEmpty());
}
