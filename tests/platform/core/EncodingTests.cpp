/*
 * Checks Shift-JIS decoding to UTF-8, where the byte 0x5C is a backslash by itself but may also
 * end a two-byte character.
 */
#include "platform/core/Encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(Encoding, ShiftJisTellsBackslashesFromSecondBytesAndMarksWhatIsInvalid)
{
    // A lead byte without a valid second byte becomes one U+FFFD, and the tab after it is kept.
    const struct {
        std::string_view bytes, text;
    } cases[] = {
        {"C:\\\x95\x5C\\\x83\x5C~", "C:\\表\\ソ~"},
        {"\xB1\x87\x40\r\n", "ｱ①\r\n"},
        {"a\x95", "a\uFFFD"},
        {"a\x95\tz\xFF", "a\uFFFD\tz\uFFFD"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::DecodeShiftJis(c.bytes), c.text);
}

} // namespace
