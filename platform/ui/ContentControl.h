#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// Shows one element.
class ContentControl : public Control {
public:
    ContentControl();

    std::shared_ptr<UIElement> Content() const;
    void set_Content(std::shared_ptr<UIElement> content);

protected:
    explicit ContentControl(QWidget* widget);

    void OnVisualChildrenChanged() override;
};

/// Gives its content a padding, and the background and outline of its style.
class Border : public ContentControl {};

/// The base of the application's own views.
class UserControl : public ContentControl {
public:
    UserControl() = default;

protected:
    explicit UserControl(QWidget* widget) : ContentControl(widget) {}
};

} // namespace Platform
