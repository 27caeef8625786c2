/*
 * Finds columns by their titles and reads typed values from the rows below. `ReadColumnTitles`
 * takes the title line and records positions; `TargetRow::Read` then splits one line at a time,
 * and the typed getters fetch their text through `Cell`. Problems in a cell end in `Fail`, which
 * adds the line and column to the message.
 */
#include "KelvorLibraryUWP/io/TargetRow.h"

#include "KelvorLibraryUWP/formula/Formula.h"
#include "platform/core/Culture.h"
#include "platform/core/Text.h"

#include <algorithm>

namespace Kelvor::Text {

std::optional<ColumnPositions> ReadColumnTitles(Platform::TextReader& reader,
                                                std::span<const std::string_view> required,
                                                std::initializer_list<std::string_view> optional,
                                                std::string* missingTitle)
{
    // At the end of the text this is an empty line, in which no required title is found.
    const auto titles = Platform::Split(reader.ReadLine().value_or(""), "\t");
    ColumnPositions columns;
    const auto locate = [&](std::string_view title) {
        // If a title occurs twice, the first column with it counts.
        const auto found = std::ranges::find(titles, title);
        if (found != titles.end())
            columns.Add(std::string(title), static_cast<int>(found - titles.begin()));
        return found != titles.end();
    };

    for (const auto title : required) {
        if (locate(title))
            continue;
        // Reports just the first missing title, as the search stops there.
        if (missingTitle)
            *missingTitle = title;
        return std::nullopt;
    }
    // An optional title that is absent is simply not recorded, and `Cell` later returns empty text
    // for it.
    std::ranges::for_each(optional, locate);
    return columns;
}

// Keeps a pointer to `columns`, which must therefore outlive the row.
TargetRow::TargetRow(std::string_view line, std::size_t lineNumber, const ColumnPositions& columns)
    : _cells(Platform::Split(line, "\t")), _lineNumber(lineNumber), _columns(&columns)
{}

std::optional<TargetRow> TargetRow::Read(Platform::TextReader& reader, const ColumnPositions& columns)
{
    const auto line = reader.ReadLine();
    if (!line || Platform::Trim(*line).empty())
        return std::nullopt;
    return TargetRow(*line, reader.LineNumber(), columns);
}

std::string_view TargetRow::Cell(const std::string& title) const
{
    const int* position = _columns->Find(title);
    // A column that the file does not have reads as empty, whereas a row too short for a column
    // that it does have is an error.
    if (!position)
        return {};
    if (static_cast<std::size_t>(*position) >= _cells.size())
        Fail(title, "The row ends before this column.");
    return _cells[*position];
}

double TargetRow::Number(const std::string& title) const
{
    const auto cell = Cell(title);
    // Numbers follow the current culture, so the message shows 760.5 formatted as an example of
    // what is expected.
    const auto number = Platform::Culture::Current().TryParse(cell);
    if (!number) {
        Fail(title,
             "\"" + std::string(cell) + "\" is not a number written like " + Platform::FormatNumber(760.5) + ".");
    }
    return *number;
}

std::optional<double> TargetRow::OptionalNumber(const std::string& title) const
{
    if (Cell(title).empty())
        return std::nullopt;
    return Number(title);
}

std::optional<double> TargetRow::OptionalTime(const std::string& title) const
{
    // Text without any digit, such as "n/a", counts as no time, while `OptionalNumber` accepts
    // only an empty cell as missing and fails on such text.
    if (Cell(title).find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    return Number(title);
}

Polarity TargetRow::Polarity() const
{
    using enum Kelvor::Polarity;
    const auto cell = Cell("Polarity");
    // The comparison is exact, so "positive" in lower case gives `NotDefined`.
    return cell == "Positive" ? Positive : cell == "Negative" ? Negative : NotDefined;
}

Formula::MS2FormulaType TargetRow::MS2FormulaType() const
{
    using enum Formula::MS2FormulaType;
    for (const auto type : {ConstantProduct, ConstantNeutralLoss}) {
        if (Cell("MS2FormulaType") == ToString(type))
            return type;
    }
    return NotDefined;
}

std::string TargetRow::FormulaText(const std::string& title) const
{
    const auto cell = Cell(title);
    try {
        // Parsed only to find out whether the formula overflows; the result is dropped and the
        // cell's own text returned.
        Formula::Formula::GetFormulaInDictionary(cell);
    } catch (const Platform::OverflowError& error) {
        Fail(title, error.what());
    }
    return std::string(cell);
}

void TargetRow::Fail(const std::string& title, const std::string& problem) const
{
    // Always throws, and the callers rely on it: `Number` dereferences its result and `Cell`
    // indexes the row right after their checks.
    throw Platform::FormatError("Line " + std::to_string(_lineNumber) + ", column \"" + title + "\": " + problem);
}

} // namespace Kelvor::Text
