#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <string>

namespace Platform {

class IXamlType;

/// Tells the loader how to read and write one property.
class IXamlMember {
public:
    virtual ~IXamlMember() = default;

    virtual std::string Name() const = 0;
    virtual std::shared_ptr<IXamlType> Type() const = 0;
    /// What an attachable member can be set on.
    virtual std::shared_ptr<IXamlType> TargetType() const = 0;
    virtual bool IsAttachable() const = 0;
    virtual bool IsDependencyProperty() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual Object GetValue(const Object& instance) const = 0;
    virtual void SetValue(const Object& instance, const Object& value) const = 0;
};

} // namespace Platform
