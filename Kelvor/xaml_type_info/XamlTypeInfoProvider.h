#pragma once

#include "Kelvor/xaml_type_info/TypeTables.h"
#include "platform/markup/IXamlMetadataProvider.h"

#include <map>

namespace Kelvor::Kelvor_XamlTypeInfo {

/// Describes Kelvor's types to the markup loader, from the two tables of TypeTables.cpp. Each description is made on
/// first demand and then kept. The answer for an unknown name or type is null. UI thread only.
class XamlTypeInfoProvider {
public:
    using XamlType = std::shared_ptr<Platform::IXamlType>;

    XamlTypeInfoProvider() = default;
    XamlTypeInfoProvider(const XamlTypeInfoProvider&) = delete;
    XamlTypeInfoProvider& operator=(const XamlTypeInfoProvider&) = delete;

    XamlType GetXamlTypeByName(const std::string& typeName);

    /// A null type is an `ArgumentError`.
    XamlType GetXamlTypeByType(Platform::Type type);

    /// By the owner's full name, a dot and the member's name.
    std::shared_ptr<Platform::IXamlMember> GetMemberByLongName(const std::string& longMemberName);

    /// Asked for what the tables lack, and for a library's type that the tables only mention.
    std::vector<std::shared_ptr<Platform::IXamlMetadataProvider>>& OtherProviders();

private:
    void InitTypeTables();
    int LookupTypeIndexByName(const std::string& typeName);
    int LookupTypeIndexByType(Platform::Type type);
    const std::string& FullNameOf(Platform::Type tableType);
    XamlType CreateXamlType(int typeIndex);
    std::shared_ptr<Platform::IXamlMember> CreateXamlMember(const std::string& longMemberName);

    // A key is a full name or a type.
    template <class Key>
    int LookupTypeIndex(Key TypeRow::*column, const Key& key);
    template <class Key>
    XamlType CheckOtherMetadataProviders(const Key& key);
    template <class Key>
    XamlType DescribeAndCache(int typeIndex, const Key& key);

    std::map<std::string, XamlType> _xamlTypeCacheByName;
    std::map<Platform::Type, XamlType> _xamlTypeCacheByType;
    std::map<std::string, std::shared_ptr<Platform::IXamlMember>> _xamlMembers;
    std::vector<TypeRow> _typeTable;
    std::vector<MemberRow> _memberTable;
    std::vector<std::shared_ptr<Platform::IXamlMetadataProvider>> _otherProviders;
};

} // namespace Kelvor::Kelvor_XamlTypeInfo
