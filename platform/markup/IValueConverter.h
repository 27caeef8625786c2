#pragma once

#include "platform/core/Object.h"
#include "platform/markup/Type.h"

#include <string>

namespace Platform {

/// Stands between a binding's source and its target.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    /// From the source's value to the control's.
    virtual Object Convert(const Object& value, Type targetType, const Object& parameter,
                           const std::string& language) const = 0;

    /// From the control's value to the source's.
    virtual Object ConvertBack(const Object& value, Type targetType, const Object& parameter,
                               const std::string& language) const = 0;
};

} // namespace Platform
