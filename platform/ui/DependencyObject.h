#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <any>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Platform {

class DependencyObject;

/// A bindable property. Its owner declares it as a static member named after it, which is how bindings find it:
///
///     static const DependencyProperty<double> chromPanelWidthProperty;
///     double chromPanelWidth() const { return GetValue(chromPanelWidthProperty); }
///     void set_chromPanelWidth(double value) { SetValue(chromPanelWidthProperty, value); }
template <class T>
class DependencyProperty {
public:
    using Value = T;

    explicit DependencyProperty(std::string_view name, T defaultValue = T())
        : _name(name), _defaultValue(std::move(defaultValue))
    {}

    /// `changed` runs on the owner after each change, before any registered callback.
    template <class Owner>
    DependencyProperty(std::string_view name, T defaultValue, void (Owner::*changed)())
        : _name(name), _defaultValue(std::move(defaultValue)),
          _changed([changed](DependencyObject& owner) { (static_cast<Owner&>(owner).*changed)(); })
    {}

    DependencyProperty(const DependencyProperty&) = delete;
    DependencyProperty& operator=(const DependencyProperty&) = delete;

    std::string_view Name() const { return _name; }

private:
    friend class DependencyObject;

    std::string_view _name;
    T _defaultValue;
    std::function<void(DependencyObject&)> _changed;
};

/// An object whose state lives in bindable properties. UI thread only.
class DependencyObject {
public:
    DependencyObject() = default;
    DependencyObject(const DependencyObject&) = delete;
    DependencyObject& operator=(const DependencyObject&) = delete;
    virtual ~DependencyObject() = default;

    template <class T>
    T GetValue(const DependencyProperty<T>& property) const
    {
        const auto found = _slots.find(&property);
        const T* value = found == _slots.end() ? nullptr : std::any_cast<T>(&found->second.value);
        return value ? *value : property._defaultValue;
    }

    /// Stores the value and runs the callbacks, unless it equals the present one. That ends every echo of a two-way
    /// binding, so NaN counts as equal to NaN here.
    template <class T>
    void SetValue(const DependencyProperty<T>& property, typename DependencyProperty<T>::Value value)
    {
        // Held until the callbacks have run: they may still be using the old object.
        const T previous = GetValue(property);
        if (previous == value || (previous != previous && value != value))
            return;
        Slot& slot = _slots[&property];
        slot.value.emplace<T>(std::move(value));
        if (property._changed)
            property._changed(*this);
        slot.changed.Raise();
    }

    template <class T>
    Subscription RegisterPropertyChangedCallback(const DependencyProperty<T>& property, std::function<void()> callback)
    {
        return _slots[&property].changed.Subscribe(std::move(callback));
    }

private:
    struct Slot {
        std::any value; ///< empty while the property has its default
        Event<> changed;
    };

    std::unordered_map<const void*, Slot> _slots;
};

} // namespace Platform
