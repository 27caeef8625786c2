/*
 * A colour of four 8-bit channels, and named constants of it. Alpha comes first in the braces, so
 * {255, 255, 0, 0} is opaque red.
 */
#pragma once

#include <cstdint>

namespace Platform {

struct Color {
    std::uint8_t A = 0, R = 0, G = 0, B = 0;

    bool operator==(const Color&) const = default;
};

namespace Colors {

// White without opacity, so it does not equal a default `Color`, which is all zeros.
inline constexpr Color Transparent{0, 255, 255, 255};
inline constexpr Color Black{255, 0, 0, 0};
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color DimGray{255, 105, 105, 105};
inline constexpr Color Gray{255, 128, 128, 128};
inline constexpr Color DarkGray{255, 169, 169, 169};
inline constexpr Color SlateGray{255, 112, 128, 144};
inline constexpr Color Red{255, 255, 0, 0};
inline constexpr Color LightGreen{255, 144, 238, 144};
inline constexpr Color MediumPurple{255, 147, 112, 219};

} // namespace Colors
} // namespace Platform
