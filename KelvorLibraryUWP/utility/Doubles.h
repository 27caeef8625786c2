#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

namespace Kelvor::Utility {

/// A total order, as -1, 0 or 1: NaN comes before every number and equals itself.
inline int CompareDoubles(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(b)) - int(std::isnan(a));
    return int(a > b) - int(a < b);
}

/// The same for values that compare equal, as 0.0 and -0.0 do.
inline std::int32_t HashDouble(double value)
{
    return static_cast<std::int32_t>(std::hash<double>()(value));
}

/// Halves go to the even neighbour.
inline double RoundToThousandths(double value)
{
    return std::nearbyint(value * 1000) / 1000;
}

} // namespace Kelvor::Utility
