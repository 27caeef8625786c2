#pragma once

namespace Kelvor::Constants {

inline constexpr double Q1Tolerance = 0.2;
inline constexpr double Q3Tolerance = 0.2;
inline constexpr double CETolerance = 0.2;
inline constexpr double MassTolerance = 0.2;
inline constexpr int DepthOfDeisotoping = 10;

} // namespace Kelvor::Constants
