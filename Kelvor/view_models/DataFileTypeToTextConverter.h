#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// Between a sample type and its name. What is not one of the names means `Unknown`. Null stays null.
class DataFileTypeToTextConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
    Object ToSource(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
