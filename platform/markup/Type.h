#pragma once

#include <compare>
#include <optional>
#include <string>
#include <typeindex>

namespace Platform {

/// The identity of a type, or null.
class Type {
public:
    Type() = default;
    explicit Type(const std::type_info& info) : _index(info) {}

    bool IsNull() const { return !_index; }

    /// With dots between its namespaces, as markup writes it: "Kelvor.Views.MainView".
    std::string FullName() const;

    auto operator<=>(const Type&) const = default;

private:
    std::optional<std::type_index> _index;
};

template <class T>
Type TypeOf()
{
    return Type(typeid(T));
}

/// Stand for the bases that type information gives to structures and enumerations.
struct ValueType {};
struct Enum {};

} // namespace Platform
