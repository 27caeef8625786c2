/*
 * Draws groups of bars from lists of numbers, under a title with a name and the largest value.
 * Replacing the lists or changing them only invalidates the canvas; the next draw reads them
 * afresh and works out the maximum again.
 */
#include "Kelvor/view_models/BarGraphControlViewModel.h"

#include "platform/core/Culture.h"

#include <cmath>

namespace Kelvor::ViewModels {

using namespace Platform;

namespace {

/// 0 if there is no value.
double Largest(const BarChartViewModel::ValueLists& lists)
{
    // Starts empty rather than at 0, so that lists with only negative values still give their own
    // maximum. NaN and infinities are passed over.
    std::optional<double> largest;
    for (const auto& list : lists) {
        for (const double value : list) {
            if (std::isfinite(value))
                largest = std::max(largest.value_or(value), value);
        }
    }
    return largest.value_or(0);
}

} // namespace

const DependencyProperty<std::shared_ptr<BarGraphControlViewModel::Areas>>
    BarGraphControlViewModel::areasProperty("areas", nullptr, &BarGraphControlViewModel::OnAreasSet);
const DependencyProperty<std::string> BarGraphControlViewModel::nameProperty("name", "?nameProperty?",
                                                                             &BarGraphControlViewModel::OnNameSet);

void BarGraphControlViewModel::OnAreasSet()
{
    const auto lists = areas();
    _areasChanged = lists ? lists->CollectionChanged.Subscribe([this](auto&) { Invalidate(); }) : Subscription();
    Invalidate();
}

void BarGraphControlViewModel::GraphCanvas_Draw(CanvasControl& sender, CanvasDrawEventArgs& args)
{
    const auto lists = areas();
    if (!lists || lists->empty())
        return;
    const double max = Largest(lists->Items());
    // The larger the maximum, the fewer decimals: 250 gets one, 50 two, 5 three, and 1 or less
    // four.
    const int decimals = max > 100 ? 1 : max > 10 ? 2 : max > 1 ? 3 : 4;
    DrawChart(args.DrawingSession(), sender.Size(), {name(), "Max: " + FormatFixed(max, decimals)}, lists->Items(),
              max);
}

} // namespace Kelvor::ViewModels
