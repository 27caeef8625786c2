/*
 * Gives the grid of panels from the markup to whichever view model is set, which links the two
 * without the view model having to search for it.
 */
#include "Kelvor/Views/ChromControlView.h"

#include "Kelvor/Views/ChromGridView.h"
#include "Kelvor/view_models/CanvasControlViewModel.h"
#include "Kelvor/view_models/ChromControlViewModel.h"
#include "Kelvor/view_models/Converters.h"
#include "KelvorLibraryUWP/model/DataFile.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::ChromControlViewModel>>
    ChromControlView::ViewModelProperty("ViewModel", nullptr, &ChromControlView::OnViewModelSet);

void ChromControlView::OnViewModelSet()
{
    // Without a view model the grid is simply kept by the view.
    if (const auto viewModel = ViewModel())
        viewModel->set_mainGridView(mainGridView);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/ChromControlView.g.hpp"
