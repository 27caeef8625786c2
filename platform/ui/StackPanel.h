#pragma once

#include "platform/ui/Panel.h"

namespace Platform {

/// Lines up its children, each at the length that it needs.
class StackPanel : public Panel {
public:
    void set_Orientation(Orientation orientation);
    void set_Spacing(double spacing);

protected:
    void OnVisualChildrenChanged() override;

private:
    Orientation _orientation = Orientation::Vertical;
};

} // namespace Platform
