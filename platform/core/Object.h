#pragma once

#include "platform/core/Errors.h"

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Platform {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool IsPointer = std::is_pointer_v<T>;
template <class T>
inline constexpr bool IsPointer<std::shared_ptr<T>> = true;

/// A vector claims to have `==` whatever it holds.
template <class T>
inline constexpr bool HasEquality = std::equality_comparable<T>;
template <class T>
inline constexpr bool HasEquality<std::vector<T>> = HasEquality<T>;

/// A value of any type, or null: what list items, data contexts, converters and the markup pass around.
/// A null pointer and an empty optional are null; an optional with a value is that value.
/// Pointers compare by identity, values with their `==`.
class Object {
public:
    Object() = default;
    Object(std::nullptr_t) {}
    Object(const char* text) : Object(std::string(text)) {}

    template <class T>
    explicit Object(T value)
    {
        if constexpr (IsOptional<T>) {
            if (value)
                *this = Object(std::move(*value));
        } else if constexpr (IsPointer<T>) {
            if (value)
                Store(std::move(value));
        } else {
            Store(std::move(value));
        }
    }

    bool IsNull() const { return !_value.has_value(); }

    /// The value if it is exactly a `T`, else null.
    template <class T>
    const T* GetIf() const
    {
        return std::any_cast<T>(&_value);
    }

    /// The value as a `T`. Null converts to pointers and optionals only; any other mismatch is an `InvalidCastError`.
    template <class T>
    T As() const
    {
        if constexpr (std::same_as<T, Object>) {
            return *this;
        } else if constexpr (IsOptional<T>) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else {
            if (const T* value = GetIf<T>())
                return *value;
            if constexpr (IsPointer<T>) {
                if (IsNull())
                    return nullptr;
            }
            throw InvalidCastError("The value is not of the expected type.");
        }
    }

    bool operator==(const Object& other) const
    {
        return _value.type() == other._value.type() && (IsNull() || _equal(*this, other));
    }

private:
    template <class T>
    void Store(T value)
    {
        _value.emplace<T>(std::move(value));
        _equal = []([[maybe_unused]] const Object& a, [[maybe_unused]] const Object& b) {
            if constexpr (HasEquality<T>)
                return *a.GetIf<T>() == *b.GetIf<T>();
            else
                return false;
        };
    }

    std::any _value;
    bool (*_equal)(const Object&, const Object&) = nullptr;
};

} // namespace Platform
