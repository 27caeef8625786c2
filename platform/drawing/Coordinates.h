#pragma once

// All in device-independent pixels (96 to the inch), with y growing downwards.

namespace Platform {

struct Point {
    double X = 0, Y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    float Width = 0, Height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const Rect&) const = default;
};

} // namespace Platform
