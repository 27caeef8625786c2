/*
 * Filters the channel list by alternatives and turns a row's names into such a filter. `Filter`
 * cuts the typed words at "or", looks up each alternative on its own and merges the results, while
 * `Matches` widens what a single term can hit. A double tap writes a filter string in the same
 * "or" syntax, so both ends must agree on that word.
 */
#include "Kelvor/view_models/ChannelListControlViewModel.h"

#include "platform/core/Text.h"
#include "platform/ui/TextBlock.h"

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

/// The runs of words between the words "or".
std::vector<ItemListViewModel::Words> Alternatives(const ItemListViewModel::Words& words)
{
    // Starts with one empty run so that `back()` is valid for the first word. "a b or c" gives {a,
    // b} and {c}.
    std::vector<ItemListViewModel::Words> alternatives(1);
    for (const std::string& word : words) {
        if (EqualsIgnoringCase(word, "or"))
            alternatives.emplace_back();
        else
            alternatives.back().push_back(word);
    }
    // A leading, trailing or doubled "or" leaves an empty run, which sets no condition and so must
    // not count as an alternative.
    std::erase_if(alternatives, [](const auto& terms) { return terms.empty(); });
    return alternatives;
}

} // namespace

ItemList ChannelListControlViewModel::Filter(const ItemList& items, const Words& words) const
{
    const auto alternatives = Alternatives(words);
    // Reached with no words at all, or with nothing but "or".
    if (alternatives.empty())
        return items;
    ItemSet shown;
    for (const Words& terms : alternatives) {
        for (const auto& item : MatchingAll(items, terms))
            shown.Add(item);
    }
    return shown.Items();
}

bool ChannelListControlViewModel::Matches(const IntegrationTarget& item, std::string_view term) const
{
    return ItemListViewModel::Matches(item, term) || ContainsIgnoringCase(item.RelatedTargetsString(), term);
}

void ChannelListControlViewModel::Channel_DoubleTapped(UIElement& sender)
{
    const auto& children = sender.VisualChildren();
    // Relies on the row template: the second visual child must be the text block with the names,
    // otherwise the tap does nothing.
    const auto names = children.size() > 1 ? children[1]->As<TextBlock>() : nullptr;
    if (!names)
        return;
    const std::string anyOfTheNames = Join(Split(names->Text(), " "), " or ");
    // With the text "A1 B2" the first tap sets "A1 or B2" and the next one clears it. If the
    // filter was edited in between, the tap replaces it instead.
    set_filterString(filterString() == anyOfTheNames ? "" : anyOfTheNames);
}

void ChannelListControlViewModel::AddRetensionTimeAnchor()
{
    AddRetensionTimeAnchorRequested.Raise(*this, {selectedItem().As<std::shared_ptr<IntegrationTarget>>()});
}

} // namespace Kelvor::ViewModels
