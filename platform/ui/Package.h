#pragma once

#include <cstdint>

namespace Platform {

struct PackageVersion {
    std::uint16_t Major = 0, Minor = 0, Build = 0, Revision = 0;
};

struct Package {
    /// The version of the installed program.
    static PackageVersion Version();
};

} // namespace Platform
