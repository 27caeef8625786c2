/*
 * Declares a view that takes its view model through a dependency property and hands it the list of
 * targets in return.
 */
#pragma once

#include "Kelvor/Views/ChannelListControlView.g.h"

namespace Kelvor::ViewModels {
class ChannelListControlViewModel;
}

namespace Kelvor::Views {

/// The channels, with their filter, their sort order and the anchor button.
class ChannelListControlView : public ChannelListControlView_Markup {
public:
    // Loading the markup comes first, since OnViewModelSet needs integrationTargetList.
    ChannelListControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::ChannelListControlViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::ChannelListControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::ChannelListControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    // Runs through ViewModelProperty, so set_ViewModel must not call it too.
    void OnViewModelSet();
};

} // namespace Kelvor::Views
