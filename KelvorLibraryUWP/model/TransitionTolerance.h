#pragma once

#include "KelvorLibraryUWP/model/Constants.h"

#include <string>

namespace Kelvor {

/// How far two transitions may lie apart and still match. Whatever is not above 0 is stored as 0.
class TransitionTolerance {
public:
    TransitionTolerance() = default;
    TransitionTolerance(double q1, double q3, double ce) : _q1(Clamped(q1)), _q3(Clamped(q3)), _ce(Clamped(ce)) {}

    double Q1() const { return _q1; }
    void set_Q1(double value) { _q1 = Clamped(value); }
    double Q3() const { return _q3; }
    void set_Q3(double value) { _q3 = Clamped(value); }
    double CE() const { return _ce; }
    void set_CE(double value) { _ce = Clamped(value); }

    /// "Q1±0.2, Q3±0.2, CE±1.0"
    std::string ToleranceString() const;

    bool operator==(const TransitionTolerance&) const = default;

private:
    static double Clamped(double value) { return value > 0 ? value : 0; }

    double _q1 = Constants::Q1Tolerance;
    double _q3 = Constants::Q3Tolerance;
    double _ce = 1.0;
};

} // namespace Kelvor
