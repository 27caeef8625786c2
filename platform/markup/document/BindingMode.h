#pragma once

namespace Platform {

enum class BindingMode {
    OneTime, ///< written by full updates only
    OneWay,  ///< follows the source
    TwoWay,  ///< follows the source and writes back to it
};

} // namespace Platform
