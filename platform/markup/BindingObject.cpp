/*
 * Keeps the paths of all bindings as one tree of steps and brings the targets up to date by
 * walking it from the root. Where a step's object has been replaced, pending edits go to the old
 * object, the listeners move to the new one, and the walk goes on below. A change reported by the
 * tracking starts the same walk at its own step. Listeners may drop the last reference to this
 * object, so it must be owned by a shared pointer, and the entry points hold one while they work.
 */
#include "platform/markup/BindingObject.h"

#include "platform/markup/Application.h"
#include "platform/markup/Instance.h"

#include <algorithm>

namespace Platform {
namespace {

bool CountsFor(BindingMode mode, std::int32_t phase)
{
    // One-time bindings count in an unphased update and in phase 0, whose bit is 1. The others
    // also count when data has changed. A later phase alone, such as phase 2 with bit 4, matches
    // neither mask.
    constexpr std::int32_t firstFill = BindingObject::NOT_PHASED | 1;
    return phase & (mode == BindingMode::OneTime ? firstFill : firstFill | BindingObject::DATA_CHANGED);
}

PathStep& ChildOf(PathStep& parent, const StepAccess& access)
{
    const auto found = std::ranges::find(parent.children, access.name, [](auto& child) { return child.access.name; });
    PathStep& child = found != parent.children.end() ? *found : parent.children.emplace_back();
    child.parent = &parent;
    // A step first added as the end of a path may lack the means to go further. A longer path
    // through the same name brings it.
    if (!child.access.follow)
        child.access = access;
    return child;
}

void ForgetObjects(PathStep& step)
{
    for (PathStep& child : step.children)
        ForgetObjects(child);
    step.object.reset();
}

} // namespace

BindingObject::BindingObject(std::unique_ptr<BindingsTracking> tracking) : _bindingsTracking(std::move(tracking))
{
    if (_bindingsTracking) {
        _subscriptions += _bindingsTracking->StepChanged.Subscribe([this](PathStep& step) {
            // Taken in the handler, because no shared pointer owns the object yet during
            // construction.
            const auto alive = shared_from_this();
            UpdateStep(step, DATA_CHANGED);
        });
    }
}

void BindingObject::Initialize()
{
    if (!_initialized)
        Update();
}

void BindingObject::Update()
{
    Update_(NOT_PHASED);
    // Set only after the first fill, so that targets reacting to it write nothing back.
    _initialized = true;
}

void BindingObject::StopTracking()
{
    // The data root stays, so a later Initialize finds every step empty and sets up objects and
    // listeners again.
    Release(_root);
    _initialized = false;
}

std::shared_ptr<IValueConverter> BindingObject::LookupConverter(std::string_view key)
{
    // Locked once and then held, so the view's resources last as long as this object.
    if (!_localResources)
        _localResources = _converterLookupRoot.lock();
    const ResourceDictionary& resources =
        _localResources && _localResources->contains(key) ? *_localResources : Application::Current().Resources();
    const auto entry = resources.find(key);
    if (entry == resources.end())
        throw LookupError("There is no resource \"" + std::string(key) + "\".");
    return CastInstance<IValueConverter>(entry->second);
}

void BindingObject::SetDataRoot(PathObject root)
{
    const auto alive = shared_from_this();
    // Edits can reach the old root only while the steps still hold their objects, so the commit
    // comes before the release.
    CommitEditsUnder(_root);
    Release(_root);
    _dataRoot = std::move(root);
}

void BindingObject::Update_(std::int32_t phase)
{
    const auto alive = shared_from_this();
    UpdateObjectOf(_root, phase);
}

void BindingObject::AddBinding(std::span<const StepAccess> path, const std::shared_ptr<DependencyObject>& target,
                               const BindingAccess& access)
{
    PathStep* step = &_root;
    for (const StepAccess& next : path) {
        step = &ChildOf(*step, next);
        // One binding that is not one-time is enough to have the whole path to it watched.
        step->isTracked |= access.mode != BindingMode::OneTime;
    }
    // The steps and the paired bindings keep raw pointers to it, which a std::list leaves valid as
    // it grows.
    Binding& added = _bindings.emplace_back(*this, *step, target, access);
    step->bindings.push_back(&added);
    // Either of the two may be the one for the items, so both directions are tried.
    for (Binding& other : _bindings) {
        other.KeepSelectionOf(added);
        added.KeepSelectionOf(other);
    }
}

void BindingObject::UpdateStep(PathStep& step, std::int32_t phase)
{
    for (Binding* binding : step.bindings) {
        if (CountsFor(binding->Mode(), phase))
            binding->Show();
    }
    if (!step.children.empty())
        UpdateObjectOf(step, phase);
}

void BindingObject::UpdateObjectOf(PathStep& step, std::int32_t phase)
{
    // If the object is the same, its listeners stay and only the values below are passed on.
    if (PresentObjectOf(step) != step.object) {
        CommitEditsUnder(step);
        Release(step);
        // Read again: a commit runs the old object's listeners, and they can move the path once more.
        step.object = PresentObjectOf(step);
        if (_bindingsTracking)
            _bindingsTracking->UpdateChildListeners(step);
    }
    for (PathStep& child : step.children) {
        // Without an object nothing below is shown, and the targets keep their last values.
        if (step.object)
            UpdateStep(child, phase);
    }
}

PathObject BindingObject::PresentObjectOf(const PathStep& step) const
{
    if (!step.parent)
        return _dataRoot;
    return step.parent->object ? step.access.follow(step.parent->object) : nullptr;
}

void BindingObject::CommitEditsUnder(PathStep& step)
{
    for (PathStep& child : step.children) {
        // The step's own bindings are left out: they write to the object above, which is not the
        // one being replaced.
        for (Binding* binding : child.bindings)
            binding->CommitEdit();
        CommitEditsUnder(child);
    }
}

void BindingObject::Release(PathStep& step)
{
    // The listeners go first, while the objects they are attached to are still held.
    if (_bindingsTracking)
        _bindingsTracking->ReleaseAllListeners(step);
    ForgetObjects(step);
}

} // namespace Platform
