#pragma once

#include <string>

namespace Platform {

struct CanvasTextFormat {
    float FontSize = 20; ///< DIPs; text is set in the nearest whole size
    std::string FontFamily = "Open Sans";
};

} // namespace Platform
