/*
 * Keeps the column widths of the header, the rows and the view model in step. A change to the
 * header is stored in the view model and copied to the rows that exist; a row filled later is
 * aligned at that moment. In the other direction, a width replaced in the view model is written to
 * the header.
 */
#include "Kelvor/Views/DetailedDataFilesListView.h"

#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/DetailedDataFileViewModel.h"
#include "Kelvor/view_models/DetailedDataFilesListViewModel.h"
#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridSplitter.h"
#include "platform/ui/ListView.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::DetailedDataFilesListViewModel>>
    DetailedDataFilesListView::ViewModelProperty("ViewModel", nullptr, &DetailedDataFilesListView::OnViewModelSet);

DetailedDataFilesListView::DetailedDataFilesListView()
{
    // Has to come first: the handlers below need the list and its header.
    InitializeComponent();
    _subscriptions += HeaderGrid().ColumnDefinitionsChanged.Subscribe([this](UIElement&, RoutedEventArgs&) {
        StoreColumnWidths();
        for (const auto& row : theListView->Containers())
            AlignWithHeader(*row);
    });
    _subscriptions += theListView->ContainerContentChanging.Subscribe(
        [this](UIElement&, ContainerContentChangingEventArgs& args) { AlignWithHeader(*args.ItemContainer); });
}

void DetailedDataFilesListView::OnViewModelSet()
{
    // Done before the null check, so that a view model that was replaced or removed can no longer
    // move the header.
    _widthChanged.Reset();
    const auto viewModel = ViewModel();
    if (!viewModel)
        return;
    viewModel->set_listView(theListView);
    // The header's widths win over those in a new view model. Storing them before subscribing
    // keeps these writes from coming back as changes.
    StoreColumnWidths();
    _widthChanged = viewModel->Width()->CollectionChanged.Subscribe([this](const CollectionChange& change) {
        if (change.action == CollectionChange::Action::Replace && change.index < ColumnCount)
            HeaderGrid().SetColumnWidth(change.index, GridLength((*ViewModel()->Width())[change.index]));
    });
}

Grid& DetailedDataFilesListView::HeaderGrid() const
{
    return *theListView->Header()->As<Grid>();
}

void DetailedDataFilesListView::StoreColumnWidths()
{
    const auto widths = ViewModel() ? ViewModel()->Width() : nullptr;
    const auto columns = HeaderGrid().ColumnDefinitions();
    // A shorter list limits the loop: with 3 widths, only columns 0 to 2 are stored. A null list
    // ends it at once.
    for (std::size_t i = 0; widths && i < std::min(ColumnCount, widths->size()); ++i) {
        // Skipping equal widths stops an echo: if the view model sets 120 and the header then
        // reports 120, nothing is written back.
        if ((*widths)[i] != columns[i].Width.Value())
            widths->Set(i, columns[i].Width.Value());
    }
}

void DetailedDataFilesListView::AlignWithHeader(const SelectorItem& row) const
{
    row.ContentTemplateRoot()->As<Grid>()->set_ColumnDefinitions(HeaderGrid().ColumnDefinitions());
}

} // namespace Kelvor::Views

#include "Kelvor/Views/DetailedDataFilesListView.g.hpp"
