#pragma once

#include "Kelvor/Views/TargetInfoControlView.g.h"

namespace Kelvor {
class IntegrationTarget;
}

namespace Kelvor::ViewModels {
class TargetInfoControlViewModel;
}

namespace Kelvor::Views {

/// One editable row for each target of the selected channel.
class TargetInfoControlView : public TargetInfoControlView_Markup {
public:
    TargetInfoControlView() { InitializeComponent(); }

    static const Platform::DependencyProperty<std::shared_ptr<ViewModels::TargetInfoControlViewModel>>
        ViewModelProperty;
    std::shared_ptr<ViewModels::TargetInfoControlViewModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<ViewModels::TargetInfoControlViewModel> value)
    {
        SetValue(ViewModelProperty, std::move(value));
    }

    // These two mirror the view model's, so that the page can bind them.
    static const Platform::DependencyProperty<std::shared_ptr<IntegrationTarget>> NewTargetProperty;
    std::shared_ptr<IntegrationTarget> NewTarget() const { return GetValue(NewTargetProperty); }
    void set_NewTarget(std::shared_ptr<IntegrationTarget> value) { SetValue(NewTargetProperty, std::move(value)); }

    static const Platform::DependencyProperty<std::shared_ptr<IntegrationTarget>> SelectedTargetProperty;
    std::shared_ptr<IntegrationTarget> SelectedTarget() const { return GetValue(SelectedTargetProperty); }
    void set_SelectedTarget(std::shared_ptr<IntegrationTarget> value)
    {
        SetValue(SelectedTargetProperty, std::move(value));
    }

    /// Selects the row of the editor that the user has turned to: the commands and the choice of a standard act on it.
    void TextBox_GotFocus(Platform::UIElement& sender, Platform::RoutedEventArgs& args);

private:
    void OnViewModelSet();
    void OnNewTargetSet();
    void OnSelectedTargetChanged();
    void ViewModel_PropertyChanged(std::string_view name);

    Platform::Subscription _viewModelChanged;
};

} // namespace Kelvor::Views
