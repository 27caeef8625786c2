#pragma once

#include "Kelvor/view_models/BarChartViewModel.h"
#include "platform/core/ObservableList.h"

namespace Kelvor::ViewModels {

/// The values of the selected item as one group of bars for each data file.
class BarGraphControlViewModel : public BarChartViewModel {
public:
    /// One list for each data file. NaN stands for a value that is absent: it has no bar.
    using Areas = Platform::ObservableList<std::vector<double>>;

    explicit BarGraphControlViewModel(std::shared_ptr<Analyzer2> analyzer) : BarChartViewModel(std::move(analyzer)) {}

    /// With none, nothing is drawn.
    static const Platform::DependencyProperty<std::shared_ptr<Areas>> areasProperty;
    std::shared_ptr<Areas> areas() const { return GetValue(areasProperty); }
    void set_areas(std::shared_ptr<Areas> value) { SetValue(areasProperty, std::move(value)); }

    static const Platform::DependencyProperty<std::string> nameProperty;
    std::string name() const { return GetValue(nameProperty); }
    void set_name(std::string value) { SetValue(nameProperty, std::move(value)); }

    void GraphCanvas_Draw(Platform::CanvasControl& sender, Platform::CanvasDrawEventArgs& args);

private:
    void OnAreasSet();

    Platform::Subscription _areasChanged;
};

} // namespace Kelvor::ViewModels
