/*
 * Fills the data-file table, fits its columns to their text and mirrors the list's selection into
 * the rows. The rows and the column widths live in two properties, which are replaced or edited
 * here. Measuring starts from the header, and `GridSplitter_DoubleTapped` copies the result for
 * one column into the widths.
 */
#include "Kelvor/view_models/DetailedDataFilesListViewModel.h"

#include "platform/ui/ListView.h"
#include "platform/ui/SelectorItem.h"
#include "platform/ui/TextBlock.h"

#include <algorithm>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

constexpr std::size_t MostColumns = 17;
constexpr double DefaultColumnWidth = 100;

std::vector<double> TextWidthsIn(const std::shared_ptr<UIElement>& row)
{
    std::vector<double> widths;
    if (!row)
        return widths;
    for (const auto& child : row->VisualChildren()) {
        // Children that are not text are skipped, so an index in the result counts text blocks,
        // not children.
        if (const auto text = child->As<TextBlock>())
            widths.push_back(text->NaturalWidth());
    }
    return widths;
}

} // namespace

using Self = DetailedDataFilesListViewModel;

const DependencyProperty<std::shared_ptr<Self::Rows>> Self::DataFilesProperty("DataFiles");
const DependencyProperty<std::shared_ptr<Self::Widths>> Self::WidthProperty("Width");

DetailedDataFilesListViewModel::DetailedDataFilesListViewModel(std::shared_ptr<Analyzer2> analyzer)
    : _analyzer(std::move(analyzer))
{
    set_DataFiles(std::make_shared<Rows>());
    set_Width(std::make_shared<Widths>(std::vector(MostColumns, DefaultColumnWidth)));
}

std::vector<double> DetailedDataFilesListViewModel::ColumnWidths() const
{
    const auto list = listView();
    if (!list)
        return {};
    std::vector<double> widths = TextWidthsIn(list->Header());
    for (const auto& container : list->Containers()) {
        const std::vector<double> cells = TextWidthsIn(container->ContentTemplateRoot());
        // The header sets the number of columns, and extra cells are ignored. A header of {40, 60}
        // and a row of {55, 30} give {55, 60}.
        for (std::size_t column = 0; column < std::min(widths.size(), cells.size()); ++column)
            widths[column] = std::max(widths[column], cells[column]);
    }
    return widths;
}

void DetailedDataFilesListViewModel::Button_Click()
{
    // Builds new row objects each time, so earlier selection flags are lost, and swaps the
    // finished list in at once.
    const auto rows = std::make_shared<Rows>();
    for (const auto& dataFile : *_analyzer->DataFiles())
        rows->Add(std::make_shared<DetailedDataFileViewModel>(dataFile));
    set_DataFiles(rows);
}

void DetailedDataFilesListViewModel::GridSplitter_DoubleTapped(UIElement& sender)
{
    const auto widths = Width();
    const std::vector<double> needed = ColumnWidths();
    for (std::size_t column = 0; widths && column < std::min(widths->size(), needed.size()); ++column) {
        // The splitter's name carries its column: "Splitter3" fits column 3, counted from 0.
        // Without a list nothing has been measured, and the loop does not run.
        if (sender.Name() == "Splitter" + std::to_string(column))
            widths->Set(column, needed[column]);
    }
}

void DetailedDataFilesListViewModel::ListView_SelectionChanged(UIElement& sender)
{
    const auto list = sender.As<Selector>();
    const auto rows = DataFiles();
    if (!list || !rows)
        return;
    // Asks the list about every row instead of tracking what changed, so rows that were deselected
    // are cleared too.
    for (const auto& row : *rows)
        row->set_IsSelected(list->IsItemSelected(Object(row)));
}

} // namespace Kelvor::ViewModels
