#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace Platform {

/// A set that iterates in insertion order and looks up in constant time. Erasing is linear.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class OrderedSet {
public:
    using value_type = T;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items)
    {
        for (const T& item : items)
            Add(item);
    }

    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool empty() const { return _items.empty(); }
    std::size_t size() const { return _items.size(); }

    bool Contains(const T& item) const { return _members.contains(item); }

    /// False if the item was already a member.
    bool Add(const T& item)
    {
        const bool isNew = _members.insert(item).second;
        if (isNew)
            _items.push_back(item);
        return isNew;
    }

    bool Erase(T item)
    {
        if (_members.erase(item) == 0)
            return false;
        std::erase_if(_items, [&](const T& member) { return Equal()(member, item); });
        return true;
    }

    /// Erases every item that `shouldGo`, in one pass.
    template <class Predicate>
    void EraseIf(Predicate shouldGo)
    {
        std::erase_if(_items, [&](const T& item) { return shouldGo(item) && _members.erase(item) != 0; });
    }

    void Clear() { *this = {}; }

    bool operator==(const OrderedSet& other) const { return _items == other._items; }

private:
    std::vector<T> _items;
    std::unordered_set<T, Hash, Equal> _members;
};

} // namespace Platform
