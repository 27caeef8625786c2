#pragma once

#include "platform/core/OrderedMap.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvor::Text {

/// Splits tab-separated text into lines and cells. Lines end with CR, LF or both, and empty ones are passed over.
/// A cell is the exact text between two tabs: nothing is unquoted, trimmed or parsed.
class TsvReader {
public:
    using Cells = std::vector<std::string>;
    /// A line's cells by their titles, in title order.
    using Row = Platform::OrderedMap<std::string, std::string>;

    struct Table {
        Cells titles;
        std::vector<Cells> rows;
        std::vector<Cells> columns;
    };

    /// The lines below the title line; nothing if `GetHeader` or `GetContent` refuses them.
    /// A text without any line is an `ArgumentError`.
    static std::optional<std::vector<Row>> ReadTsv(std::string_view inputString);

    /// What `ReadTsv` reads, by row and by column; nothing also if there is no row.
    static std::optional<Table> ReadTsv2(std::string_view inputString);

    /// The cells of every line, the first like any other.
    static std::vector<Cells> ReadTsv3(std::string_view inputString);

    /// The titles of a line, which may end in tabs; nothing if there is none, or one is empty or repeated.
    static std::optional<Cells> GetHeader(std::string_view headerString);

    /// Nothing if a line has fewer cells than there are titles; further cells are ignored.
    /// A repeated title is an `ArgumentError`.
    static std::optional<std::vector<Row>> GetContent(const Cells& header, std::span<const std::string_view> lines);

    /// True if no cell of the line is empty.
    static bool CheckHeader(std::string_view header);

    /// The cells of a title line without the empty ones at its end, unchecked.
    static Cells SplitTitles(std::string_view line);

    /// One line of `GetContent`.
    static std::optional<Row> GetRow(const Cells& header, std::string_view line);
};

} // namespace Kelvor::Text
