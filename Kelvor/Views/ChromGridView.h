#pragma once

#include "platform/ui/ListView.h"
#include "platform/ui/ScrollViewer.h"
#include "platform/ui/VisualTreeHelper.h"

namespace Kelvor::Views {

/// The grid of chromatogram panels: a grid view that passes on its scrolling as an event of its own, so that markup
/// can bind to it.
class ChromGridView : public Platform::GridView {
public:
    /// Null until the control has loaded.
    const std::shared_ptr<Platform::ScrollViewer>& ScrollViewer() const { return _scrollViewer; }

    /// The first scroll viewer in a depth-first walk that starts with `element` itself; null if there is none.
    static std::shared_ptr<Platform::ScrollViewer> GetScrollViewer(Platform::UIElement& element)
    {
        return Platform::VisualTreeHelper::FindFirst<Platform::ScrollViewer>(element);
    }

    Platform::ElementEvent<Platform::ScrollViewerViewChangedEventArgs> ScrollViewerViewChanged;

protected:
    void OnApplyTemplate() override
    {
        GridView::OnApplyTemplate();
        _scrollViewer = GetScrollViewer(*this);
        if (!_scrollViewer)
            return;
        _viewChanged = _scrollViewer->ViewChanged.Subscribe(
            [this](UIElement&, auto& args) { ScrollViewerViewChanged.Raise(*this, args); });
    }

private:
    std::shared_ptr<Platform::ScrollViewer> _scrollViewer;
    Platform::Subscription _viewChanged;
};

} // namespace Kelvor::Views
