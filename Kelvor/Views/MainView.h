#pragma once

#include "Kelvor/Views/MainView.g.h"

namespace Platform {
class CoreApplicationViewTitleBar;
}

namespace Kelvor::ViewModels {
class MainViewModel;
}

namespace Kelvor::Views {

/// The program's one page. It owns the main view model, and its top row is the window's title bar.
class MainView : public MainView_Markup {
public:
    MainView();

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::MainViewModel>> ViewModelProperty;
    std::shared_ptr<ViewModels::MainViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::MainViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

    void OnNavigatedTo(Platform::NavigationEventArgs& args) override;

private:
    void FitCaptionsTo(double width);
    void SetTitleBar();
    void CoreTitleBar_LayoutMetricsChanged(const Platform::CoreApplicationViewTitleBar& titleBar);

    Platform::Subscription _sizeChanged;
    Platform::Subscription _layoutMetricsChanged;
};

} // namespace Kelvor::Views
