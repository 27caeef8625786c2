#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// Visible for the sample types that have a level: standards and QCs. Null stays null.
class DataFileTypeToLevelVisibilityConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
