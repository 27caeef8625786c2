#pragma once

#include "platform/core/Errors.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

/// A map that iterates in insertion order and looks up in constant time. Erasing is linear.
/// As with a vector, inserting or erasing ends the life of references to its entries.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    const value_type& front() const { return _entries.front(); }

    bool Contains(const Key& key) const { return _positions.contains(key); }

    /// Null if the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// An absent key is a `LookupError`.
    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw LookupError("The given key was not present.");
    }

    /// The key's value, appended with its default value first if the key is new.
    Value& operator[](const Key& key)
    {
        if (Value* value = Find(key))
            return *value;
        return Append(key, Value());
    }

    /// A key that is already present is an `ArgumentError`.
    Value& Add(const Key& key, Value value)
    {
        if (Contains(key))
            throw ArgumentError("An item with the same key has already been added.");
        return Append(key, std::move(value));
    }

    bool Erase(const Key& key)
    {
        const auto found = _positions.find(key);
        if (found == _positions.end())
            return false;
        const std::size_t position = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + position);
        for (auto& entry : _positions)
            entry.second -= entry.second > position;
        return true;
    }

    void Clear() { *this = {}; }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    Value& Append(const Key& key, Value value)
    {
        auto& entry = _entries.emplace_back(key, std::move(value));
        _positions.emplace(entry.first, _entries.size() - 1);
        return entry.second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<Key, std::size_t, Hash, Equal> _positions;
};

} // namespace Platform
