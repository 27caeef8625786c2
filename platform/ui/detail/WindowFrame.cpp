/*
 * The top-level widget of a window: it stacks the content, the shield, the caption buttons and the
 * resizing edges, and steers input to them. As an event filter on the whole application it sees
 * input before its receiver does, to block frozen content, to leave an edited box on a click
 * elsewhere and to move the focus by Tab. Mouse events that no control used reach `event` and can
 * drag the window by its title. Caption buttons and edges exist only if the content extends into
 * the title bar, and are always made together.
 */
#include "platform/ui/detail/WindowFrame.h"

#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StackPanel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Theme.h"
#include "platform/ui/detail/ElementTree.h"
#include "platform/ui/detail/WindowEdges.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace Platform {

namespace {

constexpr QSize LeastSize{940, 540};
constexpr QSize PreferredSize{1600, 960};

bool IsInput(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::InputMethod || event.type() == QEvent::Drop;
}

/// A control that is only partly in its list's view is scrolled into it.
void Reveal(UIElement& element)
{
    // The way up first meets the container, then the list around it; a list found before any
    // container is passed over. Without both, nothing scrolls.
    std::shared_ptr<SelectorItem> container;
    for (UIElement* ancestor = &element; ancestor; ancestor = ancestor->Parent()) {
        if (!container)
            container = ancestor->As<SelectorItem>();
        else if (const auto list = ancestor->As<ListViewBase>())
            return list->ScrollIntoView(container->Item());
    }
}

} // namespace

WindowFrame::WindowFrame(Window& window) : _window(window), _shield(new QWidget(this))
{
    ApplyTheme();
    setWindowTitle(QApplication::applicationDisplayName());
    setMinimumSize(LeastSize);
    const QRect desktop = screen()->availableGeometry();
    resize(PreferredSize.boundedTo(desktop.size()));
    // Centres the window: 1600 x 960 on a desktop of 1920 x 1080 is moved by 160 and 60. On a
    // desktop smaller than the least size, it keeps to the top left corner, so that the title
    // stays in reach.
    move(desktop.topLeft() +
         QPoint(std::max(0, desktop.width() - width()), std::max(0, desktop.height() - height())) / 2);
    _shield->hide();
    _shield->setCursor(Qt::BusyCursor);
    if (window.CoreTitleBar().ExtendViewIntoTitleBar()) {
        setWindowFlag(Qt::FramelessWindowHint);
        AddCaptionButtons();
        _edges = new WindowEdges(*this);
    }
    // Otherwise Qt gives the focus to the control that was made first.
    setFocus();
    // On the application and not on this widget, as input for the content goes to other receivers.
    // The destructor takes it off again.
    qApp->installEventFilter(this);
}

WindowFrame::~WindowFrame()
{
    qApp->removeEventFilter(this);
    // Elements delete their widgets themselves.
    if (_captionButtons)
        _captionButtons->Widget().setParent(nullptr);
}

void WindowFrame::AddCaptionButtons()
{
    _captionButtons = std::make_shared<StackPanel>();
    _captionButtons->set_Orientation(Orientation::Horizontal);
    const auto add = [this](const std::string& name, const std::string& icon, std::function<void()> action) {
        auto button = std::make_shared<Button>();
        button->set_AccessibleName(name);
        button->set_ToolTip(name);
        button->set_Icon(icon);
        button->set_Style(icon == "close" ? "CloseButton" : "CaptionButton");
        button->set_IsTabStop(false);
        button->set_Width(CaptionButtonSize.width());
        button->set_Height(CaptionButtonSize.height());
        // The subscriptions are held by the frame, as the actions capture `this`.
        _subscriptions += button->Click.Subscribe([action](auto&, auto&) { action(); });
        _captionButtons->AddChild(button);
        return button;
    };
    add("Minimize", "minimize", [this] { showMinimized(); });
    _maximizeButton = add("Maximize", "maximize", [this] { ToggleMaximized(); });
    add("Close", "close", [this] { close(); });

    QWidget& buttons = _captionButtons->Widget();
    const Color color = _window.TitleBar().ButtonBackgroundColor();
    buttons.setParent(this);
    // The second colour is the window role, which the automatic fill paints. With an alpha of 0
    // nothing is filled and the content shows through.
    buttons.setPalette(QPalette(Qt::transparent, QColor(color.R, color.G, color.B, color.A)));
    buttons.setAutoFillBackground(color.A > 0);
}

void WindowFrame::ShowContent()
{
    const auto content = _window.Content();
    if (!content)
        return;
    QWidget& widget = content->Widget();
    // Qt hides a widget that gets a new parent, hence the `setVisible` at the end.
    widget.setParent(this);
    // Keeps the content beneath the shield, the caption buttons and the edges.
    widget.lower();
    PlaceChildren();
    ElementTree::Load(*content);
    // Loading may run handlers that set other content; what is no longer current must not appear.
    if (content == _window.Content())
        widget.setVisible(content->Visibility() == Visibility::Visible);
}

void WindowFrame::ShowFrozen(bool isFrozen)
{
    // The shield only shows the busy cursor over the window; `FilterInput` holds back the input
    // itself.
    _shield->setVisible(isFrozen);
}

void WindowFrame::PlaceChildren()
{
    if (_window.Content())
        _window.Content()->Widget().setGeometry(rect());
    _shield->setGeometry(rect());
    // A window with the desktop's own frame has no caption buttons either, so the lines below may
    // use both.
    if (!_edges)
        return;
    const int inset = qRound(_window.CoreTitleBar().SystemOverlayRightInset());
    _captionButtons->Widget().setGeometry(width() - inset, 0, inset, CaptionButtonSize.height());
    _edges->setGeometry(rect());
    _edges->setVisible(!isMaximized() && !isFullScreen());
}

void WindowFrame::ToggleMaximized()
{
    isMaximized() ? showNormal() : showMaximized();
}

bool WindowFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (_maximizeButton) {
            _maximizeButton->set_Icon(isMaximized() ? "restore" : "maximize");
            _maximizeButton->set_AccessibleName(isMaximized() ? "Restore" : "Maximize");
            _maximizeButton->set_ToolTip(_maximizeButton->AccessibleName());
        }
        // A new state also decides whether the edges are shown, so the children are placed again.
        [[fallthrough]];
    case QEvent::Resize:
        PlaceChildren();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        FollowTitleDrag(static_cast<QMouseEvent&>(*event));
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

bool WindowFrame::IsOnTitle(QPoint position) const
{
    const auto title = _window._titleElement.lock();
    // The title element may be gone or outside this window. The ancestor test must come before
    // `mapFrom`, which requires a parent of the widget.
    return title && isAncestorOf(&title->Widget()) &&
           title->Widget().rect().contains(title->Widget().mapFrom(this, position));
}

// Only mouse events that no control has used come here.
void WindowFrame::FollowTitleDrag(const QMouseEvent& event)
{
    const QPoint position = event.position().toPoint();
    if (event.type() == QEvent::MouseMove) {
        // The release may never come, if another window took the mouse.
        if (!(event.buttons() & Qt::LeftButton)) {
            _titlePress.reset();
            _titleDrag.reset();
        }
        // Not at the press: the desktop then takes the mouse, and the second click of a double click would be lost.
        if (_titlePress && (position - *_titlePress).manhattanLength() > 2) {
            // Emptying `_titlePress` makes sure that one press starts one move only.
            const QPoint press = mapToGlobal(*std::exchange(_titlePress, std::nullopt));
            // Without a window manager nobody else can move the window.
            if (!windowHandle()->startSystemMove())
                _titleDrag.emplace(press, pos());
        }
        // Window position at the start plus the way of the mouse: from 400, with the press at 500
        // and the mouse at 530, it goes to 430.
        if (_titleDrag)
            move(_titleDrag->second + event.globalPosition().toPoint() - _titleDrag->first);
        return;
    }
    _titleDrag.reset();
    const bool isOnTitle = event.button() == Qt::LeftButton && IsOnTitle(position);
    // Only a left press on the title prepares a drag. A release or a double click ends up here too
    // and clears it.
    _titlePress = isOnTitle && event.type() == QEvent::MouseButtonPress ? std::optional(position) : std::nullopt;
    if (isOnTitle && event.type() == QEvent::MouseButtonDblClick)
        ToggleMaximized();
}

bool WindowFrame::eventFilter(QObject* receiver, QEvent* event)
{
    // Stays false if `FilterInput` throws, so the event then goes on to its receiver.
    bool isUsed = false;
    if (IsInput(*event))
        ReportingErrors([&] { isUsed = FilterInput(*receiver, *event); });
    return isUsed;
}

bool WindowFrame::FilterInput(QObject& receiver, QEvent& event)
{
    const auto content = _window.Content();
    if (!content)
        return false;
    // Swallows input for the widgets in the content only, so the caption buttons still work while
    // it is frozen.
    if (_window.IsContentFrozen())
        return receiver.isWidgetType() && content->Widget().isAncestorOf(static_cast<QWidget*>(&receiver));

    // An event reaches the window before Qt has chosen a widget for it, so a commit may still rearrange them.
    if (&receiver != windowHandle() || QApplication::activePopupWidget())
        return false;
    if (event.type() == QEvent::MouseButtonPress) {
        LeaveBoxOutside(static_cast<QMouseEvent&>(event).position().toPoint());
    } else if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<QKeyEvent&>(event);
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
            // Backtab and Tab with Shift both go backwards.
            MoveFocus(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return false;
}

// Buttons and canvases do not take the focus. A box that kept it would be neither committed now nor told when the user
// comes back to it.
void WindowFrame::LeaveBoxOutside(QPoint position)
{
    const QWidget* focused = focusWidget();
    const bool isBox = qobject_cast<const QLineEdit*>(focused) || qobject_cast<const QComboBox*>(focused);
    // A click on a part of the box, such as a child widget, does not leave it.
    if (!isBox || focused->isAncestorOf(childAt(position)))
        return;
    setFocus();
    // The content is fetched after the focus has moved, as handlers may have replaced it. The
    // layout has to be current before Qt looks for the widget under the mouse.
    if (const auto content = _window.Content())
        content->UpdateLayout();
}

void WindowFrame::MoveFocus(bool forwards)
{
    // Comes first, as the commit may add, remove or disable controls; the tab stops are collected
    // from the updated layout.
    TextInput::CommitEditedBox();
    const auto content = _window.Content();
    content->UpdateLayout();
    auto stops = ElementTree::TabStops(*content);
    if (stops.empty())
        return;
    if (!forwards)
        std::ranges::reverse(stops);
    // Gives the end if the focus is on no tab stop, for instance on the frame itself.
    const auto current = std::ranges::find(stops, ElementTree::OwnerOf(focusWidget()));
    // Of 3 stops, the one at 1 is followed by the one at 2. After the last (3 - 2 = 1) and for an
    // unknown one (0), it starts again at the front.
    const auto next = stops.end() - current > 1 ? current[1] : stops.front();
    // The reason matters: `ItemsHost` marks keyboard focus only for Tab and Backtab.
    next->Widget().setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    Reveal(*next);
}

// Qt calls this when the focused control is hidden or disabled. Its neighbour must not get the focus unasked: in a
// list, that would select another row.
bool WindowFrame::focusNextPrevChild(bool)
{
    // The frame takes the focus itself, and returning true tells Qt that a place was found.
    setFocus();
    return true;
}

} // namespace Platform
