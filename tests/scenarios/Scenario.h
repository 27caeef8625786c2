#pragma once

#include "tests/support/Builders.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/analyst/Analyst.h"

#include <gmock/gmock.h>

namespace Testing {

/// The area of a peak between two times, by the error function.
double AreaBetween(const Peak& peak, double start, double end);

/// A test of the whole program through its window. A dialog that the test does not take from the prompts fails it.
class Scenario : public testing::Test {
protected:
    void TearDown() override;

    /// Writes a sample with one peak on each channel, which is given by its Q1, and returns the file's path.
    std::string WriteSample(const std::string& name, const std::vector<std::pair<double, Peak>>& peaks) const;
    /// Writes a definition file, and returns its path. A row is name, Q1, start and end, parted by tabs.
    std::string WriteTargets(const std::vector<std::string>& rows) const;
    /// The name of that channel in the list and in the tables.
    static std::string Channel(int q1);

    /// Closes the program and launches it again.
    void StartAnew();

    // What is on the screen. These go by what has been drawn, so that a missing repaint shows.

    /// The zone that all panels in view agree on.
    Kelvor::TimeRange Zone() const;
    std::vector<double> Bars() const;
    void ExpectBars(const std::vector<double>& expected) const;

    TemporaryFolder folder;
    std::unique_ptr<Driver::Analyst> analyst = std::make_unique<Driver::Analyst>(1280, 720);
};

/// Within 0.1 %, which allows for the straight lines between the points of a peak.
inline auto IsAbout(double expected)
{
    return testing::NanSensitiveDoubleNear(expected, std::isnan(expected) ? 0 : 1e-3 * std::abs(expected) + 1e-6);
}

} // namespace Testing
