/*
 * Builds transitions and gives them their hash, order, tolerance match and text form. The
 * constructors pass values through the setters, so the other methods meet them already normalised,
 * and a negative energy can only mean none. Hash and order work on the exact values, the
 * similarity test on a tolerance.
 */
#include "KelvorLibraryUWP/model/Transition.h"

#include "KelvorLibraryUWP/utility/Doubles.h"
#include "platform/core/Culture.h"

namespace Kelvor {
namespace {

// Both bounds count as inside. A NaN fails the comparison and gives false.
bool IsWithin(double value, double center, double tolerance)
{
    return value <= center + tolerance && value >= center - tolerance;
}

} // namespace

Transition::Transition(double q1, double q3, Kelvor::Polarity polarity) : _polarity(polarity)
{
    set_Q1(q1);
    set_Q3(q3);
}

Transition::Transition(double q1, double q3, double ce, Kelvor::Polarity polarity) : Transition(q1, q3, polarity)
{
    set_CE(ce);
}

Transition Transition::WithOptionalCE(double q1, double q3, double ce, Kelvor::Polarity polarity)
{
    // A negative energy must not reach `set_CE`, which would turn -1 into 1; the shorter
    // constructor leaves `_ce` at `NoCE`.
    return ce < 0 ? Transition(q1, q3, polarity) : Transition(q1, q3, ce, polarity);
}

std::int32_t Transition::GetHashCode() const
{
    using Utility::HashDouble;
    // XOR ignores order, so 300>150 and 150>300 collide if all else is equal; equality still tells
    // them apart.
    return HashDouble(_q1) ^ HashDouble(_q3) ^ HashDouble(_ce) ^ static_cast<std::int32_t>(_polarity);
}

int Transition::CompareTo(const Transition& other) const
{
    using Utility::CompareDoubles;
    if (_q1 != other._q1)
        return CompareDoubles(_q1, other._q1);
    if (_q3 != other._q3)
        return CompareDoubles(_q3, other._q3);
    if (_ce != other._ce)
        return CompareDoubles(_ce, other._ce);
    return int(_polarity > other._polarity) - int(_polarity < other._polarity);
}

bool Transition::IsSimilarTo(const Transition& other, const std::optional<TransitionTolerance>& tolerance,
                             bool compareCE) const
{
    const TransitionTolerance allowed = tolerance.value_or(TransitionTolerance());
    // This transition is the centre, the other one the value. `TransitionIndex` forms the same
    // sums when it bisects, so both have to change together.
    if (!IsWithin(other._q1, _q1, allowed.Q1()) || !IsWithin(other._q3, _q3, allowed.Q3()))
        return false;
    // Two transitions without collision energy both hold `NoCE`, and so match under any tolerance.
    return _polarity == other._polarity && (!compareCE || IsWithin(other._ce, _ce, allowed.CE()));
}

std::string Transition::TransitionString() const
{
    return "(" + PolarityString_Single() + ")" + Platform::FormatNumber(_q1) + ">" + Platform::FormatNumber(_q3) +
           CE_String();
}

std::string Transition::PolarityString() const
{
    switch (_polarity) {
    case Polarity::Positive:
        return "Positive";
    case Polarity::Negative:
        return "Negative";
    case Polarity::NotDefined:
        return "NotDefined";
    }
    // Reached by a value outside the three names; `PolarityString_Single` gives an empty text for
    // it.
    return std::to_string(static_cast<int>(_polarity));
}

std::string Transition::PolarityString_Single() const
{
    switch (_polarity) {
    case Polarity::Positive:
        return "+";
    case Polarity::Negative:
        return "-";
    case Polarity::NotDefined:
        return "?";
    }
    return "";
}

std::string Transition::CE_String() const
{
    return HasCE() ? "@" + Platform::FormatNumber(_ce) + "V" : "";
}

} // namespace Kelvor
