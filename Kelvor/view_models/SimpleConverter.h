#pragma once

#include "platform/markup/IValueConverter.h"

namespace Kelvor::ViewModels {

/// A converter that looks at the value alone. A value of a type that it does not expect is an `InvalidCastError`.
class SimpleConverter : public Platform::IValueConverter {
public:
    using Object = Platform::Object;

    Object Convert(const Object& value, Platform::Type, const Object&, const std::string&) const final
    {
        return ToControl(value);
    }

    Object ConvertBack(const Object& value, Platform::Type, const Object&, const std::string&) const final
    {
        return ToSource(value);
    }

private:
    virtual Object ToControl(const Object& value) const = 0;

    /// Null, for a converter that serves one-way bindings only.
    virtual Object ToSource(const Object&) const { return nullptr; }
};

} // namespace Kelvor::ViewModels
