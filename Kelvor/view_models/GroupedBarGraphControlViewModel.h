#pragma once

#include "Kelvor/view_models/BarChartViewModel.h"
#include "KelvorLibraryUWP/analysis/ItemTypes.h"

namespace Kelvor::ViewModels {

/// One bar for each group of data files: the mean of the files' totals.
class GroupedBarGraphControlViewModel : public BarChartViewModel {
public:
    using ValuePerTag = Platform::OrderedMap<std::string, double>;

    explicit GroupedBarGraphControlViewModel(std::shared_ptr<Analyzer2> analyzer)
        : BarChartViewModel(std::move(analyzer))
    {}

    /// Read when it is set, and by `UpdateStats`. With none, nothing is drawn.
    static const Platform::DependencyProperty<std::shared_ptr<AreasPerTag>> areasProperty;
    std::shared_ptr<AreasPerTag> areas() const { return GetValue(areasProperty); }
    void set_areas(std::shared_ptr<AreasPerTag> value) { SetValue(areasProperty, std::move(value)); }

    static const Platform::DependencyProperty<std::string> nameProperty;
    std::string name() const { return GetValue(nameProperty); }
    void set_name(std::string value) { SetValue(nameProperty, std::move(value)); }

    /// Over the data files that have a value; 0 for a group without any.
    const ValuePerTag& averages() const { return _averages; }
    const ValuePerTag& deviations() const { return _deviations; }

    void UpdateStats();
    void GraphCanvas_Draw(Platform::CanvasControl& sender, Platform::CanvasDrawEventArgs& args);

private:
    void OnAreasSet() { UpdateStats(); }

    ValuePerTag _averages;
    ValuePerTag _deviations;
};

} // namespace Kelvor::ViewModels
