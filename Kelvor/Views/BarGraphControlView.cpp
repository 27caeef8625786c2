/*
 * Gives the canvas from the markup to whichever view model is set on the view.
 */
#include "Kelvor/Views/BarGraphControlView.h"

#include "Kelvor/view_models/BarGraphControlViewModel.h"
#include "platform/ui/CanvasControl.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::BarGraphControlViewModel>>
    BarGraphControlView::ViewModelProperty("ViewModel", nullptr, &BarGraphControlView::OnViewModelSet);

void BarGraphControlView::OnViewModelSet()
{
    // A null view model is accepted; there is then nothing to give the canvas to.
    if (const auto viewModel = ViewModel())
        viewModel->set_canvas(canvas);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/BarGraphControlView.g.hpp"
