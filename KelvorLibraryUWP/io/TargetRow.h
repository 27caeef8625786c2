#pragma once

#include "KelvorLibraryUWP/formula/MS2FormulaType.h"
#include "KelvorLibraryUWP/model/Transition.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TextReader.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvor::Text {

/// Column title to its position, from 0.
using ColumnPositions = Platform::OrderedMap<std::string, int>;

/// The titles that a table of compounds with formulas must have.
inline constexpr std::string_view compoundTitles[] = {"Q1",
                                                      "Q3",
                                                      "CE",
                                                      "Polarity",
                                                      "Name",
                                                      "Formula",
                                                      "MS2Formula",
                                                      "MS2FormulaType",
                                                      "IntegrationStartTime",
                                                      "IntegrationEndTime"};

/// Reads a title line and finds the first column with each of the `required`, then the `optional` titles.
/// Nothing if a required one is not there; `missingTitle`, if given, then receives it.
std::optional<ColumnPositions> ReadColumnTitles(Platform::TextReader& reader,
                                                std::span<const std::string_view> required,
                                                std::initializer_list<std::string_view> optional = {},
                                                std::string* missingTitle = nullptr);

/// One data line of a tab-separated table of targets; it lives no longer than its reader and its columns.
/// Numbers are in the current culture. A cell that is not there or cannot be read is a `FormatError` that names its
/// line and column.
class TargetRow {
public:
    /// Consumes one line; nothing at the end of the text and for a blank line.
    static std::optional<TargetRow> Read(Platform::TextReader& reader, const ColumnPositions& columns);

    bool HasColumn(const std::string& title) const { return _columns->Contains(title); }

    /// Empty if the table has no such column.
    std::string_view Cell(const std::string& title) const;

    double Number(const std::string& title) const;

    /// Nothing for an empty cell.
    std::optional<double> OptionalNumber(const std::string& title) const;

    /// A finite number, or nothing for a cell without any digit: an empty one, "n.a.", "NaN".
    std::optional<double> OptionalTime(const std::string& title) const;

    /// From the columns of these names; `NotDefined` for any text but an enumerator's exact name.
    Kelvor::Polarity Polarity() const;
    Formula::MS2FormulaType MS2FormulaType() const;

    /// The text of a cell whose atoms can be counted.
    std::string FormulaText(const std::string& title) const;

private:
    TargetRow(std::string_view line, std::size_t lineNumber, const ColumnPositions& columns);

    [[noreturn]] void Fail(const std::string& title, const std::string& problem) const;

    std::vector<std::string_view> _cells;
    std::size_t _lineNumber;
    const ColumnPositions* _columns;
};

} // namespace Kelvor::Text
