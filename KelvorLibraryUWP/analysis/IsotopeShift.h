#pragma once

#include "KelvorLibraryUWP/formula/MS2FormulaType.h"
#include "KelvorLibraryUWP/model/Transition.h"

#include <optional>

namespace Kelvor {

/// By how many whole daltons one transition lies above another.
struct IsotopeShift {
    int precursor;
    int product;

    /// Whether `heavier` is measured like `lighter` and lies where its isotopologues, up to `depth` daltons, can
    /// appear.
    static bool IsWithinReach(const Transition& lighter, const Transition& heavier, int depth);

    /// Nothing unless both differences are within 0.2 of a whole number.
    static std::optional<IsotopeShift> Between(const Transition& lighter, const Transition& heavier);

    /// The shift at which the isotopes of `source`, a target of either analysis object, fall on `heavier`.
    /// Nothing if they do not, or if the target lacks its formulas or is kept out of deisotoping.
    template <class Source>
    static std::optional<IsotopeShift> FromCompound(const Source& source, const Transition& heavier)
    {
        const bool isKnown = !source.Formula().empty() && !source.MS2Formula().empty() &&
                             source.MS2FormulaType() != Formula::MS2FormulaType::NotDefined;
        if (!isKnown || !source.IsUsedForDeisotoping() ||
            !IsWithinReach(source.Transition(), heavier, source.DepthOfDeisotoping()))
            return std::nullopt;
        return Between(source.Transition(), heavier);
    }
};

} // namespace Kelvor
