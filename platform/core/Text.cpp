/*
 * Cuts up and compares UTF-8 text held in string views. The pieces, lines and trimmed texts are
 * views into the caller's characters, so they last just as long as those do. SplitLines repeats
 * TakeLine until nothing is left, and the comparisons go through QString so that case is ignored
 * beyond ASCII too.
 */
#include "platform/core/Text.h"

#include <QString>

#include <algorithm>
#include <charconv>

namespace Platform {
namespace {

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(QByteArrayView(text));
}

} // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyPieces empty)
{
    std::vector<std::string_view> pieces;
    // The bound includes `text.size()`, so "a," yields "a" and an empty piece, and an empty text
    // yields one empty piece, unless empty ones are dropped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
        lines.push_back(TakeLine(text));
    return lines;
}

std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line(text.begin(),
                                std::ranges::find_if(text, [](char c) { return c == '\r' || c == '\n'; }));
    const std::size_t ending = text.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    // The last line may have no ending: for "ab" the sum is 3 and the limit makes it 2.
    text.remove_prefix(std::min(line.size() + ending, text.size()));
    return line;
}

std::optional<int> TryParseInteger(std::string_view text)
{
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return part.empty() || ToQString(text).contains(ToQString(part), Qt::CaseInsensitive);
}

} // namespace Platform
