// Averages and derivatives of chromatograms, and the data files made of them.

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "KelvorLibraryUWP/utility/Doubles.h"
#include "platform/core/Parallel.h"

#include <cmath>
#include <limits>

namespace Kelvor {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// Twice the shortest interval between two points, but not below 0.002; 0.001 if no chromatogram has three points.
double SamplingStep(const TraceList& traces)
{
    constexpr double finestInterval = 0.001;
    std::optional<double> shortest;
    for (const auto& trace : traces) {
        if (trace->Length() < 3)
            continue;
        // Two equal times give an interval of 0. The floor below keeps the step positive, which
        // matters because the grid and the bin means divide by it.
        for (int i = 1; i < trace->Length(); ++i)
            shortest = std::min(shortest.value_or(infinity), trace->Time()[i] - trace->Time()[i - 1]);
    }
    // A shortest interval of 0.25 gives a step of 0.5, and one of 0.0002 is raised to 0.001 and
    // gives 0.002.
    return shortest ? 2 * std::max(finestInterval, *shortest) : finestInterval;
}

/// The multiples of `step` that span the corrected times of all chromatograms.
std::vector<double> CommonGrid(const TraceList& traces, double step, const std::string& channelName)
{
    double first = infinity, last = -infinity;
    for (const auto& trace : traces) {
        first = std::min(first, trace->GetCorrectedTime(0));
        last = std::max(last, trace->GetCorrectedTime(trace->Length() - 1));
    }
    // With step 0.5 and times from 1.2 to 3.1, the quotients 2.4 and 6.2 are cut to 2 and 6. That
    // makes 6 - 2 + 1 = 5 points: 1.0, 1.5, 2.0, 2.5 and 3.0. The first point can thus lie before
    // the first measured time.
    const double firstStep = std::trunc(Utility::RoundToThousandths(first) / step);
    const double points = std::trunc(Utility::RoundToThousandths(last) / step) - firstStep + 1;

    constexpr double mostPoints = 1e7;
    // The negated comparison also rejects a count that is not a number, which would pass a plain
    // test for being too large.
    if (!(points <= mostPoints)) {
        throw Platform::InvalidOperationError("The chromatograms of " + channelName +
                                              " span too long a time to be averaged.");
    }
    // The count is negative if the last time lies before the first; converting that to an unsigned
    // size would be undefined.
    std::vector<double> grid(static_cast<std::size_t>(std::max(points, 0.0)));
    // Each point is computed from its index, so rounding errors do not add up along the grid.
    for (std::size_t k = 0; k < grid.size(); ++k)
        grid[k] = (firstStep + static_cast<double>(k)) * step;
    return grid;
}

/// Adds the chromatogram's mean intensity over the bin around each point of the grid.
void AddBinMeans(const SingleTrace& trace, const std::vector<double>& grid, double step, std::vector<double>& sums)
{
    constexpr double secondsPerMinute = 60;
    // The grid is in corrected time but the trace data are in the file's own time, so the anchors,
    // if there are any, map each point back first.
    const auto ownGrid = trace.InvertedAnchors() ? Utility::Points::Lerp(grid, trace.InvertedAnchors()) : grid;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        // The bin reaches half a step to either side. Times are in minutes and areas in intensity
        // × seconds: a constant intensity of 100 over a step of 0.01 gives 100 × 0.6 = 60, and 60
        // / 0.6 is 100 again.
        const double area = trace.TraceData().Integrate(ownGrid[k] - step * 0.5, ownGrid[k] + step * 0.5).area;
        sums[k] += area / (step * secondsPerMinute);
    }
}

/// The two end points have no value of their own.
void RepeatNeighboursAtEnds(std::vector<double>& values)
{
    if (values.size() < 2)
        return;
    // With two values the second assignment reads the front just written, so 3 and 7 become 7 and
    // 7.
    values.front() = values[1];
    values.back() = values[values.size() - 2];
}

std::shared_ptr<DataFile> MakeDataFile(std::string fileName, std::string sampleName, TraceList traces)
{
    auto dataFile = std::make_shared<DataFile>();
    dataFile->set_Kelvor(std::move(traces));
    dataFile->set_FileName(std::move(fileName));
    dataFile->set_SampleName(std::move(sampleName));
    return dataFile;
}

} // namespace

std::shared_ptr<SingleTrace> IntegrationTarget::GetDifferentiatedChrom(const SingleTrace& trace, int deg)
{
    // The loop indexes the times by positions in the intensities, so both must have the same
    // length.
    trace.TraceData().RequireEqualLengths();
    const Samples& time = trace.Time();
    std::vector<double> values = trace.Intensity().ToVector();
    for (int pass = 0; pass < deg; ++pass) {
        // Each pass reads from a copy, because values[i - 1] has already been overwritten when
        // point i is computed.
        const std::vector<double> before = values;
        for (std::size_t i = 1; i + 1 < values.size(); ++i) {
            // The new value is the sum of the slopes to the left and right neighbours: intensities
            // 0, 2, 6 at times 0, 1, 2 give 2 + 4 = 6 in the middle.
            values[i] = (before[i + 1] - before[i]) / (time[i + 1] - time[i]) +
                        (before[i] - before[i - 1]) / (time[i] - time[i - 1]);
        }
    }
    RepeatNeighboursAtEnds(values);
    // The times are copied: a stretch of the source file's block would keep all of it in memory.
    return std::make_shared<SingleTrace>(trace.Transition(), TraceData(time.ToVector(), std::move(values)));
}

std::shared_ptr<SingleTrace> IntegrationTarget::GetAveravedChrom() const
{
    TraceList traces;
    for (const auto& entry : _targetKelvor) {
        std::ranges::copy_if(KelvorOf(entry.first), std::back_inserter(traces),
                             [](const auto& trace) { return IsMeasurable(trace->TraceData()); });
    }
    // The result is then a chromatogram without points rather than null, so the averaged file
    // still has one entry for each channel.
    if (traces.empty())
        return std::make_shared<SingleTrace>(_transition, TraceData());

    const double step = SamplingStep(traces);
    const std::vector<double> grid = CommonGrid(traces, step, _compoundName);
    std::vector<double> means(grid.size());
    for (const auto& trace : traces)
        AddBinMeans(*trace, grid, step, means);
    // The divisor counts every collected trace, including those that do not reach a given bin.
    for (double& mean : means)
        mean /= static_cast<double>(traces.size());
    // The end bins can lie partly outside the measured times. They are replaced before the
    // smoothing, which would otherwise spread their values inwards.
    RepeatNeighboursAtEnds(means);

    constexpr double smoothingMinutes = 0.1;
    TraceData average(grid, std::move(means));
    average.GaussianSmoothByTimeWindow(smoothingMinutes, 1);
    return std::make_shared<SingleTrace>(_transition, average);
}

std::shared_ptr<DataFile> Analyzer2::GetAveragedDataFile() const
{
    const ItemList& channels = _channels->Items();
    TraceList traces(channels.size());
    // The list has its full size beforehand and each iteration writes only its own slot, so no
    // lock is needed and the traces keep the order of the channels.
    Platform::ParallelFor(channels.size(), [&](std::size_t i) { traces[i] = channels[i]->GetAveravedChrom(); });
    return MakeDataFile("Averaged", "Averaged", std::move(traces));
}

DataFileList Analyzer2::GetDifferentiatedDataFile(const DataFile& inputDataFile, int degree) const
{
    DataFileList derivatives;
    for (int order = 1; order <= degree; ++order) {
        // Each order is derived from the one before it. The reference is to the data file itself,
        // not to its pointer in the list, so it stays valid when the list grows.
        const DataFile& source = derivatives.empty() ? inputDataFile : *derivatives.back();
        TraceList traces;
        for (const auto& trace : source.Kelvor())
            traces.push_back(IntegrationTarget::GetDifferentiatedChrom(*trace, 1));
        // The suffix is added to the input's names, not the source's, so the second order of "A"
        // is "A_Dif(2)".
        const std::string suffix = "_Dif(" + std::to_string(order) + ")";
        derivatives.push_back(
            MakeDataFile(inputDataFile.FileName() + suffix, inputDataFile.SampleName() + suffix, std::move(traces)));
    }
    return derivatives;
}

} // namespace Kelvor
