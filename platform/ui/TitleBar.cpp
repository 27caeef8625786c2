/*
 * Reports the caption buttons' height, and their combined width once the content extends into the
 * title bar.
 */
#include "platform/ui/TitleBar.h"

#include "platform/ui/detail/WindowFrame.h"

namespace Platform {

double CoreApplicationViewTitleBar::Height() const
{
    return WindowFrame::CaptionButtonSize.height();
}

double CoreApplicationViewTitleBar::SystemOverlayRightInset() const
{
    return _extendsView ? 3 * WindowFrame::CaptionButtonSize.width() : 0;
}

} // namespace Platform
