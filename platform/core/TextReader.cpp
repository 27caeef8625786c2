/*
 * Decodes a stream whole at the start, then hands out views while `_position` moves towards the
 * end of `_text`.
 */
#include "platform/core/TextReader.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <utility>

namespace Platform {

TextReader::TextReader(Stream& stream) : _text(DecodeUnicode(stream.ReadToEnd()))
{
    stream.Close();
}

std::optional<std::string_view> TextReader::ReadLine()
{
    if (EndOfStream())
        return std::nullopt;
    std::string_view rest = std::string_view(_text).substr(_position);
    const std::string_view line = TakeLine(rest);
    // TakeLine has shortened `rest` from the front, so what remains tells where the next line
    // starts.
    _position = _text.size() - rest.size();
    ++_lineNumber;
    return line;
}

std::string_view TextReader::ReadToEnd()
{
    return std::string_view(_text).substr(std::exchange(_position, _text.size()));
}

} // namespace Platform
