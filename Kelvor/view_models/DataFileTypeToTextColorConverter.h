#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// The brush in which a sample type is written. Null stays null.
class DataFileTypeToTextColorConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
