#pragma once

#include "KelvorLibraryUWP/utility/IIncrementalSource.h"

#include <memory>

namespace Kelvor::ViewModels {

class CanvasControlViewModel;

/// Hands out a fixed list of chromatogram panels in pages.
class CanvasConrtolViewModelsSource : public IIncrementalSource<std::shared_ptr<CanvasControlViewModel>> {
public:
    using Panels = std::vector<std::shared_ptr<CanvasControlViewModel>>;

    explicit CanvasConrtolViewModelsSource(Panels panels = {}) : _canvasControlViewModels(std::move(panels)) {}

    /// At most `count` panels, from position `head` × `count` on.
    Platform::Task<Panels> GetPagedItems(std::uint32_t head, std::uint32_t count) override;

private:
    const Panels _canvasControlViewModels;
};

} // namespace Kelvor::ViewModels
