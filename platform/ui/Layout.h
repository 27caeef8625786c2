#pragma once

namespace Platform {

// Lengths are device-independent pixels.

enum class Visibility { Visible, Collapsed };
enum class HorizontalAlignment { Left, Center, Right, Stretch };
enum class VerticalAlignment { Top, Center, Bottom, Stretch };
enum class Orientation { Vertical, Horizontal };

struct Thickness {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const Thickness&) const = default;
};

enum class GridUnitType { Auto, Pixel, Star };

/// The size of a row or column: what its content needs, a number of pixels, or a share of what is left.
class GridLength {
public:
    /// The automatic length, whose value is 1.
    GridLength() = default;
    /// A value that is negative or not finite is an `ArgumentError`.
    explicit GridLength(double value, Platform::GridUnitType type = GridUnitType::Pixel);

    static GridLength Auto() { return {}; }

    double Value() const { return _value; }
    Platform::GridUnitType GridUnitType() const { return _type; }
    bool IsAuto() const { return _type == GridUnitType::Auto; }
    bool IsAbsolute() const { return _type == GridUnitType::Pixel; }
    bool IsStar() const { return _type == GridUnitType::Star; }

    bool operator==(const GridLength&) const = default;

private:
    double _value = 1;
    Platform::GridUnitType _type = GridUnitType::Auto;
};

} // namespace Platform
