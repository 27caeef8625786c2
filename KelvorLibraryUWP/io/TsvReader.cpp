#include "KelvorLibraryUWP/io/TsvReader.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <set>

namespace Kelvor::Text {
namespace {

std::vector<std::string_view> NonEmptyLines(std::string_view text)
{
    return Platform::Split(text, "\r\n", Platform::EmptyPieces::Drop);
}

TsvReader::Cells CellsOf(std::string_view line)
{
    const auto cells = Platform::Split(line, "\t");
    return TsvReader::Cells(cells.begin(), cells.end());
}

} // namespace

std::optional<std::vector<TsvReader::Row>> TsvReader::ReadTsv(std::string_view inputString)
{
    const auto lines = NonEmptyLines(inputString);
    if (lines.empty())
        throw Platform::ArgumentError("The text has no title line.", "inputString");
    const auto header = GetHeader(lines.front());
    return header ? GetContent(*header, std::span(lines).subspan(1)) : std::nullopt;
}

std::optional<TsvReader::Table> TsvReader::ReadTsv2(std::string_view inputString)
{
    const auto rows = ReadTsv(inputString);
    if (!rows || rows->empty())
        return std::nullopt;

    Table table;
    for (const auto& [title, cell] : rows->front())
        table.titles.push_back(title);
    table.columns.resize(table.titles.size());
    for (const Row& row : *rows) {
        Cells& cells = table.rows.emplace_back();
        for (const auto& [title, cell] : row) {
            table.columns[cells.size()].push_back(cell);
            cells.push_back(cell);
        }
    }
    return table;
}

std::vector<TsvReader::Cells> TsvReader::ReadTsv3(std::string_view inputString)
{
    std::vector<Cells> rows;
    for (const std::string_view line : NonEmptyLines(inputString))
        rows.push_back(CellsOf(line));
    return rows;
}

std::optional<TsvReader::Cells> TsvReader::GetHeader(std::string_view headerString)
{
    Cells titles = SplitTitles(headerString);
    const std::set<std::string_view> distinct(titles.begin(), titles.end());
    if (titles.empty() || distinct.contains("") || distinct.size() < titles.size())
        return std::nullopt;
    return titles;
}

std::optional<std::vector<TsvReader::Row>> TsvReader::GetContent(const Cells& header,
                                                                 std::span<const std::string_view> lines)
{
    std::vector<Row> rows;
    for (const std::string_view line : lines) {
        auto row = GetRow(header, line);
        if (!row)
            return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

bool TsvReader::CheckHeader(std::string_view header)
{
    return std::ranges::none_of(Platform::Split(header, "\t"), [](std::string_view cell) { return cell.empty(); });
}

TsvReader::Cells TsvReader::SplitTitles(std::string_view line)
{
    Cells titles = CellsOf(line);
    while (!titles.empty() && titles.back().empty())
        titles.pop_back();
    return titles;
}

std::optional<TsvReader::Row> TsvReader::GetRow(const Cells& header, std::string_view line)
{
    const auto cells = Platform::Split(line, "\t");
    if (cells.size() < header.size())
        return std::nullopt;
    Row row;
    for (std::size_t column = 0; column < header.size(); ++column)
        row.Add(header[column], std::string(cells[column]));
    return row;
}

} // namespace Kelvor::Text
