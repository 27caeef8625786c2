#include "KelvorLibraryUWP/io/TsvBuilder.h"

namespace Kelvor::Text {
namespace {

template <class Columns, class CellOf>
void AppendLine(std::string& text, const Columns& columns, CellOf cellOf, std::string_view lineEnd = "\n")
{
    bool isFirst = true;
    for (const auto& column : columns) {
        if (!std::exchange(isFirst, false))
            text += '\t';
        text += cellOf(column);
    }
    text += lineEnd;
}

} // namespace

std::optional<std::string> TsvBuilder::resultString() const
{
    if (!_header || !_data)
        return std::nullopt;

    std::string text;
    AppendLine(text, *_header, [](const auto& column) { return std::string_view(column.second); });
    for (const Row& row : *_data) {
        AppendLine(text, *_header, [&](const auto& column) {
            const std::string* cell = row.Find(column.first);
            return cell ? std::string_view(*cell) : std::string_view();
        });
    }
    return text;
}

void TsvBuilder::AppendRow(std::string& text, std::initializer_list<std::string_view> cells, std::string_view lineEnd)
{
    AppendLine(text, cells, std::identity(), lineEnd);
}

std::string AsOneCell(std::string_view name)
{
    std::string cell;
    char previous = 0;
    for (const char c : name) {
        if (c != '\n' || previous != '\r')
            cell += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
        previous = c;
    }
    return cell;
}

} // namespace Kelvor::Text
