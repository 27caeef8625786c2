#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// A new observable list of the targets' names. Null is an `ArgumentError`.
class IntegrationTargetsToCompoundNamesConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
