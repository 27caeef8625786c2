/*
 * Mirrors two targets between the view's properties and its view model. A change in the view model
 * arrives by name and is copied into the matching property, whose callback writes it back; a
 * change from a binding on the page takes only that second step. Focus in a row also selects the
 * row's target.
 */
#include "Kelvor/Views/TargetInfoControlView.h"

#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/ListViewEx.h"
#include "Kelvor/view_models/TargetInfoControlViewModel.h"
#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::TargetInfoControlViewModel>>
    TargetInfoControlView::ViewModelProperty("ViewModel", nullptr, &TargetInfoControlView::OnViewModelSet);
const DependencyProperty<std::shared_ptr<IntegrationTarget>>
    TargetInfoControlView::NewTargetProperty("NewTarget", nullptr, &TargetInfoControlView::OnNewTargetSet);
const DependencyProperty<std::shared_ptr<IntegrationTarget>>
    TargetInfoControlView::SelectedTargetProperty("SelectedTarget", nullptr,
                                                  &TargetInfoControlView::OnSelectedTargetChanged);

void TargetInfoControlView::OnViewModelSet()
{
    // Ends the mirroring of the former view model, also when the new one is null.
    _viewModelChanged.Reset();
    if (const auto viewModel = ViewModel()) {
        _viewModelChanged =
            viewModel->PropertyChanged.Subscribe([this](std::string_view name) { ViewModel_PropertyChanged(name); });
    }
}

void TargetInfoControlView::ViewModel_PropertyChanged(std::string_view name)
{
    // The strings must match the names that the view model raises; other names are ignored.
    if (name == "NewTarget")
        set_NewTarget(ViewModel()->NewTarget());
    else if (name == "SelectedTarget")
        set_SelectedTarget(ViewModel()->SelectedTarget());
}

void TargetInfoControlView::OnNewTargetSet()
{
    // The value may have just come from the view model, so the round trip ends only because an
    // unchanged value raises no new change.
    if (const auto viewModel = ViewModel())
        viewModel->set_NewTarget(NewTarget());
}

void TargetInfoControlView::OnSelectedTargetChanged()
{
    if (const auto viewModel = ViewModel())
        viewModel->set_SelectedTarget(SelectedTarget());
}

void TargetInfoControlView::TextBox_GotFocus(UIElement& sender, RoutedEventArgs& args)
{
    // The element that got the focus lies inside a row, so its data context is that row's target.
    // The local copy keeps the pointer taken from it valid.
    const Object context = (args.OriginalSource ? *args.OriginalSource : sender).DataContext();
    if (const auto* target = context.GetIf<std::shared_ptr<IntegrationTarget>>())
        (*target)->set_IsSelected(true);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/TargetInfoControlView.g.hpp"
