/*
 * Gives the canvas from the markup to whichever view model is set, the counterpart of what the
 * ungrouped bar graph does.
 */
#include "Kelvor/Views/GroupedBarGraphControlView.h"

#include "Kelvor/view_models/GroupedBarGraphControlViewModel.h"
#include "platform/ui/CanvasControl.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::GroupedBarGraphControlViewModel>>
    GroupedBarGraphControlView::ViewModelProperty("ViewModel", nullptr, &GroupedBarGraphControlView::OnViewModelSet);

void GroupedBarGraphControlView::OnViewModelSet()
{
    // Null is a permitted value and leaves the canvas with the view alone.
    if (const auto viewModel = ViewModel())
        viewModel->set_canvas(canvas);
}

} // namespace Kelvor::Views

#include "Kelvor/Views/GroupedBarGraphControlView.g.hpp"
