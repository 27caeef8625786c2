#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace Platform {

/// Keeps one handler subscribed. The subscriber holds it, so the handler is never called after the subscriber is gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept
    {
        _slot.swap(other._slot);
        return *this;
    }
    ~Subscription()
    {
        if (_slot)
            _slot->active = false;
    }

    void Reset() { *this = Subscription(); }
    explicit operator bool() const { return _slot != nullptr; }

private:
    template <class...>
    friend class Event;

    struct Slot {
        std::atomic<bool> active = true; ///< A running handler outlives its subscription; this stops further calls.
    };

    explicit Subscription(std::shared_ptr<Slot> slot) : _slot(std::move(slot)) {}

    std::shared_ptr<Slot> _slot;
};

/// Subscriptions that end together: `_subscriptions += window.PropertyChanged.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void Clear() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

/// Calls its handlers on the raising thread, in the order in which they subscribed. A handler may subscribe,
/// unsubscribe or destroy the sender while it runs. Subscribing is safe from any thread.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Listening does not change the sender, so a const sender can be subscribed to.
    Subscription Subscribe(Handler handler) const
    {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);

        // A new list each time, so that a raise under way keeps the one it started with.
        auto slots = std::make_shared<Slots>();
        const std::lock_guard lock(_mutex);
        if (_slots) {
            for (const auto& existing : *_slots) {
                if (!existing.expired())
                    slots->push_back(existing);
            }
        }
        slots->push_back(slot);
        _slots = std::move(slots);
        return Subscription(std::move(slot));
    }

    void Raise(Args... args) const
    {
        std::unique_lock lock(_mutex);
        const auto slots = _slots;
        lock.unlock();
        if (!slots)
            return;
        for (const auto& weak : *slots) {
            if (const auto slot = weak.lock(); slot && slot->active)
                slot->handler(args...);
        }
    }

private:
    struct Slot : Subscription::Slot {
        Handler handler;
    };
    using Slots = std::vector<std::weak_ptr<Slot>>;

    mutable std::mutex _mutex;
    mutable std::shared_ptr<const Slots> _slots;
};

/// Carries the name of the property that changed; an empty name means all of them.
/// A handler that needs the sender captures it.
using PropertyChangedEvent = Event<std::string_view>;

} // namespace Platform
