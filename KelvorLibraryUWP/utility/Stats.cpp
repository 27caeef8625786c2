/*
 * Computes the spread of a series in two passes, first for the mean and then for the squared
 * distances from it.
 */
#include "KelvorLibraryUWP/utility/Stats.h"

#include "platform/core/Errors.h"

#include <cmath>
#include <numeric>

namespace Kelvor::Utility::Stats {

double Stdev(OptionalValues values)
{
    if (!values)
        throw Platform::ArgumentNullError("source");
    if (values->empty())
        return 0;

    // Starting from 0.0 keeps the sum a double; a plain 0 would truncate it at each step.
    const double mean = std::accumulate(values->begin(), values->end(), 0.0) / values->size();
    double sumOfSquares = 0;
    for (const double value : *values)
        sumOfSquares += (value - mean) * (value - mean);
    return std::sqrt(sumOfSquares / values->size());
}

} // namespace Kelvor::Utility::Stats
