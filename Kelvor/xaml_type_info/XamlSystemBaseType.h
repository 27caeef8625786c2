/*
 * Serves both as the finished description of a type whose table row has no base name and as the
 * base class of XamlUserType, which overrides the refusing methods with real answers. Name and
 * type are fixed at construction, and the provider files a description under both.
 */
#pragma once

#include "platform/markup/IXamlType.h"

namespace Kelvor::Kelvor_XamlTypeInfo {

/// Only names a type that the platform knows by itself. Every other question is a `NotImplementedError`.
class XamlSystemBaseType : public Platform::IXamlType {
public:
    using Object = Platform::Object;

    XamlSystemBaseType(std::string fullName, Platform::Type underlyingType)
        : _fullName(std::move(fullName)), _underlyingType(underlyingType)
    {}

    std::string FullName() const override { return _fullName; }
    Platform::Type UnderlyingType() const override { return _underlyingType; }

    std::shared_ptr<IXamlType> BaseType() const override { Refuse(); }
    std::shared_ptr<Platform::IXamlMember> ContentProperty() const override { Refuse(); }
    std::shared_ptr<Platform::IXamlMember> GetMember(const std::string&) const override { Refuse(); }
    bool IsArray() const override { Refuse(); }
    bool IsCollection() const override { Refuse(); }
    bool IsConstructible() const override { Refuse(); }
    bool IsDictionary() const override { Refuse(); }
    bool IsMarkupExtension() const override { Refuse(); }
    bool IsBindable() const override { Refuse(); }
    // Not part of IXamlType. The provider casts to XamlUserType before it asks, because on a plain
    // object of this class the call throws.
    virtual bool IsReturnTypeStub() const { Refuse(); }
    virtual bool IsLocalType() const { Refuse(); }
    std::shared_ptr<IXamlType> ItemType() const override { Refuse(); }
    std::shared_ptr<IXamlType> KeyType() const override { Refuse(); }
    Object ActivateInstance() const override { Refuse(); }
    void AddToMap(const Object&, const Object&, const Object&) const override { Refuse(); }
    void AddToVector(const Object&, const Object&) const override { Refuse(); }
    void RunInitializer() const override { Refuse(); }
    Object CreateFromString(const std::string&) const override { Refuse(); }

private:
    // `[[noreturn]]` lets the methods above that have a return type end without a `return` and
    // without a compiler warning.
    [[noreturn]] static void Refuse() { throw Platform::NotImplementedError(); }

    std::string _fullName;
    Platform::Type _underlyingType;
};

} // namespace Kelvor::Kelvor_XamlTypeInfo
