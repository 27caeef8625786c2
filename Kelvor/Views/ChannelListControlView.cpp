/*
 * Gives the list element from the markup to whichever view model is set, so that the view model
 * can work on the list directly.
 */
#include "Kelvor/Views/ChannelListControlView.h"

#include "Kelvor/view_models/ChannelListControlViewModel.h"
#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/ListViewEx.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::ChannelListControlViewModel>>
    ChannelListControlView::ViewModelProperty("ViewModel", nullptr, &ChannelListControlView::OnViewModelSet);

void ChannelListControlView::OnViewModelSet()
{
    // The property can hold null, and the list is then handed to nobody.
    if (const auto viewModel = ViewModel())
        viewModel->set_targetListView(integrationTargetList);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/ChannelListControlView.g.hpp"
