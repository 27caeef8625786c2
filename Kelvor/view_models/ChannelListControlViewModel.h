#pragma once

#include "Kelvor/view_models/ItemListViewModel.h"

namespace Kelvor::ViewModels {

struct AddNewRetensionTimeAnchorEventArg {
    std::shared_ptr<IntegrationTarget> channel; ///< the selected one, or null
};

/// The channel list. Its filter also searches the names of a channel's targets, and the word "or" parts it into
/// alternatives.
class ChannelListControlViewModel : public ItemListViewModel {
public:
    explicit ChannelListControlViewModel(std::shared_ptr<Analyzer2> analyzer) : ItemListViewModel(std::move(analyzer))
    {}

    /// Filters for any word of the row's second text, or clears that filter again.
    void Channel_DoubleTapped(Platform::UIElement& sender);

    void AddRetensionTimeAnchor();

    Platform::Event<ChannelListControlViewModel&, const AddNewRetensionTimeAnchorEventArg&>
        AddRetensionTimeAnchorRequested;

private:
    ItemList Filter(const ItemList& items, const Words& words) const override;
    bool Matches(const IntegrationTarget& item, std::string_view term) const override;
};

} // namespace Kelvor::ViewModels
