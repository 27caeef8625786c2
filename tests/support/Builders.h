#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Testing {

/// A Gaussian peak; times in minutes.
struct Peak {
    double time = 5;
    double height = 1000;
    double sigma = 0.1;

    /// The closed form, in intensity × seconds.
    double Area() const;
};

/// Equally spaced times, both ends included.
struct TimeAxis {
    double start = 0;
    double end = 10;
    int points = 1001;
};

Kelvor::TraceData MakeTrace(std::vector<double> time, std::vector<double> intensity);

/// The sum of the peaks on a flat baseline, without noise.
Kelvor::TraceData MakePeaks(const std::vector<Peak>& peaks, double baseline = 0, TimeAxis axis = {});

/// A positive transition at 25 V.
Kelvor::Transition MakeTransition(double q1, double q3 = 184.1);

struct Chromatogram {
    Kelvor::Transition transition;
    Kelvor::TraceData data;
};

/// `name` is the sample's name; the file's is `name` + ".kvd" and the `GUID` is "guid-" + `name`.
///
///     MakeDataFile("A", {{MakeTransition(760.6), MakePeaks({{.time = 4, .height = 500}})}})
std::shared_ptr<Kelvor::DataFile> MakeDataFile(const std::string& name, const std::vector<Chromatogram>& chromatograms,
                                               Kelvor::DataFileType type = Kelvor::DataFileType::Unknown,
                                               double level = 0);

} // namespace Testing

// How failing tests show these values.
namespace Kelvor {
void PrintTo(const Transition& transition, std::ostream* out);
void PrintTo(const PeakIntegral& integral, std::ostream* out);
void PrintTo(const IntensityRange& range, std::ostream* out);
void PrintTo(const TimeRange& range, std::ostream* out);
} // namespace Kelvor
