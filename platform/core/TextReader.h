#pragma once

#include "platform/core/Stream.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Reads text line by line. A line ends with CR, LF or CR LF. The views it returns live as long as the reader.
class TextReader {
public:
    /// Over text that is UTF-8 already.
    explicit TextReader(std::string text) : _text(std::move(text)) {}

    /// Reads the rest of the stream and closes it. The bytes are UTF-8 unless a byte-order mark names another Unicode
    /// encoding; invalid ones become U+FFFD.
    explicit TextReader(Stream& stream);

    bool EndOfStream() const { return _position == _text.size(); }

    /// The next line without its ending; nothing at the end of the text.
    std::optional<std::string_view> ReadLine();

    /// The number, from 1, of the line last read.
    std::size_t LineNumber() const { return _lineNumber; }

    std::string_view ReadToEnd();

private:
    std::string _text;
    std::size_t _position = 0;
    std::size_t _lineNumber = 0;
};

} // namespace Platform
