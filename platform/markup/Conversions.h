#pragma once

#include "platform/core/Culture.h"
#include "platform/core/ObservableList.h"

#include <cmath>

// What a binding without a converter does between a source and a target of different types.

namespace Platform {

template <class Target, class Source>
Target ToTargetType(const Source& value)
{
    if constexpr (std::same_as<Target, Object>)
        return Object(value);
    else if constexpr (std::same_as<Source, Object>)
        return value.template As<Target>();
    else if constexpr (std::same_as<Target, std::string> && std::is_arithmetic_v<Source>)
        return FormatNumber(value);
    else if constexpr (std::same_as<Target, std::shared_ptr<IObservableList>> && !IsPointer<Source>)
        return std::make_shared<ObservableList<typename Source::value_type>>(std::vector(value.begin(), value.end()));
    else
        return Target(value);
}

/// Nothing for text that is no number.
template <class Source, class Target>
std::optional<Source> ToSourceType(const Target& value)
{
    if constexpr (std::same_as<Source, double> && std::same_as<Target, std::string>)
        return Culture::Current().TryParse(value);
    else if constexpr (std::same_as<Target, Object>)
        return std::optional<Source>(std::in_place, value.IsNull() ? Source() : value.template As<Source>());
    else
        return std::optional<Source>(std::in_place, value);
}

/// No control may put an infinity or a NaN into a source.
template <class Source>
bool IsStorable([[maybe_unused]] const Source& value)
{
    if constexpr (std::is_floating_point_v<Source>)
        return std::isfinite(value);
    else
        return true;
}

} // namespace Platform
