/*
 * Turns a binding path, written as a list of types, into functions that work on untyped owners.
 * `DescribePath` walks the list at compile time, fills one `StepAccess` for each property and
 * returns the access to the value at the end. Types are left behind in `void*` and restored by
 * static casts, so an owner passed to these functions must be of the type that its step was
 * described with. `CallAtEndOfPath` walks a path too, but at run time on typed objects, and ends
 * in a method call.
 */
#pragma once

#include "platform/markup/Binding.h"
#include "platform/markup/Conversions.h"
#include "platform/ui/DependencyObject.h"

#include <array>

// Gives the paths of generated bindings their types. The markup compiler writes one small struct for each property
// (`Name`, `Get`, `Set`, `Bindable`) and each method (`Call`); here they meet the classes that have those members.

namespace Platform::Detail {

// The property's type without const and reference, so that a getter returning `const std::string&`
// counts as `std::string`.
template <class Owner, class Property>
using ValueOf = std::remove_cvref_t<decltype(Property::Get(std::declval<Owner&>()))>;

// True if the property can name something to register a callback on for this owner.
template <class Owner, class Property>
concept HasBindable = requires
{
    Property::template Bindable<Owner>();
};

/// The object that a property yields, whether as a shared pointer, a raw pointer, a reference or a value.
template <class Property, class Owner>
auto Follow(const std::shared_ptr<Owner>& owner)
{
    using Result = decltype(Property::Get(*owner));
    using Value = std::remove_cvref_t<Result>;
    // For a raw pointer or a reference, the result shares ownership with `owner`: it keeps the
    // owner alive, not the target itself. If the raw pointer is null, the result tests as null
    // although it still holds the owner.
    if constexpr (std::is_pointer_v<Value>)
        return std::shared_ptr<std::remove_pointer_t<Value>>(owner, Property::Get(*owner));
    else if constexpr (IsPointer<Value>)
        return Value(Property::Get(*owner));
    else if constexpr (std::is_reference_v<Result>)
        return std::shared_ptr<std::remove_reference_t<Result>>(owner, &Property::Get(*owner));
    else // A copy, so const: a two-way binding through it must not compile.
        return std::shared_ptr<const Value>(new Value(Property::Get(*owner)));
}

// Worked out from the return type alone, without calling `Follow`. For a copied value it is const,
// and the next step keeps that const.
template <class Owner, class Property>
using ObjectOf = typename decltype(Follow<Property>(std::shared_ptr<Owner>()))::element_type;

// The owner must not be null, since `Follow` dereferences it.
template <class Owner, class Property>
PathObject FollowUntyped(const PathObject& owner)
{
    const auto next = Follow<Property>(std::static_pointer_cast<Owner>(owner));
    // Shares ownership with `next` but stores the untyped address. The const that is cast away
    // here returns with `ObjectOf`, which names the type for the following step.
    return PathObject(next, const_cast<void*>(static_cast<const void*>(next.get())));
}

template <class Owner>
const PropertyChangedEvent& NotificationsOf(void* owner)
{
    return static_cast<Owner*>(owner)->PropertyChanged;
}

// The two checks are independent: a step may have both ways of watching, one, or none. What is not
// found stays null.
template <class Owner, class Property>
StepAccess AccessToStep()
{
    StepAccess access{Property::Name};
    if constexpr (requires(Owner & owner) { owner.PropertyChanged; })
        access.notifications = NotificationsOf<Owner>;
    if constexpr (HasBindable<Owner, Property>) {
        access.watchBindable = [](void* owner, std::function<void()> changed) {
            return static_cast<Owner*>(owner)->RegisterPropertyChangedCallback(Property::template Bindable<Owner>(),
                                                                               std::move(changed));
        };
    }
    return access;
}

template <BindingMode mode, bool isConverted, class Owner, class Property, class Element, class Target>
BindingAccess AccessToBinding(std::string_view converterKey)
{
    using SourceValue = ValueOf<Owner, Property>;
    using TargetValue = ValueOf<Element, Target>;

    BindingAccess access{mode, Target::Name, converterKey, nullptr};
    access.toTarget = [](void* owner, DependencyObject& target, [[maybe_unused]] const IValueConverter* converter) {
        const SourceValue value = Property::Get(*static_cast<Owner*>(owner));
        // The branch is chosen at compile time, so source and target types that only a converter
        // can bring together still compile.
        if constexpr (isConverted) {
            const Object converted = converter->Convert(Object(value), TypeOf<TargetValue>(), nullptr, {});
            Target::Set(static_cast<Element&>(target), converted.As<TargetValue>());
        } else {
            Target::Set(static_cast<Element&>(target), ToTargetType<TargetValue>(value));
        }
    };
    // For other modes this block is not instantiated, so a one-way binding may use a source
    // property without `Set` and a target without `Bindable`.
    if constexpr (mode == BindingMode::TwoWay) {
        access.toSource = [](void* owner, DependencyObject& target, [[maybe_unused]] const IValueConverter* converter) {
            const TargetValue shown = Target::Get(static_cast<Element&>(target));
            std::optional<SourceValue> value;
            if constexpr (isConverted)
                value = ToSourceType<SourceValue>(
                    converter->ConvertBack(Object(shown), TypeOf<SourceValue>(), nullptr, {}));
            else
                value = ToSourceType<SourceValue>(shown);
            // When the shown value gives no source value, or one that cannot be stored, the source
            // keeps what it has.
            if (value && IsStorable(*value))
                Property::Set(*static_cast<Owner*>(owner), std::move(*value));
        };
        access.watchTarget = [](DependencyObject& target, std::function<void()> changed) {
            return target.RegisterPropertyChangedCallback(Target::template Bindable<Element>(), std::move(changed));
        };
    }
    return access;
}

/// Appends the steps of a path from `Owner`, and gives the access to the binding at its end.
template <BindingMode mode, bool isConverted, class Element, class Target, class Owner, class Property, class... Rest>
BindingAccess DescribePath(StepAccess* steps, std::string_view converterKey)
{
    *steps = AccessToStep<Owner, Property>();
    // `steps` needs room for one entry per property. For the path `A.B`, `steps[0]` describes `A`
    // and gets a `follow`; `steps[1]` describes `B`, has none, and the recursion ends there with
    // the binding's access.
    if constexpr (sizeof...(Rest) == 0) {
        return AccessToBinding<mode, isConverted, Owner, Property, Element, Target>(converterKey);
    } else {
        steps->follow = FollowUntyped<Owner, Property>;
        return DescribePath<mode, isConverted, Element, Target, ObjectOf<Owner, Property>, Rest...>(steps + 1,
                                                                                                    converterKey);
    }
}

/// Calls the method with as much of the event as it takes.
template <class Method, class Owner, class Sender, class Arguments>
void CallAtEndOfPath(const std::shared_ptr<Owner>& owner, Sender& sender, Arguments& arguments)
{
    // A null at the end of the path drops the event without an error.
    if (!owner)
        return;
    // The longest argument list that compiles wins, so a method that can take sender and arguments
    // gets both.
    if constexpr (requires { Method::Call(*owner, sender, arguments); })
        Method::Call(*owner, sender, arguments);
    else if constexpr (requires { Method::Call(*owner, sender); })
        Method::Call(*owner, sender);
    else
        Method::Call(*owner);
}

// Takes one step and calls itself with the rest. Once no property is left, the overload above
// makes the call.
template <class Method, class Property, class... Rest, class Owner, class Sender, class Arguments>
requires requires
{
    Property::Name;
}
void CallAtEndOfPath(const std::shared_ptr<Owner>& owner, Sender& sender, Arguments& arguments)
{
    // The pointer from `Follow` lives until the call returns, so the objects on the way, or their
    // owners, stay alive while the method runs.
    if (owner)
        CallAtEndOfPath<Method, Rest...>(Follow<Property>(owner), sender, arguments);
}

} // namespace Platform::Detail
