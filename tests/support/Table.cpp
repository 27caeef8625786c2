/*
 * Splits the text of a tab-separated table into rows that map each column title to its cell.
 */
#include "tests/support/Table.h"

#include "platform/core/Text.h"

#include <stdexcept>

namespace Testing {

std::vector<TableRow> ParseTable(std::string_view text)
{
    if (!text.ends_with('\n'))
        throw std::runtime_error("The table does not end with a line feed.");
    // The last line feed is cut off so that it does not start another, empty line. "A\tB\n1\t2\n"
    // gives one row, with A = 1 and B = 2.
    const auto lines = Platform::Split(text.substr(0, text.size() - 1), "\n");
    const auto titles = Platform::Split(lines.front(), "\t");
    std::vector<TableRow> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto cells = Platform::Split(lines[line], "\t");
        if (cells.size() != titles.size())
            throw std::runtime_error("The cells do not match the titles: " + std::string(lines[line]));
        TableRow& row = rows.emplace_back();
        for (std::size_t column = 0; column < cells.size(); ++column)
            row.emplace(titles[column], cells[column]);
    }
    return rows;
}

std::vector<std::string> Column(std::string_view table, const std::string& title)
{
    std::vector<std::string> cells;
    // A title that the rows lack makes at() throw, but a table without rows gives an empty result
    // for any title.
    for (const TableRow& row : ParseTable(table))
        cells.push_back(row.at(title));
    return cells;
}

} // namespace Testing
