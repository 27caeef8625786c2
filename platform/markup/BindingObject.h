#pragma once

#include "platform/markup/Binding.h"
#include "platform/markup/BindingsTracking.h"
#include "platform/markup/Component.h"
#include "platform/markup/IBindings.h"

#include <cstdint>
#include <span>

namespace Platform {

/// The bindings of one view, or of one instance of an item template: all that the generated classes have in common.
/// UI thread only.
class BindingObject : public IComponentConnector, public IBindings, public std::enable_shared_from_this<BindingObject> {
public:
    /// An update's phase is one of these two, or bit p for phase p of filling a container.
    static constexpr std::int32_t NOT_PHASED = INT32_MIN;
    static constexpr std::int32_t DATA_CHANGED = 1 << 30;

    /// Bindings that are all one-time need no tracking.
    explicit BindingObject(std::unique_ptr<BindingsTracking> tracking = nullptr);

    void Initialize() override;
    void Update() override;
    void StopTracking() override;

    /// Until then, nothing is written back.
    bool IsInitialized() const { return _initialized; }

    void SetConverterLookupRoot(const Component& view) { _converterLookupRoot = view.Resources(); }

    /// From the view's resources, else the application's. A `LookupError` if neither has the key, and an
    /// `InvalidCastError` if the entry is no converter.
    std::shared_ptr<IValueConverter> LookupConverter(std::string_view key);

protected:
    const PathObject& DataRoot() const { return _dataRoot; }

    /// Commits what is being typed to the present root, and lets go of it. The targets keep their values.
    void SetDataRoot(PathObject root);

    /// Writes the targets for which this phase counts, and moves the listeners to the objects now on the paths.
    void Update_(std::int32_t phase);

    void AddBinding(std::span<const StepAccess> path, const std::shared_ptr<DependencyObject>& target,
                    const BindingAccess& access);

    bool _initialized = false;

private:
    void UpdateStep(PathStep& step, std::int32_t phase);
    void UpdateObjectOf(PathStep& step, std::int32_t phase);
    PathObject PresentObjectOf(const PathStep& step) const;
    void CommitEditsUnder(PathStep& step);
    void Release(PathStep& step);

    PathObject _dataRoot;
    std::weak_ptr<ResourceDictionary> _converterLookupRoot;
    std::shared_ptr<ResourceDictionary> _localResources;
    std::unique_ptr<BindingsTracking> _bindingsTracking;
    PathStep _root;
    std::list<Binding> _bindings;

protected:
    Subscriptions _subscriptions;
};

} // namespace Platform
