#pragma once

#include "Kelvor/view_models/SimpleConverter.h"

namespace Kelvor::ViewModels {

/// A converter that views declare as a resource.
class ResourceConverter : public SimpleConverter {
public:
    /// Negates a Boolean value; converters of other values ignore it.
    bool IsInverse() const { return _isInverse; }
    void set_IsInverse(bool value) { _isInverse = value; }

private:
    bool _isInverse = false;
};

} // namespace Kelvor::ViewModels
