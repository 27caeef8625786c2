#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// Turns while it is active, and shows nothing otherwise.
class ProgressRing : public Control {
public:
    ProgressRing();

    bool IsActive() const { return _timer != 0; }
    void set_IsActive(bool isActive);

protected:
    bool OnWidgetEvent(QEvent& event) override;

private:
    void Paint();

    int _timer = 0;
    int _degrees = 0;
};

} // namespace Platform
