#pragma once

#include "platform/core/Errors.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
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

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null if the key is absent.
    const Value* Find(const Key& key) const
    {
        const std::uint32_t position = PositionOf(key);
        return position == none ? nullptr : &_entries[position].second;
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
        const std::uint32_t position = PositionOf(key);
        if (position == none)
            return false;
        _entries.erase(_entries.begin() + position);
        Reindex();
        return true;
    }

    void Clear() { *this = {}; }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::uint32_t none = ~0u;

    /// The slot that holds the key's position, or else the free one where it belongs.
    std::size_t SlotOf(const Key& key) const
    {
        // Pointers hash to themselves; the golden ratio spreads them.
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = (std::uint64_t{Hash()(key)} * 0x9E3779B97F4A7C15u >> 32) & mask;
        while (_slots[slot] != none && !Equal()(_entries[_slots[slot]].first, key))
            slot = (slot + 1) & mask;
        return slot;
    }

    std::uint32_t PositionOf(const Key& key) const { return _slots.empty() ? none : _slots[SlotOf(key)]; }

    void Reindex()
    {
        _slots.assign(std::bit_ceil(2 * _entries.size()), none);
        for (std::uint32_t position = 0; position < _entries.size(); ++position)
            _slots[SlotOf(_entries[position].first)] = position;
    }

    Value& Append(const Key& key, Value value)
    {
        auto& entry = _entries.emplace_back(key, std::move(value));
        if (2 * _entries.size() > _slots.size())
            Reindex();
        else
            _slots[SlotOf(entry.first)] = static_cast<std::uint32_t>(_entries.size() - 1);
        return entry.second;
    }

    std::vector<value_type> _entries;
    /// Positions in `_entries`, at most half full. A study has thousands of these maps, and with a node for each key
    /// opening and closing files spent most of their time waiting for memory.
    std::vector<std::uint32_t> _slots;
};

} // namespace Platform
