#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Driver {

/// A copied table, read as a spreadsheet would: a line of titles, and rows of as many cells, parted by tabs.
class Table {
public:
    using Cells = std::vector<std::string>;

    class Row {
    public:
        Row(std::shared_ptr<const Cells> titles, Cells cells) : _titles(std::move(titles)), _cells(std::move(cells)) {}

        /// A title that the table lacks is a `LookupError`.
        const std::string& operator[](std::string_view title) const;
        /// Read in the current culture. Any other text, "n.a." too, is a `FormatError`.
        double Number(std::string_view title) const;

    private:
        std::shared_ptr<const Cells> _titles;
        Cells _cells;
    };

    /// Pairs of a title and the text that a row must have under it.
    using Conditions = std::vector<std::pair<std::string, std::string>>;

    /// A row with more or fewer cells than there are titles is a `FormatError`.
    explicit Table(std::string text);

    const std::string& Text() const { return _text; }
    const Cells& Titles() const { return *_titles; }
    const std::vector<Row>& Rows() const { return _rows; }

    std::vector<Row> Where(const Conditions& conditions) const;
    /// The one row of this channel or target in this sample; a `LookupError` if there are none or several.
    Row RowOf(const std::string& target, const std::string& sampleName) const;

private:
    std::string _text;
    std::shared_ptr<const Cells> _titles;
    std::vector<Row> _rows;
};

} // namespace Driver
