/*
 * Turns tab-separated text into rows whose cells are looked up by column title, the first line
 * giving the titles. All rows share that one title list, so a row returned by a query stays usable
 * after its table is gone. A wrong number of cells fails during construction, while an unknown
 * title fails only when a row is asked for it.
 */
#include "tools/analyst/Table.h"

#include "platform/core/Culture.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Driver {

using namespace Platform;

namespace {

Table::Cells TakeCells(std::string_view& text)
{
    const auto cells = Split(TakeLine(text), "\t");
    return {cells.begin(), cells.end()};
}

} // namespace

const std::string& Table::Row::operator[](std::string_view title) const
{
    const auto found = std::ranges::find(*_titles, title);
    if (found == _titles->end())
        throw LookupError("The table has no column \"" + std::string(title) + "\".");
    // Titles and cells match by position: with the titles Target, SampleName and Area, "Area"
    // reads cell 2. If a title occurs twice, its first column counts.
    return _cells[found - _titles->begin()];
}

double Table::Row::Number(std::string_view title) const
{
    return Culture::Current().Parse((*this)[title]);
}

Table::Table(std::string text) : _text(std::move(text))
{
    std::string_view rest = _text;
    _titles = std::make_shared<const Cells>(TakeCells(rest));
    while (!rest.empty()) {
        Cells cells = TakeCells(rest);
        // This check keeps the index in `operator[]` within the row's cells. The message counts
        // rows from 1, without the title line.
        if (cells.size() != _titles->size())
            throw FormatError("Row " + std::to_string(_rows.size() + 1) + " does not have one cell for each title.");
        _rows.emplace_back(_titles, std::move(cells));
    }
}

std::vector<Table::Row> Table::Where(const Conditions& conditions) const
{
    std::vector<Row> rows;
    std::ranges::copy_if(_rows, std::back_inserter(rows), [&](const Row& row) {
        // Without conditions, every row matches.
        return std::ranges::all_of(conditions, [&](const auto& wanted) { return row[wanted.first] == wanted.second; });
    });
    return rows;
}

Table::Row Table::RowOf(const std::string& target, const std::string& sampleName) const
{
    const auto rows = Where({{"Target", target}, {"SampleName", sampleName}});
    if (rows.size() != 1)
        throw LookupError("The table has " + std::to_string(rows.size()) + " rows of " + target + " in " + sampleName +
                          ".");
    return rows.front();
}

} // namespace Driver
