/*
 * Turns a sample's areas into noisy chromatograms, one for each compound and all on the same time
 * axis. Inject first computes every clean peak, then adds the overlapping isotopes, and lays
 * baseline and noise over the sum. PeakWindow uses the same peak shape constants, so a change to
 * the shape moves the integration windows too.
 */
#include "tools/example_study/Injection.h"

#include <cmath>
#include <numbers>

namespace Kelvor::ExampleStudy {
namespace {

// In minutes.
constexpr TimeRange Acquisition = {2, 5};
constexpr double PeakSigma = 0.036;
constexpr double PeakTailing = 0.026;
constexpr double ApexDelay = 0.02; ///< by which that tailing moves the apex

constexpr double BaselineIntensity = 120;
constexpr double IntensityPerIon = 4;      ///< counting single ions is what makes weak signals noisy
constexpr double SprayInstability = 0.015; ///< relative; what is left of the noise on strong signals

/// A Gaussian with an exponential tail, `offset` minutes from its apex. Its area is one, in intensity × seconds.
double PeakProfile(double offset)
{
    if (offset < -6 * PeakSigma || offset > 3 * PeakSigma + 14 * PeakTailing)
        return 0;
    const double z = (offset + ApexDelay) / PeakSigma;
    const double k = PeakSigma / PeakTailing;
    // An exponentially modified Gaussian. The times are in minutes, so the factor 60 is what makes
    // the area one over seconds.
    return std::exp(k * (k / 2 - z)) * std::erfc((k - z) / std::numbers::sqrt2) / (2 * PeakTailing * 60);
}

Samples ScanTimes(int points)
{
    std::vector<double> time(points);
    for (int i = 0; i < points; ++i)
        time[i] = std::lerp(Acquisition.start, Acquisition.end, double(i) / (points - 1));
    return time;
}

std::vector<double> Peak(const Samples& time, double apex, double area)
{
    std::vector<double> peak;
    peak.reserve(time.size());
    for (const double t : time)
        peak.push_back(area * PeakProfile(t - apex));
    return peak;
}

void AddBaselineAndNoise(std::vector<double>& signal, const Samples& time, std::mt19937& random)
{
    std::normal_distribution<double> normal;
    const double baseline = BaselineIntensity * std::exp(0.25 * normal(random));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The background rises with the solvent gradient.
        const double expected = signal[i] + baseline * (1 + 0.1 * (time[i] - Acquisition.start));
        // Counting noise and a relative part add up as variances: an expected 120 spreads by about
        // 22, or 18 %, but 100,000 by about 1,630, or 1.6 %.
        const double spread = std::sqrt(expected * (IntensityPerIon + expected * SprayInstability * SprayInstability));
        signal[i] = std::max(0.0, std::round(expected + spread * normal(random)));
    }
}

} // namespace

TimeRange PeakWindow(double retentionTime)
{
    // Room for the peak's width plus the largest drift. At 3.15 minutes the margin is 0.2205, and
    // rounding outwards to hundredths gives a window from 2.90 to 3.43.
    const double margin = 3.5 * PeakSigma + MaximumDrift * retentionTime;
    return {std::floor((retentionTime - margin - ApexDelay) * 100) / 100,
            std::ceil((retentionTime + margin + 2 * PeakTailing) * 100) / 100};
}

TraceList Inject(const Sample& sample, const std::vector<Compound>& compounds, int points, std::mt19937& random)
{
    const Samples time = ScanTimes(points);
    std::vector<std::vector<double>> peaks;
    for (std::size_t c = 0; c < compounds.size(); ++c)
        peaks.push_back(Peak(time, compounds[c].retentionTime * (1 + sample.drift), sample.areas[c]));

    TraceList traces;
    for (std::size_t c = 0; c < compounds.size(); ++c) {
        // A copy, because `peaks` must stay clean: other compounds may still add this peak as
        // their overlap, wherever they stand in the list.
        std::vector<double> signal = peaks[c];
        for (const Overlap& overlap : compounds[c].overlaps) {
            for (int i = 0; i < points; ++i)
                signal[i] += overlap.ratio * peaks[overlap.source][i];
        }
        AddBaselineAndNoise(signal, time, random);
        traces.push_back(std::make_shared<SingleTrace>(compounds[c].transition, TraceData(time, std::move(signal))));
    }
    return traces;
}

} // namespace Kelvor::ExampleStudy
