/*
 * Defines the view model property without a change callback, because this view hands none of its
 * elements to its view model.
 */
#include "Kelvor/Views/TargetEditControlView.h"

#include "Kelvor/view_models/TargetEditControlViewModel.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::TargetEditControlViewModel>>
    TargetEditControlView::ViewModelProperty("ViewModel");

} // namespace Kelvor::Views

#include "Kelvor/Views/TargetEditControlView.g.hpp"
