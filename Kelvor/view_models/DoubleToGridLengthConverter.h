#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// Between a number and that many pixels. A number that is negative or not finite is an `ArgumentError`.
class DoubleToGridLengthConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
