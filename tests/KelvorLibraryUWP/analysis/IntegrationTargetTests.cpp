/*
 * Tests a single target, reference or channel: what it announces, how it is compared and
 * scheduled, which items it is related to and which data files it holds. Most tests build items
 * without an analyzer, so that they show what an item does alone; the last one destroys the
 * analyzer and goes on using its target. Relations to other items, to the standard and to the
 * analyzer do not keep those objects alive, and several tests drop the owner to show this.
 */
#include "platform/core/Culture.h"
#include "tests/support/NotificationLog.h"
#include "tests/support/Study.h"

#include <gmock/gmock.h>

namespace {

using namespace Kelvor;
using namespace Testing;
using testing::ElementsAre;
using enum IntegrationTargetType;

TEST(IntegrationTarget, AnnouncesRealChangesOnlyAndDescribesItself)
{
    const Platform::ScopedCulture german("de_DE");
    const Item item = MakeItem("a", MakeTransition(100.5), 3, 5);
    NotificationLog log(item->PropertyChanged);
    // The second round sets the values already held and must stay silent, so each name is logged
    // once.
    for (int repeat = 0; repeat < 2; ++repeat) {
        item->set_CompoundName("A");
        item->set_IsSelected(true);
        item->set_IsInternalStandard(true);
    }
    EXPECT_THAT(log.Take(), ElementsAre("CompoundName", "IsSelected", "IsInternalStandard"));
    EXPECT_EQ(item->RetentionTime(), 4);
    EXPECT_EQ(item->TransitionQ1WithTolerance(), "100,5 ± 0,2");
    EXPECT_EQ(item->TransitionCEWithTolerance(), "25 ± 1,0V");

    // The rows depend on their order. Blanks, slashes, semicolons, commas and quotes separate
    // tags, repeated tags are dropped with regard to case, and each stored tag is followed by a
    // blank. An empty text leaves the tags of the first row as they were, whereas one made of
    // separators alone clears them.
    const std::pair<const char*, const char*> tags[] = {{"x x/y;\"X\",", "x y X "}, {"", "x y X "}, {",;", ""}};
    for (const auto& [given, stored] : tags) {
        item->set_tagString(given);
        EXPECT_EQ(item->tagString(), stored);
    }
}

TEST(IntegrationTarget, ComparesByTypeNameAndTransition)
{
    const Item item = MakeItem("a", MakeTransition(100));
    // The time window plays no part in equality, but the case of the name and the type do.
    EXPECT_TRUE(item->Equals(*MakeItem("a", MakeTransition(100), 1, 2)));
    EXPECT_FALSE(item->Equals(*MakeItem("A", MakeTransition(100))));
    EXPECT_FALSE(item->Equals(*MakeItem("a", MakeTransition(100), 4, 6, Reference)));
    EXPECT_LT(item->CompareTo(*MakeItem("b", MakeTransition(100))), 0);
    // The transition is compared before the name: 100 comes after 99 although "a" comes before
    // "b".
    EXPECT_GT(item->CompareTo(*MakeItem("b", MakeTransition(99))), 0);
    // The distance is signed, the other item minus this one, and halves go to the even number: 1.5
    // and 2.5 both become 2.
    for (const auto& [q1, distance] : {std::pair{101.5, 2}, {102.5, 2}, {97, -3}})
        EXPECT_EQ(item->Q1Distance(*MakeItem("b", MakeTransition(q1))), distance);
}

TEST(IntegrationTarget, AScheduleKeepsItsWidthAtTimeZero)
{
    const Item item = MakeItem("a", MakeTransition(100), 3, 5);
    // A negative time and a width of zero are both ignored, so the window is still 3 to 5.
    item->SetSchedule(-0.5, 2);
    item->SetSchedule(3, 0);
    EXPECT_EQ(*item->IntegrationTimeWindow(), TimeWindow(3, 5));
    // Centred on 1, a width of 4 would start at -1. The window slides to 0 to 4 instead of being
    // cut, so its centre is 2 while the retention time stays 1.
    item->SetSchedule(1, 4);
    EXPECT_EQ(*item->IntegrationTimeWindow(), TimeWindow(0, 4));
    EXPECT_EQ(*item->AcquisitionTimeWindow(), TimeWindow(3, 5));
    EXPECT_EQ(item->RetentionTime(), 1);
}

TEST(IntegrationTarget, RelatesMatchingItemsOnceAndForgetsThoseThatDie)
{
    const Item item = MakeItem("t", MakeTransition(100));
    const Item tagged = MakeItem("u", MakeTransition(100.1));
    tagged->set_tagString("x y");
    // Q1 of 101 is too far from 100. B differs only in its collision energy, 40 instead of 25,
    // which matters just while the last argument is true.
    ItemList candidates = {tagged, MakeCompound("A", MakeTransition(100)), MakeCompound("far", MakeTransition(101)),
                           MakeCompound("B", Transition(100, 184.1, 40, Polarity::Positive)),
                           MakeItem("c", MakeTransition(100), 0, 9, Channel)};

    EXPECT_FALSE(item->AddRelatedTargetsWithTargets(ItemList(), false, std::nullopt, true));
    EXPECT_TRUE(item->AddRelatedTargetsWithTargets(candidates, false, std::nullopt, true));
    EXPECT_EQ(item->RelatedReferencesString(), "A");
    // Adding the same candidates again brings in B without listing A or u twice.
    EXPECT_TRUE(item->AddRelatedTargetsWithTargets(candidates, false, std::nullopt, false));
    EXPECT_EQ(item->RelatedReferencesString(), "A B");
    EXPECT_EQ(item->RelatedTargetsString(), "u");
    EXPECT_EQ(item->RelatedReferenceTagString(), "x y     ");
    // The one record belongs to the channel among the candidates.
    EXPECT_EQ(item->AreasOfRegionOfInterests().size(), 1u);

    item->SetNormalizedByTarget(candidates[1]);
    // The list was the last owner of everything but the tagged item, which a local variable still
    // holds. The relations, the channel's areas and the standard must therefore vanish without any
    // call to remove them.
    candidates.clear();
    EXPECT_THAT(item->RelatedTargets(), ElementsAre(tagged));
    EXPECT_TRUE(item->AreasOfRegionOfInterests().empty());
    EXPECT_EQ(item->NormalizedByTarget(), nullptr);
    // With no candidates and the second argument true, the existing relations are dropped, which
    // counts as a change.
    EXPECT_TRUE(item->AddRelatedTargetsWithTargets(std::nullopt, true, std::nullopt, true));
    EXPECT_FALSE(item->HasRelatedTargets());
}

TEST(IntegrationTarget, SearchesTellAMissingSequenceFromNoMatch)
{
    const Transition wanted = MakeTransition(100);
    const ItemList items = {MakeItem("near", MakeTransition(100.1)), MakeItem("exact", wanted)};
    EXPECT_THAT(wanted.FindTargets(items), ElementsAre(items[1]));
    EXPECT_THROW(wanted.FindTargets(std::nullopt), Platform::ArgumentNullError);
    // The empty list is answered before the missing second argument matters; with items to search,
    // the same argument throws.
    EXPECT_EQ(wanted.FindTargetsWithTolerance(ItemList(), std::nullopt, true), std::nullopt);
    EXPECT_THROW(wanted.FindTargetsWithTolerance(items, std::nullopt, true), Platform::ArgumentNullError);
}

TEST(IntegrationTarget, AChannelTakesAndReleasesDataFiles)
{
    const Item channel = MakeItem("c", MakeTransition(100), 0, 10, Channel);
    const Chromatogram flat{MakeTransition(100.1), MakeTrace({0, 10}, {1, 1})};
    const File without = MakeDataFile("without", {{MakeTransition(300), flat.data}});
    const File twice = MakeDataFile("twice", {flat, flat});

    // A file without a matching chromatogram is still recorded, with an entry that holds nothing.
    // Its signal at 300 belongs to no target and adds nothing to the total area.
    channel->AddDataFile(without);
    EXPECT_FALSE(channel->HasTraceData());
    EXPECT_EQ(channel->TargetKelvor().At(without), std::nullopt);
    EXPECT_EQ(without->CalculateTotalArea(), 0);

    channel->AddDataFile(twice);
    // Adding the file again must not register the channel twice. Each of the two chromatograms has
    // level 1 for 10 minutes, so 600 in seconds, and the total stays 1200.
    channel->AddDataFile(twice);
    EXPECT_THAT(twice->Kelvor()[1]->Targets().Items(), ElementsAre(channel));
    EXPECT_EQ(twice->CalculateTotalArea(), 1200);
    EXPECT_EQ(twice->GetTotalSignal(), 1200);
    EXPECT_THROW(channel->AddTargetKelvor(twice, std::nullopt), Platform::ArgumentError);

    const Item target = MakeItem("t", MakeTransition(100));
    target->AddRelatedTargetsWithTargets(ItemList{channel}, false, std::nullopt, true);
    EXPECT_EQ(target->RelatedTargetKelvorFlattened(),
              (TracesPerFile{{without, TraceList()}, {twice, twice->Kelvor()}}));

    // Files are matched by equality, so another object of the same name removes this one.
    EXPECT_TRUE(channel->RemoveDataFile(MakeDataFile("twice", {})));
    EXPECT_THAT(channel->DataFiles(), ElementsAre(without));
    EXPECT_TRUE(channel->AreasOf(*channel, twice).empty());
}

TEST(IntegrationTarget, OutlivesItsAnalysis)
{
    auto analyzer = std::make_shared<Analyzer2>();
    analyzer->AddDataFile(MakeDataFile("A", {{MakeTransition(700), MakePeaks({{}})}}));
    // A weak pointer, since a strong one would itself keep the file alive beyond the analyzer.
    const std::weak_ptr dataFile = analyzer->DataFiles()->front();
    const Item target = analyzer->AddTarget(MakeItem("a", MakeTransition(700)));
    target->SetNormalizedByTarget(analyzer->AddTarget(MakeItem("standard", MakeTransition(700))));
    EXPECT_EQ(target->Analyzer(), analyzer);

    // The analyzer alone owned the standard and the file. The target held here must survive its
    // changes without an analyzer to report to.
    analyzer.reset();
    target->set_CompoundName("b");
    target->MoveIntegrationTimeWindow(1, 2);
    EXPECT_EQ(target->Analyzer(), nullptr);
    EXPECT_EQ(target->NormalizedByTarget(), nullptr);
    EXPECT_TRUE(dataFile.expired());
}

} // namespace
