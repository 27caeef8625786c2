#include "platform/core/TextReader.h"

#include "platform/core/Encoding.h"

#include <algorithm>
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
    const std::string_view rest = std::string_view(_text).substr(_position);
    const std::string_view line(rest.begin(),
                                std::ranges::find_if(rest, [](char c) { return c == '\r' || c == '\n'; }));
    const std::size_t ending = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    _position += std::min(line.size() + ending, rest.size());
    ++_lineNumber;
    return line;
}

std::string_view TextReader::ReadToEnd()
{
    return std::string_view(_text).substr(std::exchange(_position, _text.size()));
}

} // namespace Platform
