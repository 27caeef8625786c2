/*
 * Builds noise-free traces and data files whose peak areas are known in closed form, so tests can
 * compare the program's integration with exact numbers. Peaks become a sampled trace, traces pair
 * with transitions, and `MakeDataFile` gathers them into one file. The printers at the end make
 * failed comparisons readable.
 */
#include "tests/support/Builders.h"

#include <cmath>
#include <numbers>

using namespace Kelvor;

namespace Testing {

double Peak::Area() const
{
    // The factor 60 turns minutes into seconds: height 1000 and sigma 0.1 give about 15,040.
    return height * sigma * std::sqrt(2 * std::numbers::pi) * 60;
}

TraceData MakeTrace(std::vector<double> time, std::vector<double> intensity)
{
    return TraceData(std::move(time), std::move(intensity));
}

TraceData MakePeaks(const std::vector<Peak>& peaks, double baseline, TimeAxis axis)
{
    std::vector<double> time(axis.points);
    std::vector<double> intensity(axis.points, baseline);
    for (int i = 0; i < axis.points; ++i) {
        // The default axis steps by 0.01 minutes, so point 500 lies at 5. The `max` avoids
        // dividing by zero when there is a single point, which then sits at the start.
        time[i] = axis.start + (axis.end - axis.start) * i / std::max(axis.points - 1, 1);
        for (const Peak& peak : peaks)
            intensity[i] += peak.height * std::exp(-0.5 * std::pow((time[i] - peak.time) / peak.sigma, 2));
    }
    return MakeTrace(std::move(time), std::move(intensity));
}

Transition MakeTransition(double q1, double q3)
{
    return Transition(q1, q3, 25, Polarity::Positive);
}

std::shared_ptr<DataFile> MakeDataFile(const std::string& name, const std::vector<Chromatogram>& chromatograms,
                                       DataFileType type, double level)
{
    auto file = std::make_shared<DataFile>();
    // Files made with the same name share this GUID, so distinct files need distinct names.
    file->set_GUID("guid-" + name);
    file->set_SampleName(name);
    file->set_FileName(name + ".kvd");
    file->set_DataFileType(type);
    file->set_Level(level);
    for (const auto& [transition, data] : chromatograms)
        file->AddKelvor(std::make_shared<SingleTrace>(transition, data));
    return file;
}

} // namespace Testing

namespace Kelvor {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print.
void PrintTo(const Transition& transition, std::ostream* out)
{
    *out << transition.TransitionString();
}

void PrintTo(const PeakIntegral& integral, std::ostream* out)
{
    *out << "area " << integral.area << ", height " << integral.height << ", " << integral.areaAboveBaseline
         << " above the baseline at " << integral.baseline;
}

void PrintTo(const IntensityRange& range, std::ostream* out)
{
    *out << range.min << " to " << range.max;
}

void PrintTo(const TimeRange& range, std::ostream* out)
{
    *out << range.start << " to " << range.end;
}

} // namespace Kelvor
