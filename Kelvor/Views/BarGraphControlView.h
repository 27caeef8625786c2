/*
 * Declares a view whose view model is a dependency property, so setting it runs a callback that
 * passes on the canvas.
 */
#pragma once

#include "Kelvor/Views/BarGraphControlView.g.h"

namespace Kelvor::ViewModels {
class BarGraphControlViewModel;
}

namespace Kelvor::Views {

/// The bars of the selected channel or target, sample by sample.
class BarGraphControlView : public BarGraphControlView_Markup {
public:
    // The markup has to be loaded before a view model is set, because OnViewModelSet uses its
    // canvas.
    BarGraphControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::BarGraphControlViewModel>> ViewModelProperty;
    std::shared_ptr<ViewModels::BarGraphControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::BarGraphControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    void OnViewModelSet();
};

} // namespace Kelvor::Views
