/*
 * Maps a range of numbers onto a `QSlider`, which knows only integers. Moves by the user set the
 * property, and changes by the program move the handle through `ShowValue`.
 */
#include "platform/ui/Slider.h"

#include <QSlider>

#include <algorithm>
#include <cmath>

namespace Platform {

const DependencyProperty<double> Slider::ValueProperty("Value", 0, &Slider::ShowValue);

// The widget counts steps from the minimum.
Slider::Slider() : Control(new QSlider(Qt::Horizontal))
{
    auto& slider = static_cast<QSlider&>(Widget());
    slider.setFocusPolicy(Qt::TabFocus);
    // The last step may overshoot: from 0 to 10 in steps of 4 there are 3 steps, and 12 is cut to
    // 10.
    QObject::connect(&slider, &QSlider::valueChanged,
                     Callback([this, &slider] { set_Value(std::min(_maximum, _minimum + slider.value() * _step)); }));
    ShowValue();
}

void Slider::set_Minimum(double minimum)
{
    _minimum = minimum;
    ShowValue();
}

void Slider::set_Maximum(double maximum)
{
    _maximum = maximum;
    ShowValue();
}

void Slider::set_StepFrequency(double step)
{
    // Written as a negation so that NaN is refused too.
    if (!(step > 0))
        throw ArgumentError("A slider's step must be above 0.", "step");
    _step = step;
    ShowValue();
}

void Slider::ShowValue()
{
    auto& slider = static_cast<QSlider&>(Widget());
    // Without this, showing 2.4 at step 2 would set the value to 2.
    const QSignalBlocker quiet(slider);
    const double steps = std::ceil(std::max(0.0, _maximum - _minimum) / _step);
    slider.setRange(0, qRound(steps));
    slider.setPageStep(std::max(1, slider.maximum() / 10));
    slider.setValue(qRound(std::fmin(std::fmax((Value() - _minimum) / _step, 0), steps)));
}

} // namespace Platform
