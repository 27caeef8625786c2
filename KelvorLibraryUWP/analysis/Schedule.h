#pragma once

#include <optional>

namespace Kelvor {

/// An integration window placed around a retention time, in minutes.
struct Schedule {
    double start;
    double end;

    /// Centred on the retention time; a window that would start before 0 starts there and keeps its width.
    /// Nothing for a negative retention time or a width that is not positive.
    static constexpr std::optional<Schedule> Around(double retentionTime, double width)
    {
        if (!(retentionTime >= 0 && width > 0))
            return std::nullopt;
        const double centred = retentionTime - width * 0.5;
        const double start = centred < 0 ? 0 : centred;
        return Schedule{start, start + width};
    }
};

} // namespace Kelvor
