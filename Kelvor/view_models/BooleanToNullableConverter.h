#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// Between a flag and the state of a toggle, which must have a value.
class BooleanToNullableConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
