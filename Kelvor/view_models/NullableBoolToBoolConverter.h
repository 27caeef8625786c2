#pragma once

#include "Kelvor/view_models/SimpleConverter.h"

namespace Kelvor::Views {

/// Anything but true is false. On the way back, null stays null.
class NullableBoolToBoolConverter : public ViewModels::SimpleConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::Views
