#pragma once

#include "Kelvor/view_models/DetailedDataFileViewModel.h"
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

namespace Platform {
class ListView;
class UIElement;
} // namespace Platform

namespace Kelvor::ViewModels {

/// The data-file table. Its rows are the files that were open when its refresh button was last pressed.
class DetailedDataFilesListViewModel : public Platform::DependencyObject {
public:
    using Rows = Platform::ObservableList<std::shared_ptr<DetailedDataFileViewModel>>;
    using Widths = Platform::ObservableList<double>;

    explicit DetailedDataFilesListViewModel(std::shared_ptr<Analyzer2> analyzer);

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }

    static const Platform::DependencyProperty<std::shared_ptr<Rows>> DataFilesProperty;
    std::shared_ptr<Rows> DataFiles() const { return GetValue(DataFilesProperty); }
    void set_DataFiles(std::shared_ptr<Rows> value) { SetValue(DataFilesProperty, std::move(value)); }

    /// By column, in pixels.
    static const Platform::DependencyProperty<std::shared_ptr<Widths>> WidthProperty;
    std::shared_ptr<Widths> Width() const { return GetValue(WidthProperty); }
    void set_Width(std::shared_ptr<Widths> value) { SetValue(WidthProperty, std::move(value)); }

    std::shared_ptr<Platform::ListView> listView() const { return _listView.lock(); }
    void set_listView(const std::shared_ptr<Platform::ListView>& value) { _listView = value; }

    /// What each column needs for its title and for the rows that are realized.
    std::vector<double> ColumnWidths() const;

    /// Lists the open files anew.
    void Button_Click();

    /// Fits column k, for the splitter named "Splitterk", to its texts.
    void GridSplitter_DoubleTapped(Platform::UIElement& sender);

    void ListView_SelectionChanged(Platform::UIElement& sender);

private:
    std::shared_ptr<Analyzer2> _analyzer;
    std::weak_ptr<Platform::ListView> _listView;
};

} // namespace Kelvor::ViewModels
