/*
 * Filters and sorts the channel and target lists over one shared analyzer and compares the visible
 * names in order. The fixture fills the analyzer first and then hands its channels and targets to
 * the two view models; the tests change a filter or sort property and read the result back through
 * Shown.
 */
#include "Kelvor/view_models/ChannelListControlViewModel.h"
#include "Kelvor/view_models/TargetListControlViewModel.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

namespace Kelvor::ViewModels {
namespace {

using namespace Testing;
using Names = std::vector<std::string>;

/// Three channels, named "PC", "LPC" and "SM", with a target on each.
class ItemLists : public testing::Test {
protected:
    ItemLists()
    {
        // Height and area rank the peaks in opposite ways: 90 beats 50 by height, but 50 * 0.9 =
        // 45 beats 90 * 0.1 = 9 by area. The middle trace is empty and has no peak to rank.
        analyzer->AddDataFile(MakeDataFile("A", {{MakeTransition(700), MakePeaks({{.height = 50, .sigma = 0.9}})},
                                                 {MakeTransition(710), MakeTrace({}, {})},
                                                 {MakeTransition(720), MakePeaks({{.height = 90, .sigma = 0.1}})}}));
        const std::pair<const char*, const char*> names[] = {{"PC", "Choline"}, {"LPC", "Lyso"}, {"SM", "Formic"}};
        // Names are paired with channels by position, so this array must keep the order of the
        // transitions above.
        for (std::size_t i = 0; const auto& channel : *analyzer->Channels()) {
            const auto [channelName, targetName] = names[i++];
            channel->set_CompoundName(channelName);
            analyzer->AddTarget(std::make_shared<IntegrationTarget>(targetName, channel->Transition(), 0, 10,
                                                                    IntegrationTargetType::Target, analyzer.get()));
        }
        channels.set_targets(std::make_shared<ObservableItemList>(analyzer->Channels()->Items()));
        targets.set_targets(analyzer->Targets());
    }

    static Names Shown(const ItemListViewModel& list)
    {
        Names names;
        for (const auto& item : *list.targets())
            names.push_back(item->CompoundName());
        return names;
    }

    std::shared_ptr<Analyzer2> analyzer = std::make_shared<Analyzer2>();
    ChannelListControlViewModel channels{analyzer};
    TargetListControlViewModel targets{analyzer};
};

TEST_F(ItemLists, ChannelFilterNeedsAllWordsOfAnyAlternative)
{
    // Words match inside a channel's name or its target's name, in any case: "form" finds SM
    // through Formic. Results follow the order of the alternatives without repeats, so "sm Or pc
    // or lpc" puts SM first and LPC once. A filter with no words besides "or" shows everything.
    const std::pair<const char*, Names> cases[] = {
        {"pc", {"PC", "LPC"}},          {"  pc   LYSO ", {"LPC"}}, {"sm Or pc or lpc", {"SM", "PC", "LPC"}},
        {"or OR", {"PC", "LPC", "SM"}}, {"form", {"SM"}},          {"sm pc", {}},
        {"", {"PC", "LPC", "SM"}}};
    for (const auto& [filter, expected] : cases) {
        channels.set_filterString(filter);
        EXPECT_EQ(Shown(channels), expected) << filter;
    }
}

TEST_F(ItemLists, TargetFilterTakesOrAsAnOrdinaryWord)
{
    // Formic contains "i", "or" and "c". Choline lacks "or", and would appear too if the word
    // separated alternatives.
    targets.set_filterString("i or c");
    EXPECT_EQ(Shown(targets), Names{"Formic"});
}

TEST_F(ItemLists, SortsByTheLargestPeakWithEmptyItemsLast)
{
    // With no mode chosen, custom sorting falls back to Height.
    channels.set_SortMode(std::nullopt);
    channels.set_UseCustomSorting(true);
    EXPECT_EQ(channels.SortMode(), "Height");
    EXPECT_EQ(Shown(channels), (Names{"SM", "PC", "LPC"}));

    targets.set_SortMode("Area");
    targets.set_UseCustomSorting(true);
    EXPECT_EQ(Shown(targets), (Names{"Choline", "Formic", "Lyso"}));

    // Switching custom sorting off brings back the channels' own order.
    channels.set_UseCustomSorting(false);
    EXPECT_EQ(Shown(channels), (Names{"PC", "LPC", "SM"}));
}

} // namespace
} // namespace Kelvor::ViewModels
