#pragma once

#include "platform/markup/IValueConverter.h"
#include "platform/ui/DependencyObject.h"

// Markup creates bindable objects and value converters. An `Object` gives back only the exact type that was put in,
// so they travel as pointers to those two bases.

namespace Platform {

template <class T>
using InstanceBase = std::conditional_t<std::is_base_of_v<IValueConverter, T>, IValueConverter, DependencyObject>;

template <class T>
Object BoxInstance(std::shared_ptr<T> instance)
{
    return Object(std::shared_ptr<InstanceBase<T>>(std::move(instance)));
}

/// Null if the instance is no `T`.
template <class T>
std::shared_ptr<T> InstanceAs(const Object& instance)
{
    if (const auto* base = instance.GetIf<std::shared_ptr<InstanceBase<T>>>())
        return std::dynamic_pointer_cast<T>(*base);
    const auto* exact = instance.GetIf<std::shared_ptr<T>>();
    return exact ? *exact : nullptr;
}

/// An `InvalidCastError` if the instance is no `T`.
template <class T>
std::shared_ptr<T> CastInstance(const Object& instance)
{
    auto cast = InstanceAs<T>(instance);
    if (!cast)
        throw InvalidCastError("The object is no " + TypeOf<T>().FullName() + ".");
    return cast;
}

} // namespace Platform
