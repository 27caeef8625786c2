#pragma once

#include "KelvorLibraryUWP/formula/Formula.h"
#include "KelvorLibraryUWP/formula/MS2FormulaType.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kelvor::Formula {

/// Intensities of isotopologues relative to the monoisotopic peak, from ¹³C, ²H, ¹⁵N, ¹⁷O and ¹⁸O.
class Isotope {
public:
    /// Of the species with exactly `IsotopeNumber` heavy atoms, relative to the one with none.
    static double Abundance(double IsotopeRatio, int TotalAtomNumber, int IsotopeNumber);

    /// Every way to make up the shift `Delta` from isotopes with the shifts in `DeltaList`, as counts in the order that
    /// the list came in; the list is left sorted. Nothing if `Delta` is below 1 or the smallest shift is not 1.
    static std::optional<std::vector<std::vector<int>>> GetIsotopeCombination(std::vector<int>& DeltaList, int Delta);

    /// Of the peak `delta` daltons above a formula's own.
    static double iRatio(int countC, int countH, int countN, int countO, int delta);
    static double iRatio(const std::vector<int>& countsCHNO, int delta);
    static double iRatio(std::string_view formula, int delta);
    static double iRatio(const AtomCounts& formula, int delta);

    /// Of the transition whose precursor is `i` and whose product is `j` daltons heavier. 1 for `depth` 0, and 0 for a
    /// negative one; beyond that the depth is no limit. 0 if the product side does not fit into the precursor.
    static double iRatio(std::string_view PrecursorFormula, std::string_view MS2Formula, MS2FormulaType type, int depth,
                         int i, int j);
    static double iRatio(const AtomCounts& PrecursorFormula, const AtomCounts& MS2Formula, MS2FormulaType type,
                         int depth, int i, int j);

    /// Those ratios as [i][j] for 0 ≤ j ≤ i ≤ `depth`; nothing for a negative depth or formulas that do not fit.
    static std::optional<std::vector<std::vector<double>>>
    iRatio(std::string_view PrecursorFormula, std::string_view MS2Formula, MS2FormulaType type, int depth);
};

} // namespace Kelvor::Formula
