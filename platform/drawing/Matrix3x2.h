#pragma once

namespace Platform {

/// An affine map of points taken as row vectors: (x, y) goes to (x·M11 + y·M21 + M31, x·M12 + y·M22 + M32).
struct Matrix3x2 {
    float M11 = 1, M12 = 0, M21 = 0, M22 = 1, M31 = 0, M32 = 0;

    bool operator==(const Matrix3x2&) const = default;

    /// First this map, then `b`.
    Matrix3x2 operator*(const Matrix3x2& b) const
    {
        return {M11 * b.M11 + M12 * b.M21, M11 * b.M12 + M12 * b.M22,         M21 * b.M11 + M22 * b.M21,
                M21 * b.M12 + M22 * b.M22, M31 * b.M11 + M32 * b.M21 + b.M31, M31 * b.M12 + M32 * b.M22 + b.M32};
    }
};

} // namespace Platform
