/*
 * Answers lookups of types and members in steps: the cache, then a row of the tables, then, for
 * types only, the other providers. The tables are loaded by the first search that needs them, and
 * the descriptions refer back to this object for their members and value types. Describing a type
 * first describes its base by the same path, so a whole chain is cached in one go, base first.
 */
#include "Kelvor/xaml_type_info/XamlTypeInfoProvider.h"

#include "Kelvor/xaml_type_info/XamlMember.h"
#include "Kelvor/xaml_type_info/XamlUserType.h"
#include "platform/markup/XamlMetaDataProvider.h"

#include <algorithm>

using namespace Platform;

namespace Kelvor::Kelvor_XamlTypeInfo {

std::shared_ptr<IXamlType> XamlTypeInfoProvider::GetXamlTypeByName(const std::string& typeName)
{
    if (typeName.empty())
        return nullptr;
    if (const auto cached = _xamlTypeCacheByName.find(typeName); cached != _xamlTypeCacheByName.end())
        return cached->second;
    return DescribeAndCache(LookupTypeIndexByName(typeName), typeName);
}

std::shared_ptr<IXamlType> XamlTypeInfoProvider::GetXamlTypeByType(Type type)
{
    if (type.IsNull())
        throw ArgumentNullError("type");
    if (const auto cached = _xamlTypeCacheByType.find(type); cached != _xamlTypeCacheByType.end())
        return cached->second;
    return DescribeAndCache(LookupTypeIndexByType(type), type);
}

std::shared_ptr<IXamlMember> XamlTypeInfoProvider::GetMemberByLongName(const std::string& longMemberName)
{
    if (const auto cached = _xamlMembers.find(longMemberName); cached != _xamlMembers.end())
        return cached->second;
    auto member = CreateXamlMember(longMemberName);
    // A miss is not kept, so an unknown name is searched for again each time.
    if (member)
        _xamlMembers.emplace(longMemberName, member);
    return member;
}

std::vector<std::shared_ptr<IXamlMetadataProvider>>& XamlTypeInfoProvider::OtherProviders()
{
    if (_otherProviders.empty())
        _otherProviders.push_back(std::make_shared<XamlMetaDataProvider>());
    return _otherProviders;
}

void XamlTypeInfoProvider::InitTypeTables()
{
    if (!_typeTable.empty())
        return;
    _typeTable = MakeTypeTable();
    _memberTable = MakeMemberTable();
}

template <class Key>
int XamlTypeInfoProvider::LookupTypeIndex(Key TypeRow::*column, const Key& key)
{
    InitTypeTables();
    const auto row = std::ranges::find(_typeTable, key, column);
    return row == _typeTable.end() ? -1 : int(row - _typeTable.begin());
}

int XamlTypeInfoProvider::LookupTypeIndexByName(const std::string& typeName)
{
    return LookupTypeIndex(&TypeRow::fullName, typeName);
}

int XamlTypeInfoProvider::LookupTypeIndexByType(Type type)
{
    return LookupTypeIndex(&TypeRow::type, type);
}

// Only for a type that has a row. For another, the index -1 becomes a huge unsigned number and
// `at` throws `out_of_range`.
const std::string& XamlTypeInfoProvider::FullNameOf(Type tableType)
{
    return _typeTable.at(LookupTypeIndexByType(tableType)).fullName;
}

template <class Key>
std::shared_ptr<IXamlType> XamlTypeInfoProvider::CheckOtherMetadataProviders(const Key& key)
{
    XamlType remembered;
    // The first constructible answer wins at once; if there is none, the last answer that was not
    // null is returned.
    for (const auto& provider : OtherProviders()) {
        if (auto answer = provider->GetXamlType(key)) {
            if (answer->IsConstructible())
                return answer;
            remembered = std::move(answer);
        }
    }
    return remembered;
}

template <class Key>
std::shared_ptr<IXamlType> XamlTypeInfoProvider::DescribeAndCache(int typeIndex, const Key& key)
{
    XamlType type = CreateXamlType(typeIndex);
    const auto* userType = dynamic_cast<const XamlUserType*>(type.get());
    // The cast is needed because a plain XamlSystemBaseType throws on `IsReturnTypeStub`. It also
    // means that a platform type keeps its bare description and no other provider is asked.
    if (!type || (userType && userType->IsReturnTypeStub() && !userType->IsLocalType())) {
        const XamlType other = CheckOtherMetadataProviders(key);
        // A stub gives way only to a constructible description; where the tables have nothing,
        // whatever was found is taken.
        if (other && (!type || other->IsConstructible()))
            type = other;
    }
    if (type) {
        // Filed under its own name and type, so that a lookup by either finds the same object.
        // `emplace` leaves an earlier entry in place.
        _xamlTypeCacheByName.emplace(type->FullName(), type);
        _xamlTypeCacheByType.emplace(type->UnderlyingType(), type);
    }
    return type;
}

std::shared_ptr<IXamlType> XamlTypeInfoProvider::CreateXamlType(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= std::ssize(_typeTable))
        return nullptr;
    const TypeRow& row = _typeTable[typeIndex];
    if (row.baseName.empty())
        return std::make_shared<XamlSystemBaseType>(row.fullName, row.type);

    // This recursion ends at a row without a base name or at a name that nobody knows. The type
    // itself is cached only later, so base names must never form a circle.
    const auto type = std::make_shared<XamlUserType>(*this, row.fullName, row.type, GetXamlTypeByName(row.baseName));
    type->set_Activator(row.activator);
    // Only members of exactly this owner are added; those of a base stay with the base's
    // description.
    for (const MemberRow& member : _memberTable) {
        if (member.owner == row.type)
            type->AddMemberName(member.name);
    }
    for (const auto& [name, value] : row.enumValues)
        type->AddEnumValue(name, value);
    if (row.flags & TypeRow::ReturnTypeStub)
        type->SetIsReturnTypeStub();
    if (row.flags & TypeRow::Local)
        type->SetIsLocalType();
    return type;
}

std::shared_ptr<IXamlMember> XamlTypeInfoProvider::CreateXamlMember(const std::string& longMemberName)
{
    InitTypeTables();
    const auto row = std::ranges::find(_memberTable, longMemberName, [this](const MemberRow& member) {
        return FullNameOf(member.owner) + "." + member.name;
    });
    if (row == _memberTable.end())
        return nullptr;
    // Members need an owner described by XamlUserType; a row without a base name cannot have them.
    if (!std::dynamic_pointer_cast<XamlUserType>(GetXamlTypeByType(row->owner)))
        throw InvalidCastError(FullNameOf(row->owner) + " is not described with members.");

    const auto member = std::make_shared<XamlMember>(*this, row->name, FullNameOf(row->type));
    member->set_Getter(row->getter);
    member->set_Setter(row->setter);
    if (!row->setter)
        member->SetIsReadOnly();
    if (row->isDependencyProperty)
        member->SetIsDependencyProperty();
    return member;
}

} // namespace Kelvor::Kelvor_XamlTypeInfo
