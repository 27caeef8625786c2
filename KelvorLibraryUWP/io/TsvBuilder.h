#pragma once

#include "platform/core/OrderedMap.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvor::Text {

/// Builds a tab-separated table whose lines end with a line feed. Cells are written as they are, without quoting.
class TsvBuilder {
public:
    using Header = Platform::OrderedMap<std::string, std::string>; ///< column key to title, in column order
    using Row = Platform::OrderedMap<std::string, std::string>;    ///< column key to cell

    void SetHeader(std::shared_ptr<const Header> header) { _header = std::move(header); }
    void SetData(std::shared_ptr<const std::vector<Row>> data) { _data = std::move(data); }

    /// The title line and the rows as they are now, with an empty cell where a row lacks a key.
    /// Nothing until both header and data are set.
    std::optional<std::string> resultString() const;
    std::optional<std::string> ToString() const { return resultString(); }

    /// Appends one line to `text`, for tables too long to hold as maps.
    static void AppendRow(std::string& text, std::initializer_list<std::string_view> cells,
                          std::string_view lineEnd = "\n");

private:
    std::shared_ptr<const Header> _header;
    std::shared_ptr<const std::vector<Row>> _data;
};

/// `name` with a blank for each tab and line break, so that it stays in its cell.
std::string AsOneCell(std::string_view name);

} // namespace Kelvor::Text
