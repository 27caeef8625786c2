/*
 * Cuts a list of panels into pages, in a task that holds its own copy of the list.
 */
#include "Kelvor/view_models/CanvasConrtolViewModelsSource.h"

#include "platform/core/Task.h"

namespace Kelvor::ViewModels {

Platform::Task<CanvasConrtolViewModelsSource::Panels> CanvasConrtolViewModelsSource::GetPagedItems(std::uint32_t head,
                                                                                                   std::uint32_t count)
{
    return Platform::Run([panels = _canvasControlViewModels, head, count] {
        const auto at = [&](std::uint64_t position) {
            return panels.begin() + std::min<std::uint64_t>(position, panels.size());
        };
        // 64 bits keep the product from overflowing. With 10 panels, head 2 and count 4, the page
        // runs from 8 to 12, cut to 10.
        const std::uint64_t first = std::uint64_t{head} * count;
        return Panels(at(first), at(first + count));
    });
}

} // namespace Kelvor::ViewModels
