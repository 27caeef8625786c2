#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ui/DependencyObject.h"
#include "platform/ui/EventArgs.h"
#include "platform/ui/Layout.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QEvent;
class QMouseEvent;
class QWidget;

namespace Platform {

class Flyout;
class UIElement;

/// An event of an element, which is the handler's first argument.
template <class Args>
using ElementEvent = Event<UIElement&, Args&>;

/// Maps points from one element's coordinates to another's.
struct GeneralTransform {
    Point Offset;

    Point TransformPoint(Point point) const { return {point.X + Offset.X, point.Y + Offset.Y}; }
};

/// A piece of the window, shown by a Qt widget that it owns. Make elements with `std::make_shared`; a parent owns its
/// children. An element outlives every event that Qt sends it, whatever the handlers do, and an error that leaves a
/// handler goes to `ReportError`. Lengths are device-independent pixels. UI thread only.
class UIElement : public DependencyObject, public std::enable_shared_from_this<UIElement> {
public:
    ~UIElement() override;

    /// This element as a `T`; null if it is of another kind.
    template <class T>
    std::shared_ptr<T> As()
    {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    const std::string& Name() const { return _name; }
    void set_Name(std::string name) { _name = std::move(name); }

    // Size and place. A width or height of NaN, the default, follows the content and the alignment.

    double Width() const { return _horizontal.length; }
    void set_Width(double width) { SetLayoutValue(_horizontal.length, width); }
    double Height() const { return _vertical.length; }
    void set_Height(double height) { SetLayoutValue(_vertical.length, height); }
    void set_MinWidth(double width) { SetLayoutValue(_horizontal.minimum, width); }
    void set_MaxWidth(double width) { SetLayoutValue(_horizontal.maximum, width); }
    Thickness Margin() const;
    void set_Margin(Thickness margin);
    /// Of panels, content controls, lists and text blocks. Buttons and boxes take theirs from the style sheet.
    Thickness Padding() const { return _padding; }
    void set_Padding(Thickness padding);
    Platform::HorizontalAlignment HorizontalAlignment() const;
    void set_HorizontalAlignment(Platform::HorizontalAlignment alignment);
    Platform::VerticalAlignment VerticalAlignment() const;
    void set_VerticalAlignment(Platform::VerticalAlignment alignment);

    double ActualWidth() const;
    double ActualHeight() const;
    Size RenderSize() const;
    /// To the coordinates of `target`, or of the window if that is null.
    GeneralTransform TransformToVisual(const UIElement* target) const;
    /// Layout is otherwise brought up to date from the event loop, before the next paint. This does it now, for the
    /// element and everything in it, so that lists have their containers.
    void UpdateLayout();

    // State and look.

    Platform::Visibility Visibility() const { return _visibility; }
    void set_Visibility(Platform::Visibility visibility);
    bool IsEnabled() const;
    void set_IsEnabled(bool isEnabled);
    /// False lets the pointer through to what lies beneath, for the element and everything in it.
    void set_IsHitTestVisible(bool isVisible);
    /// Tab goes through a grid by rows, then columns. On a tab stop that is no control, Space and Enter raise `Tapped`.
    bool IsTabStop() const;
    void set_IsTabStop(bool isTabStop);
    std::string ToolTip() const;
    void set_ToolTip(const std::string& text);
    /// What screen readers and scripts call the element. A button's caption and a text block's text serve by default.
    std::string AccessibleName() const;
    void set_AccessibleName(const std::string& name);
    /// Selects a rule of the style sheet; Theme.h lists the names.
    void set_Style(const std::string& name);

    /// The element's own, or else its parent's. Setting null goes back to the parent's.
    Object DataContext() const;
    void set_DataContext(Object context);

    const std::shared_ptr<Flyout>& AttachedFlyout() const { return _flyout; }
    void set_AttachedFlyout(std::shared_ptr<Flyout> flyout);

    void Focus();
    /// Called during `PointerPressed`, it makes sure of a `PointerReleased`, even if the element is hidden or the
    /// window deactivated before the button comes up.
    void CapturePointer() { _hasPointerCapture = true; }
    void ReleasePointerCapture() { _hasPointerCapture = false; }

    // The tree.

    UIElement* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<UIElement>>& VisualChildren() const { return _children; }
    /// In the content of the activated window, whether visible or not.
    bool IsLoaded() const { return _isLoaded; }
    /// Ties the life of an object, such as a binding, to the element's.
    void KeepAlive(std::shared_ptr<void> object) { _keptAlive.push_back(std::move(object)); }
    /// For the platform layer and for test drivers.
    QWidget& Widget() const { return _widget; }

    /// When a tree enters the activated window, all its elements raise `Loading`, parents first, and then `Loaded`.
    ElementEvent<RoutedEventArgs> Loading, Loaded, Unloaded;
    ElementEvent<SizeChangedEventArgs> SizeChanged;
    ElementEvent<DataContextChangedEventArgs> DataContextChanged;
    ElementEvent<RoutedEventArgs> GotFocus, LostFocus;
    /// Pointer events pass on to the ancestors until a control uses them. `PointerReleased` waits for the last button.
    ElementEvent<PointerRoutedEventArgs> PointerPressed, PointerMoved, PointerReleased;
    ElementEvent<TappedRoutedEventArgs> Tapped;
    ElementEvent<DoubleTappedRoutedEventArgs> DoubleTapped;

protected:
    /// Takes over a new widget without a parent. The widget is deleted later than the element, from the event loop, so
    /// it must not point back: use `OnWidgetEvent` and `Callback`.
    explicit UIElement(QWidget* widget);

    /// Sees each event before the widget does (a paint event may be answered here with a painter on `Widget()`);
    /// true keeps it from the widget. An override calls the base for what it does not use.
    virtual bool OnWidgetEvent(QEvent& event);
    /// Wraps `action` for a Qt signal or timer: it is skipped once the element is gone, and its errors are reported.
    std::function<void()> Callback(std::function<void()> action);

    /// Runs before the element's first `Loading`.
    virtual void OnApplyTemplate() {}
    virtual void OnVisualChildrenChanged() {}
    /// Places the children now.
    virtual void Arrange();
    virtual std::vector<std::shared_ptr<UIElement>> ChildrenInTabOrder() const { return _children; }
    /// Whether the element may be made narrower than its content when room is short.
    virtual bool CanShrink() const { return false; }
    /// Whether there is nothing here for the pointer to hit.
    virtual bool IsBlank() const { return false; }

    /// Later children lie above earlier ones. A child that has a parent already is an `InvalidOperationError`.
    void InsertVisualChild(std::size_t index, std::shared_ptr<UIElement> child);
    void RemoveVisualChild(UIElement& child);
    /// Says that the size which the element needs has changed.
    virtual void InvalidateMeasure();
    void Raise(const ElementEvent<RoutedEventArgs>& event);
    /// Whether the left button went down on the element, and nothing has broken the click off since.
    bool IsPressed() const { return _isPressed; }

private:
    friend class ElementItem;
    friend class ElementTree;
    friend class Flyout;
    friend class Grid;
    class Peer;

    /// What the element asks for in one direction.
    struct Extent {
        enum class Alignment { Start, Center, End, Stretch };

        double length = std::numeric_limits<double>::quiet_NaN();
        double minimum = 0;
        double maximum = std::numeric_limits<double>::infinity();
        double marginBefore = 0, marginAfter = 0;
        Alignment alignment = Alignment::Stretch;
        int track = 0, span = 1; ///< in a grid
    };

    void SetLayoutValue(double& field, double value);
    void AnnounceDataContext();
    bool OnMouseEvent(QMouseEvent& event);
    void EndPointerCapture();
    void UpdateHitTesting();
    void ReleaseFromParent();

    QWidget& _widget;
    Peer* _peer; ///< owned by the widget
    UIElement* _parent = nullptr;
    std::vector<std::shared_ptr<UIElement>> _children;
    std::shared_ptr<Flyout> _flyout;
    std::string _name;
    Extent _horizontal, _vertical;
    Thickness _padding;
    Platform::Visibility _visibility = Visibility::Visible;
    Object _dataContext;
    Point _pointerPosition;
    bool _isLoaded = false;
    bool _hasTemplate = false;
    bool _isPressed = false;
    bool _hasPointerCapture = false;
    bool _isHitTestVisible = true;
    std::vector<std::shared_ptr<void>> _keptAlive;
    Lifetime _lifetime;
};

/// An element that the user operates or that has content of its own.
class Control : public UIElement {
protected:
    using UIElement::UIElement;
};

} // namespace Platform
