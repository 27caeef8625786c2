/*
 * Declares a view that only offers its view model to the markup's bindings; setting the property
 * triggers no code of the view's own.
 */
#pragma once

#include "Kelvor/Views/TargetEditControlView.g.h"

namespace Kelvor::ViewModels {
// A declaration is enough for the shared pointers here; the source file includes the full type.
class TargetEditControlViewModel;
}

namespace Kelvor::Views {

/// The name, window and transition of the selected channel or target.
class TargetEditControlView : public TargetEditControlView_Markup {
public:
    TargetEditControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::TargetEditControlViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::TargetEditControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::TargetEditControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }
};

} // namespace Kelvor::Views
