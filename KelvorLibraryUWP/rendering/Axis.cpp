#include "KelvorLibraryUWP/rendering/Axis.h"

#include "platform/core/Culture.h"

#include <algorithm>
#include <cmath>

namespace KelvorLibraryUWP {
namespace {

constexpr double MinTickDistance = 2; ///< DIPs: one for the tick, one for the gap
constexpr double MaxAxisLength = 16384;

/// Wide enough to tell positions apart, and small enough to reckon with.
bool IsDrawable(double min, double max)
{
    const double magnitude = std::max({std::abs(min), std::abs(max), 1e-100});
    return magnitude < 1e100 && max - min > magnitude * 1e-9;
}

/// The first of `step` and the round numbers above it (1, 2, 5, 10, …) that is at least `least`.
double RoundStep(double step, double least)
{
    if (step >= least)
        return step;
    const double decade = std::pow(10, std::floor(std::log10(least)));
    for (const double factor : {1, 2, 5}) {
        if (factor * decade >= least)
            return factor * decade;
    }
    return 10 * decade;
}

} // namespace

Axis Axis::ForTime(double start, double end)
{
    Axis axis;
    if (!IsDrawable(start, end))
        end = start + 1;
    if (IsDrawable(start, end)) {
        axis._min = start;
        axis._max = end;
    }
    const double span = axis._max - axis._min;
    axis._majorStep = span > 30 ? 10 : span > 10 ? 5 : 0.5;
    return axis;
}

Axis Axis::ForIntensity(double min, double max)
{
    Axis axis;
    if (!IsDrawable(min, max)) {
        // A level signal runs through the middle, except that zero lies on the time axis.
        max = std::max(2 * min, 0.0);
        min = std::min(2 * min, 0.0);
    }
    if (IsDrawable(min, max)) {
        axis._min = min;
        axis._max = max;
    }
    // The maximum sets the decade, unless the range reaches far further below zero than above.
    const bool isMostlyNegative = -axis._min > 10 * axis._max;
    const int decade = static_cast<int>(std::log10(isMostlyNegative ? -axis._min : axis._max));
    axis._unit = std::pow(10, decade);
    axis._unitText = "e" + std::to_string(decade);
    axis._minorsPerMajor = 10;
    return axis;
}

std::string Axis::Label(double units) const
{
    if (units == 0)
        return _unitText.empty() ? Platform::FormatFixed(0, 1) : "0";
    return Platform::FormatFixed(units, 1) + _unitText;
}

std::string Axis::WidestLabel() const
{
    const auto digitsOf = [&](double value) {
        return Platform::FormatFixed(std::trunc(value / _unit) + 0.0, 1) + _unitText;
    };
    const std::string first = digitsOf(_min), last = digitsOf(_max);
    return first.size() > last.size() ? first : last;
}

std::vector<AxisTick> Axis::Ticks(double length, double labelDistance) const
{
    if (!(length >= MinTickDistance))
        return {};
    const double min = _min / _unit, max = _max / _unit;
    const double unitsPerDip = (max - min) / std::min(length, MaxAxisLength);
    const double majorStep = RoundStep(_majorStep, MinTickDistance * unitsPerDip);
    const double labelStep = RoundStep(majorStep, labelDistance * unitsPerDip);

    // Short of room for all minor ticks, a decade still gets the one halfway.
    int divisions = _minorsPerMajor;
    if (majorStep / divisions < MinTickDistance * unitsPerDip)
        divisions = divisions % 2 == 0 && majorStep / 2 >= MinTickDistance * unitsPerDip ? 2 : 1;

    // A tick that falls on an end of the axis must not be lost to rounding.
    constexpr double Slack = 1e-9;
    const double first = std::ceil(min / majorStep * divisions - Slack);
    const int count = static_cast<int>(std::floor(max / majorStep * divisions + Slack) - first) + 1;

    std::vector<AxisTick> ticks;
    for (int i = 0; i < count; ++i) {
        const double units = (first + i) / divisions * majorStep;
        const bool isMajor = std::fmod(first + i, divisions) == 0;
        const bool isLabelled = isMajor && std::fmod(units, labelStep) == 0;
        ticks.push_back({units * _unit, isMajor, isLabelled ? Label(units) : ""});
    }
    return ticks;
}

} // namespace KelvorLibraryUWP
