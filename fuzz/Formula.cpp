// Formulas and isotope ratios. An input is a precursor's formula and, on the next line, the product side's.

#include "KelvorLibraryUWP/formula/Isotope.h"
#include "KelvorLibraryUWP/model/Constants.h"
#include "fuzz/support/Fuzzing.h"
#include "platform/core/Text.h"

#include <cmath>

namespace {

using namespace Kelvor::Formula;
using Fuzzing::Require;

void CheckText(std::string_view formula)
{
    const std::string canonical = Formula::parseFormulaString(formula);
    // Atoms are compared, not texts, since one formula can be spelt in several ways.
    Require(Formula::GetFormulaInDictionary(canonical) == Formula::GetFormulaInDictionary(formula),
            "the canonical text has the same atoms");
    Require(Formula::Subtract(formula, canonical) == "", "nothing is left of a formula less itself");
    Require(Formula::exactMassFromFormula(formula, 0) >= 0, "no mass is negative");
}

void CheckRatios(std::string_view precursor, std::string_view product, MS2FormulaType type)
{
    constexpr int depth = Kelvor::Constants::DepthOfDeisotoping;
    const AtomCounts precursorAtoms = Formula::GetFormulaInDictionary(precursor);
    const AtomCounts productAtoms = Formula::GetFormulaInDictionary(product);
    // The last pair takes `i` up to the depth itself. Each pair goes through both overloads, one
    // given text and one given atom counts.
    for (const auto& [i, j] : {std::pair(1, 0), {2, 2}, {depth, 4}}) {
        for (const double ratio : {Isotope::iRatio(precursor, product, type, depth, i, j),
                                   Isotope::iRatio(precursorAtoms, productAtoms, type, depth, i, j)})
            Require(std::isfinite(ratio) && ratio >= 0, "a ratio is a number and not negative");
    }

    // However a shift is shared between the product and the loss, together they make up the precursor's peak.
    if (const auto table = Isotope::iRatio(precursor, product, type, 2)) {
        // The tolerance is relative to the sum, so a sum of 5 may be off by 5e-9 and a sum of zero
        // must match exactly.
        const double sum = (*table)[2][0] + (*table)[2][1] + (*table)[2][2];
        Require(std::abs(sum - Isotope::iRatio(precursor, 2)) <= 1e-9 * sum, "the transitions add up to the precursor");
    }
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    // `TakeLine` cuts the line it returns off `input`, so the product must be read after it.
    const std::string_view precursor = Platform::TakeLine(input);
    const std::string_view product = input;
    // Parses both formulas once before any check. Atom counts too large to hold end the run
    // quietly here; the checks below stand outside the `try`, so an `OverflowError` from them is a
    // fault.
    try {
        Formula::GetFormulaInDictionary(precursor);
        Formula::GetFormulaInDictionary(product);
    } catch (const Platform::OverflowError&) {
        return;
    }
    CheckText(precursor);
    CheckRatios(precursor, product, MS2FormulaType::ConstantProduct);
    CheckRatios(precursor, product, MS2FormulaType::ConstantNeutralLoss);
}
