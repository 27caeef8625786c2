#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace Kelvor {

/// The constants of the .kvd format. Its eight sections follow each other without gaps:
///
///     0  identifier, version, int32 section count, an int64 offset for each section
///     1  the sections' names
///     2  vendor information: key, value, key, value ...
///     3  file information, likewise
///     4  for each chromatogram a polarity byte and the doubles Q1, Q3 and CE (negative for none)
///     5  for each chromatogram an int32 point count; then for each its times and its intensities, as doubles
///     6  the MD5 digest of sections 0 to 5, as 32 lower-case hexadecimal digits
///     7  the end marker
///
/// Numbers are little-endian. A string is an int32 byte count followed by UTF-8.
struct DataFileInfo {
    static constexpr std::string_view IdentifierString = "_kelvor_";
    static constexpr std::string_view EndOfFileString = "_rovlek_";
    static constexpr std::array<std::uint8_t, 4> Version = {1, 0, 0, 0};
    static constexpr std::array<std::string_view, 8> SectionDesctiption = {
        "[0]Header",      "[1]Descriptions",  "[2]VenderInfo", "[3]FileInfo",
        "[4]Transitions", "[5]Chromatograms", "[6]Checksum",   "[7]EOF"};

    static constexpr int TransitionRecordSize = 25;
    static constexpr int ChecksumSize = 32;
};

static_assert(std::endian::native == std::endian::little, "Numbers pass between file and memory as they are.");

} // namespace Kelvor
