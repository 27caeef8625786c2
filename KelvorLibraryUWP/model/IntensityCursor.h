#pragma once

#include "KelvorLibraryUWP/model/TraceData.h"

namespace Kelvor {

/// Reads a chromatogram between its points. Times asked for in ascending order cost one walk over the points in all.
class IntensityCursor {
public:
    /// `trace` must outlive the cursor, unchanged.
    explicit IntensityCursor(const TraceData& trace) : _time(trace.Time()), _intensity(trace.Intensity())
    {
        trace.RequireEqualLengths();
    }

    /// Nothing outside the chromatogram.
    std::optional<double> At(double time)
    {
        if (_time.empty() || !(time >= _time.front() && time <= _time.back()))
            return std::nullopt;

        if (_index < 0 || time < _time[_index])
            _index = TraceData::FindIndexOfItemOrNearestLeadingItem(_time, time);
        const int last = static_cast<int>(_time.size()) - 1;
        while (_index < last && _time[_index] != time && _time[_index + 1] <= time)
            ++_index;

        const int i = _index;
        if (_time[i] == time)
            return _intensity[i];
        if (i == last)
            return std::nullopt;
        return _intensity[i] + (_intensity[i + 1] - _intensity[i]) * (time - _time[i]) / (_time[i + 1] - _time[i]);
    }

private:
    Utility::Values _time;
    Utility::Values _intensity;
    int _index = -1; ///< of the last point not after the time last asked for
};

} // namespace Kelvor
