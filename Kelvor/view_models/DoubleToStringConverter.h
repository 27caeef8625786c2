#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// Between a number and its text in the current culture. Null gives 0, and text that is no number NaN, which no
/// binding stores.
class DoubleToStringConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
