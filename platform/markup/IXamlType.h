#pragma once

#include "platform/markup/IXamlMember.h"
#include "platform/markup/Type.h"

namespace Platform {

/// Tells the loader how to create a type that it does not know itself, and which members the type has.
class IXamlType {
public:
    virtual ~IXamlType() = default;

    virtual std::string FullName() const = 0;
    virtual Type UnderlyingType() const = 0;
    virtual std::shared_ptr<IXamlType> BaseType() const = 0;
    virtual std::shared_ptr<IXamlMember> ContentProperty() const = 0;
    /// One of the type's own members, or null; those of its bases are not searched.
    virtual std::shared_ptr<IXamlMember> GetMember(const std::string& name) const = 0;
    virtual bool IsArray() const = 0;
    virtual bool IsCollection() const = 0;
    virtual bool IsConstructible() const = 0;
    virtual bool IsDictionary() const = 0;
    virtual bool IsMarkupExtension() const = 0;
    virtual bool IsBindable() const = 0;
    virtual std::shared_ptr<IXamlType> ItemType() const = 0;
    virtual std::shared_ptr<IXamlType> KeyType() const = 0;
    /// A new object, boxed by `BoxInstance`.
    virtual Object ActivateInstance() const = 0;
    virtual void AddToMap(const Object& instance, const Object& key, const Object& item) const = 0;
    virtual void AddToVector(const Object& instance, const Object& item) const = 0;
    virtual void RunInitializer() const = 0;
    /// The 32-bit number that a text means for an enumeration.
    virtual Object CreateFromString(const std::string& input) const = 0;
};

} // namespace Platform
