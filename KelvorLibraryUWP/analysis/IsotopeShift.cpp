/*
 * Works out whether a heavier transition can pick up isotope signal of a lighter one, and how many
 * whole daltons lie between them. `FromCompound` in the header asks `IsWithinReach` first and then
 * has `Between` round the two mass differences.
 */
#include "KelvorLibraryUWP/analysis/IsotopeShift.h"

#include <cmath>
#include <limits>

namespace Kelvor {
namespace {

constexpr double massSlack = 0.2;   // daltons
constexpr double energySlack = 0.2; // volts

std::optional<int> WholeDaltons(double difference)
{
    const double whole = std::round(difference);
    // A difference of 1.1 becomes 1, while 1.3 is 0.3 away from 1 and gives nothing. The bound on
    // the size keeps the cast to int defined.
    if (std::abs(difference - whole) <= massSlack && std::abs(whole) <= std::numeric_limits<int>::max() / 2)
        return static_cast<int>(whole);
    return std::nullopt;
}

} // namespace

bool IsotopeShift::IsWithinReach(const Transition& lighter, const Transition& heavier, int depth)
{
    // For a lighter Q1 of 300 and a depth of 2, the heavier Q1 must lie from 300.8 to 302.2.
    return depth > 0 && lighter.Polarity() == heavier.Polarity() &&
           std::abs(lighter.CE() - heavier.CE()) <= energySlack && lighter.Q1() + 1.0 <= heavier.Q1() + massSlack &&
           lighter.Q3() <= heavier.Q3() + massSlack && heavier.Q1() <= lighter.Q1() + depth + massSlack;
}

std::optional<IsotopeShift> IsotopeShift::Between(const Transition& lighter, const Transition& heavier)
{
    const auto precursor = WholeDaltons(heavier.Q1() - lighter.Q1());
    const auto product = WholeDaltons(heavier.Q3() - lighter.Q3());
    if (!precursor || !product)
        return std::nullopt;
    return IsotopeShift{*precursor, *product};
}

} // namespace Kelvor
