#include "platform/ui/Flyout.h"

#include "platform/ui/ContentControl.h"
#include "platform/ui/detail/ElementTree.h"

#include <QScreen>
#include <QWidget>

namespace Platform {

namespace {

/// Beneath the owner, or above it where the screen ends, and within the owner's window from side to side.
QPoint PlaceBeside(const QWidget& owner, QSize size)
{
    constexpr int Gap = 4;
    const QPoint origin = owner.mapToGlobal(QPoint());
    const QRect screen = owner.screen()->availableGeometry();
    const int rightEdge = std::min(screen.right(), owner.window()->geometry().right());
    const int below = origin.y() + owner.height() + Gap;
    return {std::max(screen.left(), std::min(origin.x(), rightEdge - size.width())),
            below + size.height() <= screen.bottom() ? below : origin.y() - Gap - size.height()};
}

} // namespace

Flyout::Flyout() : _presenter(std::make_shared<ContentControl>())
{
    _presenter->set_Style("Flyout");
    _presenter->set_Padding({6, 6, 6, 6});
    // The press that closes the flyout must not go on to start a drag on what lies beneath.
    _presenter->Widget().setAttribute(Qt::WA_NoMouseReplay);
}

std::shared_ptr<UIElement> Flyout::Content() const
{
    return _presenter->Content();
}

void Flyout::set_Content(std::shared_ptr<UIElement> content)
{
    _presenter->set_Content(std::move(content));
}

bool Flyout::IsOpen() const
{
    return _presenter->Widget().isVisible();
}

void Flyout::Hide()
{
    _presenter->Widget().hide();
}

void Flyout::ShowAttachedFlyout(UIElement& element)
{
    if (!element.AttachedFlyout())
        return;
    const auto presenter = element.AttachedFlyout()->_presenter;
    ElementTree::Load(*presenter);
    presenter->UpdateLayout();

    QWidget& popup = presenter->Widget();
    popup.resize(popup.sizeHint());
    popup.move(PlaceBeside(element.Widget(), popup.size()));
    popup.show();
    if (const auto stops = ElementTree::TabStops(*presenter); !stops.empty())
        stops.front()->Widget().setFocus(element.Widget().hasFocus() ? Qt::TabFocusReason : Qt::ShortcutFocusReason);
}

} // namespace Platform
