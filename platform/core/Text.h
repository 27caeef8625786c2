#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class EmptyPieces { Keep, Drop };

/// The pieces of `text` between any of the `separators`, as views into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);

/// The lines of `text`, empty ones too, as views into it. A line ends with CR, LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

/// Removes the first line from `text` and returns it without its ending.
std::string_view TakeLine(std::string_view& text);

/// Digits with an optional leading sign and white space around; nothing for other text or beyond the range.
std::optional<int> TryParseInteger(std::string_view text);

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);

template <class Texts>
std::string Join(const Texts& pieces, std::string_view separator)
{
    std::string joined;
    std::string_view before;
    for (const auto& piece : pieces) {
        joined.append(before).append(piece);
        before = separator;
    }
    return joined;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

} // namespace Platform
