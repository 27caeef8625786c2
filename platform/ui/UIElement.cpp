/*
 * Ties each element to one QWidget. A `Peer` filters the widget's Qt events into `OnWidgetEvent`,
 * which raises the element's own events from them. Elements and widgets form two parallel trees,
 * so inserting, removing and destroying must change both. News of a changed size travels up
 * through `InvalidateMeasure`, and a changed data context travels down through
 * `AnnounceDataContext`. Handlers may change the tree or drop elements at any moment, which is why
 * many methods hold a shared pointer or loop over a copy.
 */
#include "platform/ui/UIElement.h"

#include "platform/ui/ContentControl.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/ElementTree.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QMouseEvent>
#include <QStyle>

namespace Platform {

/// Carries a widget's events to its element for as long as that exists.
class UIElement::Peer final : public QObject {
public:
    // As a child of the widget, the peer is deleted with it, and `OwnerOf` can find the element
    // from the widget.
    explicit Peer(UIElement& owner) : QObject(&owner._widget), element(&owner)
    {
        owner._widget.installEventFilter(this);
    }

    /// Null while the element is being made or destroyed.
    std::shared_ptr<UIElement> Lock() const { return element ? element->weak_from_this().lock() : nullptr; }

    bool eventFilter(QObject*, QEvent* event) override
    {
        bool isUsed = false;
        // `held` keeps the element alive until its handlers return. If one of them throws,
        // `isUsed` stays false and the widget gets the event.
        if (const auto held = Lock())
            ReportingErrors([&] { isUsed = held->OnWidgetEvent(*event); });
        return isUsed;
    }

    UIElement* element;
};

std::shared_ptr<UIElement> ElementTree::OwnerOf(const QWidget* widget)
{
    if (widget) {
        for (const QObject* child : widget->children()) {
            // `Peer` has no Q_OBJECT macro, so `qobject_cast` could not recognise it.
            if (const auto* peer = dynamic_cast<const UIElement::Peer*>(child))
                return peer->Lock();
        }
    }
    return nullptr;
}

namespace {

PointerDeviceType DeviceTypeOf(const QMouseEvent& event)
{
    switch (event.deviceType()) {
    case QInputDevice::DeviceType::TouchScreen:
        return PointerDeviceType::Touch;
    case QInputDevice::DeviceType::Stylus:
        return PointerDeviceType::Pen;
    default:
        return PointerDeviceType::Mouse;
    }
}

bool IsTapKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

UIElement::UIElement(QWidget* widget) : _widget(*widget), _peer(new Peer(*this))
{
    ApplyTheme();
    // The window's end is also the last chance to delete the widgets of elements that have gone.
    Window::Current();
}

UIElement::~UIElement()
{
    // The widget outlives the element and still gets events, some from the `hide` below; from here
    // on the peer drops them.
    _peer->element = nullptr;
    // A child that outlives this element must not have its widget deleted with this one's.
    const auto letGo = [](UIElement& child, bool survives) {
        child._parent = nullptr;
        if (survives)
            child._widget.setParent(nullptr, child._widget.windowFlags());
    };
    // The presenter survives if somebody else holds either it or the flyout that owns it.
    if (_flyout)
        letGo(*_flyout->_presenter, _flyout.use_count() > 1 || _flyout->_presenter.use_count() > 1);
    // Links upward are cut before anything below can run code that would walk from a child into
    // this half-destroyed element.
    for (const auto& child : _children)
        child->_parent = nullptr;
    if (_widget.isVisible())
        _widget.hide();
    // What the element keeps alive may hold on to its children, so that goes first.
    _keptAlive.clear();
    // A count of 1 is this list's own reference: such a child goes too, and its widget may stay
    // under this one.
    for (const auto& child : _children)
        letGo(*child, child.use_count() > 1);
    // The destructor may run inside an event of this very widget, to which Qt still has to return.
    _widget.deleteLater();
}

void UIElement::SetLayoutValue(double& field, double value)
{
    // Setting an equal value costs no layout. NaN differs even from itself, so setting it again
    // does invalidate.
    if (std::exchange(field, value) != value)
        InvalidateMeasure();
}

Thickness UIElement::Margin() const
{
    return {_horizontal.marginBefore, _vertical.marginBefore, _horizontal.marginAfter, _vertical.marginAfter};
}

void UIElement::set_Margin(Thickness margin)
{
    SetLayoutValue(_horizontal.marginBefore, margin.Left);
    SetLayoutValue(_horizontal.marginAfter, margin.Right);
    SetLayoutValue(_vertical.marginBefore, margin.Top);
    SetLayoutValue(_vertical.marginAfter, margin.Bottom);
}

void UIElement::set_Padding(Thickness padding)
{
    _padding = padding;
    // Qt takes whole pixels here, so 2.4 becomes 2, while `_padding` keeps the exact value.
    _widget.setContentsMargins(QMarginsF(padding.Left, padding.Top, padding.Right, padding.Bottom).toMargins());
    InvalidateMeasure();
}

// The three kinds of alignment list their values in the same order.

HorizontalAlignment UIElement::HorizontalAlignment() const
{
    return static_cast<Platform::HorizontalAlignment>(_horizontal.alignment);
}

void UIElement::set_HorizontalAlignment(Platform::HorizontalAlignment alignment)
{
    _horizontal.alignment = static_cast<Extent::Alignment>(alignment);
    InvalidateMeasure();
}

VerticalAlignment UIElement::VerticalAlignment() const
{
    return static_cast<Platform::VerticalAlignment>(_vertical.alignment);
}

void UIElement::set_VerticalAlignment(Platform::VerticalAlignment alignment)
{
    _vertical.alignment = static_cast<Extent::Alignment>(alignment);
    InvalidateMeasure();
}

double UIElement::ActualWidth() const
{
    return _widget.width();
}

double UIElement::ActualHeight() const
{
    return _widget.height();
}

Size UIElement::RenderSize() const
{
    return {static_cast<float>(ActualWidth()), static_cast<float>(ActualHeight())};
}

GeneralTransform UIElement::TransformToVisual(const UIElement* target) const
{
    const auto originInWindow = [](const QWidget& widget) { return widget.mapTo(widget.window(), QPoint()); };
    // With this element at (50, 40) and the target at (20, 10) in the window, the offset is (30,
    // 30), and the point (5, 5) becomes (35, 35).
    const QPoint offset = originInWindow(_widget) - (target ? originInWindow(target->_widget) : QPoint());
    return {{static_cast<double>(offset.x()), static_cast<double>(offset.y())}};
}

void UIElement::UpdateLayout()
{
    Arrange();
    // Parents go first, as they give the children their size. The copy allows for children that
    // come or go during the layout.
    for (const auto& child : std::vector(_children))
        child->UpdateLayout();
}

void UIElement::Arrange()
{
    if (QLayout* layout = _widget.layout())
        layout->activate();
}

void UIElement::InvalidateMeasure()
{
    // Qt passes the news up one level for each turn of the event loop, painting in between.
    if (QLayout* layout = _widget.layout())
        layout->invalidate();
    // A window, such as a flyout's popup, does not affect the size of the element it hangs on.
    if (_parent && !_widget.isWindow())
        _parent->InvalidateMeasure();
}

void UIElement::set_Visibility(Platform::Visibility visibility)
{
    if (std::exchange(_visibility, visibility) == visibility)
        return;
    InvalidateMeasure();
    // A widget without a parent would open as a window.
    if (_widget.parentWidget())
        _widget.setVisible(visibility == Visibility::Visible);
}

bool UIElement::IsEnabled() const
{
    return _widget.isEnabled();
}

void UIElement::set_IsEnabled(bool isEnabled)
{
    _widget.setEnabled(isEnabled);
}

void UIElement::set_IsHitTestVisible(bool isVisible)
{
    _isHitTestVisible = isVisible;
    UpdateHitTesting();
}

void UIElement::UpdateHitTesting()
{
    // Qt applies this attribute to the widget's children too. It is worked out anew whenever the
    // style or the children change, as `IsBlank` may then answer differently.
    _widget.setAttribute(Qt::WA_TransparentForMouseEvents, !_isHitTestVisible || IsBlank());
}

bool UIElement::IsTabStop() const
{
    return _widget.focusPolicy() & Qt::TabFocus;
}

void UIElement::set_IsTabStop(bool isTabStop)
{
    // Focus by click stays as it was, so a box taken out of the tab order can still be clicked
    // into.
    const int byClick = _widget.focusPolicy() & Qt::ClickFocus;
    _widget.setFocusPolicy(static_cast<Qt::FocusPolicy>(byClick | (isTabStop ? Qt::TabFocus : Qt::NoFocus)));
    if (!dynamic_cast<Control*>(this))
        _widget.setCursor(isTabStop ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::string UIElement::ToolTip() const
{
    return _widget.accessibleDescription().toStdString();
}

void UIElement::set_ToolTip(const std::string& text)
{
    const QString plain = QString::fromStdString(text);
    // Holds the plain text for `ToolTip` to return, since the widget's own tool tip contains
    // markup.
    _widget.setAccessibleDescription(plain);
    // Qt wraps a long tool tip only if it is rich text.
    const QString wrapping = plain.size() > 60 ? "pre-wrap" : "pre";
    // Escaping keeps a "<" in the text from being read as a tag. An empty text stays empty, as the
    // bare markup would count as a tool tip.
    _widget.setToolTip(plain.isEmpty() ? plain
                                       : "<p style='white-space:" + wrapping + "'>" + plain.toHtmlEscaped() + "</p>");
}

std::string UIElement::AccessibleName() const
{
    // A line edit's "text" is what the user typed, not a name, so it gets no fallback.
    if (!_widget.accessibleName().isEmpty() || _widget.inherits("QLineEdit"))
        return _widget.accessibleName().toStdString();
    return _widget.property("text").toString().toStdString();
}

void UIElement::set_AccessibleName(const std::string& name)
{
    _widget.setAccessibleName(QString::fromStdString(name));
}

void UIElement::set_Style(const std::string& name)
{
    _widget.setObjectName(QString::fromStdString(name));
    // Qt does not look up the style sheet again by itself when an object name changes.
    Restyle(_widget);
    UpdateHitTesting();
    InvalidateMeasure();
}

Object UIElement::DataContext() const
{
    return _dataContext.IsNull() && _parent ? _parent->DataContext() : _dataContext;
}

void UIElement::set_DataContext(Object context)
{
    const Object previous = DataContext();
    _dataContext = std::move(context);
    // Compares what the element effectively sees: setting the very context that it inherits
    // announces nothing.
    if (DataContext() != previous)
        AnnounceDataContext();
}

void UIElement::AnnounceDataContext()
{
    DataContextChangedEventArgs args{DataContext()};
    DataContextChanged.Raise(*this, args);
    // A copy, since handlers may add or remove children. The flyout's presenter inherits as well,
    // though it is not among the children.
    auto heirs = _children;
    if (_flyout)
        heirs.push_back(_flyout->_presenter);
    for (const auto& heir : heirs) {
        // An heir with a context of its own sees no change, and neither does anything that
        // inherits from it.
        if (heir->_dataContext.IsNull())
            heir->AnnounceDataContext();
    }
}

void UIElement::set_AttachedFlyout(std::shared_ptr<Flyout> flyout)
{
    if (_flyout)
        _flyout->_presenter->ReleaseFromParent();
    _flyout = std::move(flyout);
    if (_flyout) {
        _flyout->_presenter->_parent = this;
        // The popup flag makes the presenter a window of its own, although this widget is its
        // parent.
        _flyout->_presenter->_widget.setParent(&_widget, Qt::Popup);
    }
}

void UIElement::Focus()
{
    _widget.setFocus();
}

void UIElement::InsertVisualChild(std::size_t index, std::shared_ptr<UIElement> child)
{
    if (!child)
        throw ArgumentNullError("child");
    if (child->_parent)
        throw InvalidOperationError("The element is the child of another element already.");
    // An index past the end appends: 9 in a list of 2 puts the child third.
    _children.insert(_children.begin() + std::min(index, _children.size()), child);
    child->_parent = this;

    const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(&_widget);
    // A scroll area shows its contents inside the viewport, so a child must be put there to scroll
    // and be clipped.
    child->_widget.setParent(scrollArea ? scrollArea->viewport() : &_widget);
    // A newly parented widget lies on top of its siblings. Inserted at 0, it has to go beneath the
    // former first child, which is now at 1.
    if (index + 1 < _children.size())
        child->_widget.stackUnder(&_children[index + 1]->_widget);
    OnVisualChildrenChanged();
    child->UpdateHitTesting();
    UpdateHitTesting();
    InvalidateMeasure();
    // Changing the parent hides a widget, so it has to be shown explicitly.
    child->_widget.setVisible(child->_visibility == Visibility::Visible);

    // The child now inherits a context that it did not have before; this comes before `Load`, so
    // its handlers find the context in place.
    if (child->_dataContext.IsNull() && !DataContext().IsNull())
        child->AnnounceDataContext();
    if (_isLoaded)
        ElementTree::Load(*child);
}

void UIElement::RemoveVisualChild(UIElement& child)
{
    // The list may hold the last reference, and the child is still needed after the erasure.
    const auto held = child.shared_from_this();
    if (child._parent == this)
        ElementTree::EndInteraction(child);
    // Zero means that the element is not, or no longer, a child of this one.
    if (std::erase(_children, held) == 0)
        return;
    OnVisualChildrenChanged();
    UpdateHitTesting();
    InvalidateMeasure();
    child.ReleaseFromParent();
}

void UIElement::ReleaseFromParent()
{
    // Read while the parent is still linked, to tell afterwards whether the loss of the parent
    // changed the context.
    const Object context = DataContext();
    _parent = nullptr;
    _widget.hide();
    _widget.setParent(nullptr);
    ElementTree::Unload(*this);
    if (DataContext() != context)
        AnnounceDataContext();
}

std::function<void()> UIElement::Callback(std::function<void()> action)
{
    return [this, alive = _lifetime.Watch(), action = std::move(action)] {
        // `this` may dangle, so the watch is asked before it is touched. The lock then keeps the
        // element alive during the action, and gives null if destruction has already begun.
        if (const auto held = alive.expired() ? nullptr : weak_from_this().lock())
            ReportingErrors(action);
    };
}

void UIElement::Raise(const ElementEvent<RoutedEventArgs>& event)
{
    // Keeps the element alive even if a handler drops the last other reference to it.
    const auto held = weak_from_this().lock();
    RoutedEventArgs args{this};
    event.Raise(*this, args);
}

bool UIElement::OnWidgetEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return IsEnabled() && OnMouseEvent(static_cast<QMouseEvent&>(event));
    case QEvent::KeyPress:
        // Qt passes keys that a focused child does not use on to its parents; without the focus
        // check, Space there would tap this element too.
        if (_widget.hasFocus() && !dynamic_cast<Control*>(this) && IsTapKey(static_cast<QKeyEvent&>(event))) {
            TappedRoutedEventArgs args{{this}};
            Tapped.Raise(*this, args);
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The focus also comes and goes with the window's activation, which a freeze does not stop.
        if (!Window::Current().IsContentFrozen())
            Raise(event.type() == QEvent::FocusIn ? GotFocus : LostFocus);
        break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        // The button's release may never arrive now, so a captured pointer is released here.
        EndPointerCapture();
        break;
    case QEvent::Resize:
        // Not from inside the layout that is placing the widget: a handler may change that layout.
        QMetaObject::invokeMethod(&_widget, Callback([this] {
            // The size is read when the queued call runs, so of several resizes in a row each
            // reports the latest.
            SizeChangedEventArgs args{RenderSize()};
            SizeChanged.Raise(*this, args);
        }),
                                  Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}

bool UIElement::OnMouseEvent(QMouseEvent& event)
{
    // Kept for `EndPointerCapture`, which has no event to take a position from.
    _pointerPosition = {event.position().x(), event.position().y()};
    PointerRoutedEventArgs args{{this},
                                DeviceTypeOf(event),
                                _pointerPosition,
                                event.buttons().testFlag(Qt::LeftButton),
                                event.buttons().testFlag(Qt::RightButton)};
    const bool isLeft = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseMove) {
        PointerMoved.Raise(*this, args);
    } else if (event.type() == QEvent::MouseButtonRelease) {
        // With both buttons down, the first release raises nothing and the second raises
        // `PointerReleased`.
        if (event.buttons() == Qt::NoButton) {
            _hasPointerCapture = false;
            PointerReleased.Raise(*this, args);
        }
        // A left release ends the press wherever it happens, but only one inside the element is a
        // tap. Releasing another button leaves the press alone.
        if (isLeft && std::exchange(_isPressed, false) && QRectF(_widget.rect()).contains(event.position())) {
            TappedRoutedEventArgs tap{{this}};
            Tapped.Raise(*this, tap);
        }
    } else {
        // Pressing another button sets this to false, which breaks off a left click under way.
        _isPressed = isLeft;
        PointerPressed.Raise(*this, args);
        // Qt sends the double click in place of the second press, so it raises `PointerPressed`
        // first, and its release can still raise a second `Tapped`.
        if (isLeft && event.type() == QEvent::MouseButtonDblClick) {
            DoubleTappedRoutedEventArgs tap{{this}};
            DoubleTapped.Raise(*this, tap);
        }
    }
    // An accepted event is not offered to the parent widget.
    if (args.Handled)
        event.accept();
    return args.Handled;
}

void UIElement::EndPointerCapture()
{
    _isPressed = false;
    // The flag is cleared before the event is raised, so a handler that hides the element does not
    // cause a second release.
    if (!std::exchange(_hasPointerCapture, false))
        return;
    PointerRoutedEventArgs args{{this}, PointerDeviceType::Mouse, _pointerPosition};
    PointerReleased.Raise(*this, args);
}

} // namespace Platform
