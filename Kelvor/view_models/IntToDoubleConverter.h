#pragma once

#include "Kelvor/view_models/SimpleConverter.h"

namespace Kelvor::Views {

/// An integer as a double. The way back rounds, halves to the even neighbour, and still gives a double.
class IntToDoubleConverter : public ViewModels::SimpleConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::Views
