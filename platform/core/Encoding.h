#pragma once

#include <string>
#include <string_view>

// Each decoder returns valid UTF-8, with U+FFFD in place of bytes that are invalid in its encoding.

namespace Platform {

std::string DecodeUtf8(std::string_view bytes);

/// UTF-8, unless a byte-order mark names UTF-16 or UTF-32. The mark is dropped.
std::string DecodeUnicode(std::string_view bytes);

std::string DecodeShiftJis(std::string_view bytes);

} // namespace Platform
