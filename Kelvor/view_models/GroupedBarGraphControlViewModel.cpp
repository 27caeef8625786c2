/*
 * Sums the finite values of each list, keeps the mean and the standard deviation of those sums for
 * each group, and draws the means as bars. Setting the areas runs UpdateStats, which refills both
 * maps and asks for a redraw. GraphCanvas_Draw works from these maps and the name, not from the
 * areas.
 */
#include "Kelvor/view_models/GroupedBarGraphControlViewModel.h"

#include "KelvorLibraryUWP/utility/Stats.h"
#include "platform/core/Culture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

/// The sum of each list that has a value.
std::vector<double> Totals(const BarChartViewModel::ValueLists& lists)
{
    std::vector<double> totals;
    for (const auto& list : lists) {
        // Stays without a value until a finite one is seen, so that a list with none is left out
        // of the mean instead of counting as 0: {2, NaN, 3} gives 5, {NaN} gives nothing.
        std::optional<double> total;
        for (const double value : list) {
            if (std::isfinite(value))
                total = total.value_or(0) + value;
        }
        if (total)
            totals.push_back(*total);
    }
    return totals;
}

double Largest(const GroupedBarGraphControlViewModel::ValuePerTag& values)
{
    // Needs at least one entry, since the end iterator must not be dereferenced.
    return std::ranges::max_element(values, {}, [](const auto& entry) { return entry.second; })->second;
}

} // namespace

const DependencyProperty<std::shared_ptr<AreasPerTag>>
    GroupedBarGraphControlViewModel::areasProperty("areas", nullptr, &GroupedBarGraphControlViewModel::OnAreasSet);
const DependencyProperty<std::string>
    GroupedBarGraphControlViewModel::nameProperty("name", "", &GroupedBarGraphControlViewModel::OnNameSet);

void GroupedBarGraphControlViewModel::UpdateStats()
{
    _averages.Clear();
    _deviations.Clear();
    if (const auto groups = areas()) {
        for (const auto& [tag, sequence] : *groups) {
            const auto totals = sequence ? Totals(sequence()) : std::vector<double>();
            const double sum = std::accumulate(totals.begin(), totals.end(), 0.0);
            _averages.Add(tag, totals.empty() ? 0 : sum / static_cast<double>(totals.size()));
            _deviations.Add(tag, Utility::Stats::Stdev(totals));
        }
    }
    Invalidate();
}

void GroupedBarGraphControlViewModel::GraphCanvas_Draw(CanvasControl& sender, CanvasDrawEventArgs& args)
{
    args.DrawingSession().Clear(Colors::Transparent);
    // Both maps are filled with the same tags, so this check covers the two calls of Largest
    // below.
    if (_averages.empty())
        return;
    const double deviation = Largest(_deviations);
    // The two may come from different groups: means 10 and 40 with deviations 5 and 2 give 45.
    const double max = Largest(_averages) + deviation;
    ValueLists bars;
    for (const auto& entry : _averages)
        bars.push_back({entry.second});
    DrawChart(args.DrawingSession(), sender.Size(),
              {name(), "Max Avg.: " + FormatFixed(max, 1),
               "Max RSD: " + FormatFixed(max == 0 ? 0 : deviation / max * 100, 1) + "%"},
              bars, max);
}

} // namespace Kelvor::ViewModels
