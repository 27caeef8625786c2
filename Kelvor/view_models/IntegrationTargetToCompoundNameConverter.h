#pragma once

#include "Kelvor/view_models/ResourceConverter.h"

namespace Kelvor::ViewModels {

/// A target's name. Null stays null.
class IntegrationTargetToCompoundNameConverter : public ResourceConverter {
    Object ToControl(const Object& value) const override;
};

} // namespace Kelvor::ViewModels
