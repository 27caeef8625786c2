#include "platform/ui/Layout.h"

#include "platform/core/Errors.h"

#include <cmath>

namespace Platform {

GridLength::GridLength(double value, Platform::GridUnitType type)
    : _value(type == GridUnitType::Auto ? 1 : value), _type(type)
{
    if (!std::isfinite(value) || value < 0)
        throw ArgumentError("A grid length must be a finite number that is not negative.", "value");
}

} // namespace Platform
