#pragma once

#include "KelvorLibraryUWP/model/Polarity.h"
#include "KelvorLibraryUWP/model/TransitionTolerance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kelvor {

class IntegrationTarget;

/// What one MRM channel measures: precursor m/z, product m/z, collision energy in volts, and polarity.
/// A negative m/z is stored as 0 and a negative energy as its absolute value.
class Transition {
public:
    /// The `CE` of a transition made without one. Handing it to a constructor or setter stores 1: copy the transition
    /// instead, or use `WithOptionalCE`.
    static constexpr double NoCE = -1;

    Transition() = default;
    Transition(double q1, double q3, Kelvor::Polarity polarity = Kelvor::Polarity::NotDefined);
    Transition(double q1, double q3, double ce, Kelvor::Polarity polarity = Kelvor::Polarity::NotDefined);

    /// From values as files hold them, where a negative `ce` means none.
    static Transition WithOptionalCE(double q1, double q3, double ce, Kelvor::Polarity polarity);

    double Q1() const { return _q1; }
    void set_Q1(double value) { _q1 = value < 0 ? 0 : value; }
    double Q3() const { return _q3; }
    void set_Q3(double value) { _q3 = value < 0 ? 0 : value; }
    double CE() const { return _ce; }
    void set_CE(double value) { _ce = value < 0 ? -value : value; }
    bool HasCE() const { return !(_ce < 0); }
    Kelvor::Polarity Polarity() const { return _polarity; }
    void set_Polarity(Kelvor::Polarity value) { _polarity = value; }

    /// Exact; a transition with a NaN in it equals none, not even itself.
    bool operator==(const Transition&) const = default;
    bool Equals(const Transition& other) const { return *this == other; }
    std::int32_t GetHashCode() const;

    /// By Q1, Q3, CE and polarity: negative, zero or positive. NaN comes first.
    int CompareTo(const Transition& other) const;

    /// Of the same polarity and within the tolerance (the default one if none is given), bounds included.
    bool IsSimilarTo(const Transition& other, const std::optional<TransitionTolerance>& tolerance,
                     bool compareCE) const;

    // The two searches are defined in analysis/.
    using OptionalTargets = std::optional<std::span<const std::shared_ptr<IntegrationTarget>>>;

    /// The targets of exactly this transition. No sequence is an `ArgumentNullError`.
    std::vector<std::shared_ptr<IntegrationTarget>> FindTargets(OptionalTargets targets) const;

    /// The targets of a similar transition. Nothing if there are no targets to choose from; otherwise a missing
    /// tolerance is an `ArgumentNullError`.
    std::optional<std::vector<std::shared_ptr<IntegrationTarget>>>
    FindTargetsWithTolerance(OptionalTargets targets, const std::optional<TransitionTolerance>& tolerance,
                             bool compareCE) const;

    std::string TransitionString() const;      ///< "(+)300.1>150.2@25V"
    std::string PolarityString() const;        ///< "Positive"
    std::string PolarityString_Single() const; ///< "+", "-" or "?"
    std::string CE_String() const;             ///< "@25V"; empty without collision energy

private:
    double _q1 = 0;
    double _q3 = 0;
    double _ce = NoCE;
    Kelvor::Polarity _polarity = Kelvor::Polarity::NotDefined;
};

} // namespace Kelvor

template <>
struct std::hash<Kelvor::Transition> {
    std::size_t operator()(const Kelvor::Transition& transition) const { return transition.GetHashCode(); }
};
