#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// Chooses a number from `Minimum` (0) to `Maximum` (100) in steps of `StepFrequency` (1). A value that the program
/// sets is kept as it is.
class Slider : public Control {
public:
    Slider();

    static const DependencyProperty<double> ValueProperty;
    double Value() const { return GetValue(ValueProperty); }
    void set_Value(double value) { SetValue(ValueProperty, value); }

    void set_Minimum(double minimum);
    void set_Maximum(double maximum);
    void set_StepFrequency(double step);

private:
    void ShowValue();

    double _minimum = 0, _maximum = 100, _step = 1;
};

} // namespace Platform
