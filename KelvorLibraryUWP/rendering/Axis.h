#pragma once

#include <string>
#include <vector>

namespace KelvorLibraryUWP {

struct AxisTick {
    double value = 0;
    bool isMajor = false;
    std::string label; ///< empty for minor ticks, and where the label would crowd its neighbours
};

/// The range that one axis of a panel spans, and its ticks. A range that is empty, reversed or not finite is replaced
/// by one that can be drawn.
class Axis {
public:
    /// In minutes.
    static Axis ForTime(double start, double end);
    static Axis ForIntensity(double min, double max);

    bool operator==(const Axis&) const = default;

    /// 0 at the axis's origin, 1 at its far end.
    double FractionOf(double value) const { return (value - _min) / (_max - _min); }
    double ValueAt(double fraction) const { return fraction * (_max - _min) + _min; }

    /// Ascending, for an axis `length` DIPs long with labels at least `labelDistance` DIPs apart. Ticks are left out
    /// only where they would merge into a solid bar.
    std::vector<AxisTick> Ticks(double length, double labelDistance) const;

    /// A text as wide as the widest label.
    std::string WidestLabel() const;

private:
    Axis() = default;

    std::string Label(double units) const;

    double _min = 0, _max = 1;
    double _majorStep = 1; ///< in units
    int _minorsPerMajor = 5;
    double _unit = 1;      ///< the power of ten that labels count in
    std::string _unitText; ///< such as "e4"; empty on the time axis
};

} // namespace KelvorLibraryUWP
