#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// A caption, an icon, or both. The Down and Menu keys open its attached flyout.
class ButtonBase : public Control {
public:
    std::string Content() const;
    void set_Content(const std::string& caption);
    /// Theme.h lists the names; any other is an `ArgumentError`.
    void set_Icon(const std::string& name);

    /// Raised after the box being edited has been committed, and after a toggle has changed its state.
    ElementEvent<RoutedEventArgs> Click;

protected:
    ButtonBase();

    bool OnWidgetEvent(QEvent& event) override;
    virtual void OnClick() { Raise(Click); }

private:
    void FitIcon();
};

class Button : public ButtonBase {};

class ToggleButton : public ButtonBase {
public:
    ToggleButton();

    /// No value looks like false.
    static const DependencyProperty<std::optional<bool>> IsCheckedProperty;
    std::optional<bool> IsChecked() const { return GetValue(IsCheckedProperty); }
    void set_IsChecked(std::optional<bool> isChecked) { SetValue(IsCheckedProperty, isChecked); }

    /// For a toggle that serves as a command: a click leaves it unchecked.
    void set_IsMomentary(bool isMomentary);

protected:
    void OnClick() override;

private:
    void OnIsCheckedChanged();
};

class AppBarButton : public Button {
public:
    void set_Label(const std::string& label) { set_Content(label); }
};

class AppBarToggleButton : public ToggleButton {
public:
    void set_Label(const std::string& label) { set_Content(label); }
};

} // namespace Platform
