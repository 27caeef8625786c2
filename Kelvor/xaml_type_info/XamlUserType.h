#pragma once

#include "Kelvor/xaml_type_info/XamlSystemBaseType.h"

#include <functional>
#include <map>
#include <vector>

namespace Kelvor::Kelvor_XamlTypeInfo {

class XamlTypeInfoProvider;

using Activator = std::function<Platform::Object()>;
using AddToCollection = std::function<void(const Platform::Object& instance, const Platform::Object& item)>;
using AddToDictionary =
    std::function<void(const Platform::Object& instance, const Platform::Object& key, const Platform::Object& item)>;

/// The full description of a type. It must not be used after its provider has gone.
class XamlUserType : public XamlSystemBaseType {
public:
    XamlUserType(XamlTypeInfoProvider& provider, std::string fullName, Platform::Type underlyingType,
                 std::shared_ptr<IXamlType> baseType);

    std::shared_ptr<IXamlType> BaseType() const override { return _baseType; }
    std::shared_ptr<Platform::IXamlMember> ContentProperty() const override;
    std::shared_ptr<Platform::IXamlMember> GetMember(const std::string& name) const override;
    bool IsArray() const override { return _isArray; }
    bool IsCollection() const override { return bool(_collectionAdd); }
    bool IsConstructible() const override { return bool(_activator); }
    bool IsDictionary() const override { return bool(_dictionaryAdd); }
    bool IsMarkupExtension() const override { return _isMarkupExtension; }
    bool IsBindable() const override { return _isBindable; }
    /// Described only because a member has this type.
    bool IsReturnTypeStub() const override { return _isReturnTypeStub; }
    /// One of the application's own types, not a library's.
    bool IsLocalType() const override { return _isLocalType; }
    std::shared_ptr<IXamlType> ItemType() const override;
    std::shared_ptr<IXamlType> KeyType() const override;
    Object ActivateInstance() const override { return _activator(); }
    void AddToMap(const Object& instance, const Object& key, const Object& item) const override;
    void AddToVector(const Object& instance, const Object& item) const override { _collectionAdd(instance, item); }
    /// Nothing is left to do: bindable properties are statics, ready before `main` begins.
    void RunInitializer() const override {}
    /// Combines the comma-separated value names and numbers bit by bit; a word that names no value counts as 0.
    Object CreateFromString(const std::string& input) const override;

    void set_Activator(Activator activator) { _activator = std::move(activator); }
    void set_CollectionAdd(AddToCollection add) { _collectionAdd = std::move(add); }
    void set_DictionaryAdd(AddToDictionary add) { _dictionaryAdd = std::move(add); }
    void SetContentPropertyName(std::string longName) { _contentPropertyName = std::move(longName); }
    void SetIsArray() { _isArray = true; }
    void SetIsMarkupExtension() { _isMarkupExtension = true; }
    void SetIsBindable() { _isBindable = true; }
    void SetIsReturnTypeStub() { _isReturnTypeStub = true; }
    void SetIsLocalType() { _isLocalType = true; }
    void SetItemTypeName(std::string fullName) { _itemTypeName = std::move(fullName); }
    void SetKeyTypeName(std::string fullName) { _keyTypeName = std::move(fullName); }

    /// For both, a name that was added before is an `ArgumentError`.
    void AddMemberName(const std::string& shortName);
    void AddEnumValue(const std::string& name, int value);

private:
    int ValueOf(std::string_view piece) const;

    XamlTypeInfoProvider& _provider;
    std::shared_ptr<IXamlType> _baseType;
    bool _isArray = false;
    bool _isMarkupExtension = false;
    bool _isBindable = false;
    bool _isReturnTypeStub = false;
    bool _isLocalType = false;
    std::string _contentPropertyName;
    std::string _itemTypeName;
    std::string _keyTypeName;
    std::map<std::string, std::string> _memberNames; ///< long names by short name
    std::vector<std::pair<std::string, int>> _enumValues;
    Activator _activator;
    AddToCollection _collectionAdd;
    AddToDictionary _dictionaryAdd;
};

} // namespace Kelvor::Kelvor_XamlTypeInfo
