#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Platform {

/// What has just happened to a list.
struct CollectionChange {
    enum class Action { Add, Remove, Replace, Reset };

    Action action;
    std::size_t index = 0; ///< of the one item concerned; not used by `Reset`
};

/// An observable list as an item control sees it, whatever the type of its items.
class IObservableList {
public:
    virtual ~IObservableList() = default;

    virtual std::size_t size() const = 0;
    virtual Object ItemAt(std::size_t index) const = 0;

    Event<const CollectionChange&> CollectionChanged;
    PropertyChangedEvent PropertyChanged; ///< "Count"
};

/// A list that announces each change after making it. An index outside the list is a `LookupError`.
template <class T>
class ObservableList : public IObservableList {
public:
    using value_type = T;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> items) : _items(std::move(items)) {}

    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    bool empty() const { return _items.empty(); }
    std::size_t size() const override { return _items.size(); }
    const T& operator[](std::size_t index) const { return _items[Checked(index)]; }
    Object ItemAt(std::size_t index) const override { return Object((*this)[index]); }

    void Add(T item)
    {
        _items.push_back(std::move(item));
        AnnounceNewCount({CollectionChange::Action::Add, _items.size() - 1});
    }

    void Set(std::size_t index, T item)
    {
        _items[Checked(index)] = std::move(item);
        CollectionChanged.Raise({CollectionChange::Action::Replace, index});
    }

    void RemoveAt(std::size_t index)
    {
        [[maybe_unused]] const T aliveUntilAnnounced = std::move(_items[Checked(index)]);
        _items.erase(_items.begin() + index);
        AnnounceNewCount({CollectionChange::Action::Remove, index});
    }

    /// Removes the first equal item; false if there is none.
    bool Remove(const T& item)
    {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end())
            return false;
        RemoveAt(found - _items.begin());
        return true;
    }

    virtual void ClearItems()
    {
        _items.clear();
        AnnounceNewCount({CollectionChange::Action::Reset});
    }

private:
    std::size_t Checked(std::size_t index) const
    {
        if (index >= _items.size())
            throw LookupError("The index lies outside the list.");
        return index;
    }

    void AnnounceNewCount(const CollectionChange& change)
    {
        PropertyChanged.Raise("Count");
        CollectionChanged.Raise(change);
    }

    std::vector<T> _items;
};

} // namespace Platform
