/*
 * Answers the markup loader's questions about one property from values given at construction and
 * through the setters below. Types are kept as names and looked up through the provider at each
 * call, while reads and writes go to the stored functions, which receive the instance as an
 * argument.
 */
#pragma once

#include "Kelvor/xaml_type_info/XamlTypeInfoProvider.h"

#include <functional>

namespace Kelvor::Kelvor_XamlTypeInfo {

using Getter = std::function<Platform::Object(const Platform::Object& instance)>;
using Setter = std::function<void(const Platform::Object& instance, const Platform::Object& value)>;

/// The description of one property. It must not be used after its provider has gone.
class XamlMember : public Platform::IXamlMember {
public:
    XamlMember(XamlTypeInfoProvider& provider, std::string name, std::string typeName)
        : _provider(provider), _name(std::move(name)), _typeName(std::move(typeName))
    {}

    std::string Name() const override { return _name; }
    // Looking the type up only now keeps the making of a member from describing its value type as
    // well.
    std::shared_ptr<Platform::IXamlType> Type() const override { return _provider.GetXamlTypeByName(_typeName); }
    // Null as long as no target type name is set, because the provider answers an empty name with
    // null.
    std::shared_ptr<Platform::IXamlType> TargetType() const override
    {
        return _provider.GetXamlTypeByName(_targetTypeName);
    }
    bool IsAttachable() const override { return _isAttachable; }
    bool IsDependencyProperty() const override { return _isDependencyProperty; }
    bool IsReadOnly() const override { return _isReadOnly; }

    Platform::Object GetValue(const Platform::Object& instance) const override
    {
        if (!_getter)
            throw Platform::InvalidOperationError("GetValue");
        return _getter(instance);
    }

    void SetValue(const Platform::Object& instance, const Platform::Object& value) const override
    {
        // A null setter pointer from the table becomes an empty function here; calling that would
        // throw `bad_function_call` instead.
        if (!_setter)
            throw Platform::InvalidOperationError("SetValue");
        _setter(instance, value);
    }

    void set_Getter(Getter getter) { _getter = std::move(getter); }
    void set_Setter(Setter setter) { _setter = std::move(setter); }
    void SetTargetTypeName(std::string fullName) { _targetTypeName = std::move(fullName); }
    void SetIsAttachable() { _isAttachable = true; }
    void SetIsDependencyProperty() { _isDependencyProperty = true; }
    // Only reported to the loader. `SetValue` looks at the setter alone, so the two must be set in
    // agreement.
    void SetIsReadOnly() { _isReadOnly = true; }

private:
    XamlTypeInfoProvider& _provider;
    std::string _name;
    bool _isAttachable = false;
    bool _isDependencyProperty = false;
    bool _isReadOnly = false;
    std::string _typeName;
    std::string _targetTypeName;
    Getter _getter;
    Setter _setter;
};

} // namespace Kelvor::Kelvor_XamlTypeInfo
