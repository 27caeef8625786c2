#pragma once

#include "platform/core/Event.h"

#include <cstdint>

namespace Kelvor {

/// A stretch of retention time in minutes that announces when a bound moves. `start` may exceed `end`.
class TimeWindow {
public:
    TimeWindow() = default;
    TimeWindow(double start, double end) : _start(start), _end(end) {}

    /// Copies the bounds only: subscribers stay with the window they subscribed to.
    TimeWindow(const TimeWindow& other) : _start(other._start), _end(other._end) {}
    TimeWindow& operator=(const TimeWindow& other);

    double start() const { return _start; }
    void set_start(double value);
    double end() const { return _end; }
    void set_end(double value);
    double center() const { return (_end + _start) * 0.5; }
    double width() const { return _end - _start; }

    /// Sets `start`, then `end`. No window changes nothing.
    void Set(double start, double end);
    void Set(const TimeWindow& other) { Set(other._start, other._end); }
    void Set(const TimeWindow* other);

    bool operator==(const TimeWindow& other) const { return _start == other._start && _end == other._end; }
    bool Equals(const TimeWindow& other) const { return *this == other; }
    static bool Equals(const TimeWindow& x, const TimeWindow& y) { return x == y; }
    std::int32_t GetHashCode() const;
    static std::int32_t GetHashCode(const TimeWindow* window) { return window ? window->GetHashCode() : 0; }

    Platform::PropertyChangedEvent PropertyChanged; ///< "start", "end"

private:
    double _start = 0;
    double _end = 0;
};

} // namespace Kelvor
