/*
 * Gives the list element from the markup to whichever view model is set, in the same way as the
 * channel list does with its own.
 */
#include "Kelvor/Views/TargetListControlView.h"

#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/ListViewEx.h"
#include "Kelvor/view_models/TargetListControlViewModel.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::TargetListControlViewModel>>
    TargetListControlView::ViewModelProperty("ViewModel", nullptr, &TargetListControlView::OnViewModelSet);

void TargetListControlView::OnViewModelSet()
{
    // Clearing the view model is allowed; the former one is not told.
    if (const auto viewModel = ViewModel())
        viewModel->set_targetListView(integrationTargetList);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/TargetListControlView.g.hpp"
