/*
 * Writes input files for the tests, restarts the program between steps and reads back what it has
 * drawn. Samples and targets are built with the same Q3, energy and polarity, which `Channel` also
 * spells out, so these three must change together. `Zone` and `Bars` check the screen for
 * consistency while they read it, and `ExpectBars` builds on that.
 */
#include "tests/scenarios/Scenario.h"

#include "Kelvor/view_models/MainViewModel.h"
#include "KelvorLibraryUWP/model/DataFileHandler.h"

#include <QWidget>

#include <numbers>

using namespace Kelvor;

namespace Testing {

double AreaBetween(const Peak& peak, double start, double end)
{
    // Runs from −1 to 1 across the peak, hence the halving. One sigma either side of the apex
    // gives 0.683 of the area.
    const auto below = [&](double time) { return std::erf((time - peak.time) / peak.sigma / std::numbers::sqrt2); };
    return peak.Area() * (below(end) - below(start)) / 2;
}

void Scenario::TearDown()
{
    for (const auto& [title, content] : analyst->Prompts().messages)
        ADD_FAILURE() << "Dialog: " << title << "\n" << content;
}

std::string Scenario::WriteSample(const std::string& name, const std::vector<std::pair<double, Peak>>& peaks) const
{
    std::vector<Chromatogram> chromatograms;
    for (const auto& [q1, peak] : peaks)
        chromatograms.push_back({MakeTransition(q1), MakePeaks({peak})});
    return folder.Write(name + ".kvd", DataFileHandler::SerializeData(*MakeDataFile(name, chromatograms))).Path();
}

std::string Scenario::WriteTargets(const std::vector<std::string>& rows) const
{
    std::string text = "Name\tQ1\tIntegrationStartTime\tIntegrationEndTime\tQ3\tCE\tPolarity\n";
    for (const std::string& row : rows)
        text += row + "\t184.1\t25\tPositive\n";
    return folder.Write("targets.tdf", text).Path();
}

std::string Scenario::Channel(int q1)
{
    return "(+)" + std::to_string(q1) + ">184.1@25V";
}

void Scenario::StartAnew()
{
    // Unread dialogs are reported first, since they go with the old program. The reset then ends
    // it before the new one starts; assignment alone would have both alive for a moment.
    TearDown();
    analyst.reset();
    analyst = std::make_unique<Driver::Analyst>(1280, 720);
}

TimeRange Scenario::Zone() const
{
    std::optional<TimeRange> zone;
    for (std::size_t i = 0; i < analyst->PanelCount(); ++i) {
        const auto& panel = analyst->PanelViewModel(i);
        // Panels scrolled out of view are skipped, as they may hold an older drawing. If none is
        // in view, `value()` below throws.
        if (!panel.canvasControl() || panel.canvasControl()->Widget().visibleRegion().isEmpty())
            continue;
        const TimeWindow& window = panel.cg().IntegrationTimeWindow().value();
        const TimeRange drawn{window.start(), window.end()};
        EXPECT_EQ(drawn, zone.value_or(drawn)) << "in panel " << i;
        zone = drawn;
    }
    return zone.value();
}

std::vector<double> Scenario::Bars() const
{
    const auto graph = analyst->ViewModel().barGraphControlViewModel();
    std::vector<double> bars;
    for (const auto& values : *graph->areas())
        bars.insert(bars.end(), values.begin(), values.end());
    double tallest = 0;
    // `fmax` passes over NaN, so a bar without a number does not spoil the maximum.
    for (const double bar : bars)
        tallest = std::fmax(tallest, bar);
    if (!bars.empty()) {
        EXPECT_EQ(graph->maxValue(), tallest) << "The graph on the screen is an older one.";
    }
    return bars;
}

void Scenario::ExpectBars(const std::vector<double>& expected) const
{
    std::vector<testing::Matcher<double>> matchers;
    std::ranges::transform(expected, std::back_inserter(matchers), IsAbout);
    EXPECT_THAT(Bars(), testing::ElementsAreArray(matchers));
}

} // namespace Testing
