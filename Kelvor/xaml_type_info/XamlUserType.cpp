/*
 * Implements the parts of a type description that need the provider or more than one step.
 * Members, item and key types are held as names and turned into descriptions by the provider on
 * request, so types may refer to each other through them. Enumeration text is read by
 * `CreateFromString`, which leaves each piece to `ValueOf`.
 */
#include "Kelvor/xaml_type_info/XamlUserType.h"

#include "Kelvor/xaml_type_info/XamlTypeInfoProvider.h"
#include "platform/core/Text.h"

#include <charconv>

using namespace Platform;

namespace Kelvor::Kelvor_XamlTypeInfo {
namespace {

std::optional<int> ParseInteger(std::string_view text)
{
    // `from_chars` takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number that fits: "3x" and a value beyond `int` both give nothing.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

XamlUserType::XamlUserType(XamlTypeInfoProvider& provider, std::string fullName, Type underlyingType,
                           std::shared_ptr<IXamlType> baseType)
    : XamlSystemBaseType(std::move(fullName), underlyingType), _provider(provider), _baseType(std::move(baseType))
{}

std::shared_ptr<IXamlMember> XamlUserType::ContentProperty() const
{
    return _provider.GetMemberByLongName(_contentPropertyName);
}

std::shared_ptr<IXamlMember> XamlUserType::GetMember(const std::string& name) const
{
    const auto found = _memberNames.find(name);
    return found == _memberNames.end() ? nullptr : _provider.GetMemberByLongName(found->second);
}

std::shared_ptr<IXamlType> XamlUserType::ItemType() const
{
    return _provider.GetXamlTypeByName(_itemTypeName);
}

std::shared_ptr<IXamlType> XamlUserType::KeyType() const
{
    return _provider.GetXamlTypeByName(_keyTypeName);
}

void XamlUserType::AddToMap(const Object& instance, const Object& key, const Object& item) const
{
    _dictionaryAdd(instance, key, item);
}

Object XamlUserType::CreateFromString(const std::string& input) const
{
    if (_enumValues.empty())
        throw ArgumentError(input, FullName());
    int result = 0;
    // With Auto 0, Columns 1 and Rows 2, "Columns, rows" gives 1 | 2 = 3.
    for (const auto piece : Split(input, ","))
        result |= ValueOf(Trim(piece));
    return Object(result);
}

int XamlUserType::ValueOf(std::string_view piece) const
{
    // Exact names come first, then numbers, and names in another case last, so that two names that
    // differ only in case stay distinct.
    for (const auto& [name, value] : _enumValues) {
        if (name == piece)
            return value;
    }
    if (const auto number = ParseInteger(piece))
        return *number;
    for (const auto& [name, value] : _enumValues) {
        if (EqualsIgnoringCase(name, piece))
            return value;
    }
    return 0;
}

void XamlUserType::AddMemberName(const std::string& shortName)
{
    // `emplace` reports false for a name already present and leaves the old entry as it was.
    if (!_memberNames.emplace(shortName, FullName() + "." + shortName).second)
        throw ArgumentError("The type has this member already.", shortName);
}

void XamlUserType::AddEnumValue(const std::string& name, int value)
{
    for (const auto& existing : _enumValues) {
        if (existing.first == name)
            throw ArgumentError("The enumeration has this value already.", name);
    }
    _enumValues.emplace_back(name, value);
}

} // namespace Kelvor::Kelvor_XamlTypeInfo
