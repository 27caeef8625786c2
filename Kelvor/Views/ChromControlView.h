#pragma once

#include "Kelvor/Views/ChromControlView.g.h"

namespace Kelvor::ViewModels {
class ChromControlViewModel;
}

namespace Kelvor::Views {

/// The grid of chromatogram panels. The markup gives a panel its sample's type and level; the view model adds the
/// canvas.
class ChromControlView : public ChromControlView_Markup {
public:
    ChromControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::ChromControlViewModel>> ViewModelProperty;
    std::shared_ptr<ViewModels::ChromControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::ChromControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

private:
    void OnViewModelSet();
};

} // namespace Kelvor::Views
