/*
 * Declares a view that takes its view model through a dependency property and answers by handing
 * over its list element.
 */
#pragma once

#include "Kelvor/Views/TargetListControlView.g.h"

namespace Kelvor::ViewModels {
class TargetListControlViewModel;
}

namespace Kelvor::Views {

/// All targets, with their filter and their sort order.
class TargetListControlView : public TargetListControlView_Markup {
public:
    // The list element must exist by the time a view model is set, so the markup is loaded on
    // construction.
    TargetListControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::TargetListControlViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::TargetListControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::TargetListControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    // Called on behalf of ViewModelProperty, also when a binding sets it.
    void OnViewModelSet();
};

} // namespace Kelvor::Views
