#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Fuzzing {

/// What each target defines. An error that leaves it is a fault, like a crash, a leak or a hang.
void Try(std::string_view input);

/// A fault unless the claim holds.
inline void Require(bool holds, const std::string& claim)
{
    if (!holds)
        throw std::logic_error("Not true: " + claim);
}

} // namespace Fuzzing
