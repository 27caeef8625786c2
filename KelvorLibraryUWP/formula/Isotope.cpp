/*
 * Computes how strong a molecule or transition is at a given number of daltons above its lightest
 * form, relative to that form. The `iRatio` for plain counts does the work: it sums over the ways
 * heavy isotopes can make up the shift, with `Abundance` weighing each element. For a transition,
 * the precursor is split into neutral loss and product ion, and the ratios of the two parts are
 * multiplied. Overloads that take text parse it into counts first.
 */
#include "KelvorLibraryUWP/formula/Isotope.h"

#include "KelvorLibraryUWP/formula/Constants.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace Kelvor::Formula {
namespace {

// Squares the base for each binary digit of the exponent: for 5, the result takes up base^1 and
// base^4. An exponent of 0 gives 1.
double Power(double base, int exponent)
{
    double result = 1;
    for (; exponent > 0; exponent /= 2, base *= base) {
        if (exponent % 2 != 0)
            result *= base;
    }
    return result;
}

/// Calls `visit` with `counts` set to each way of making up `remainder`, those rich in the largest shift first.
/// The shifts ascend from 1.
template <class Visit>
void ForEachCombination(std::span<const int> shifts, std::span<int> counts, int remainder, const Visit& visit)
{
    // The list must not be empty, or this would wrap around. The first kind takes whatever is
    // left, which is right only because its shift is 1. Shifts {1, 2} with a remainder of 3 give
    // the counts {1, 1} and then {3, 0}.
    const std::size_t last = shifts.size() - 1;
    if (last == 0) {
        counts[0] = remainder;
        visit();
        return;
    }
    // The loop ends with this count at -1, but the next call at this level sets it anew before
    // `visit` reads it.
    for (counts[last] = remainder / shifts[last]; counts[last] >= 0; --counts[last])
        ForEachCombination(shifts.first(last), counts, remainder - counts[last] * shifts[last], visit);
}

/// The two parts that a precursor breaks into.
struct Fragments {
    AtomCounts neutralLoss;
    AtomCounts productIon;

    // Of the precursor's `i` extra daltons, `j` stay in the product ion and the other `i - j`
    // leave with the neutral loss.
    double Ratio(int i, int j) const { return Isotope::iRatio(neutralLoss, i - j) * Isotope::iRatio(productIon, j); }
};

// The type tells which part `productSide` describes, the product ion or the neutral loss; the
// other part is what remains of the precursor.
Fragments Fragment(const AtomCounts& precursor, const AtomCounts& productSide, MS2FormulaType type)
{
    switch (type) {
    case MS2FormulaType::ConstantProduct:
        return {Formula::Subtract(precursor, productSide), productSide};
    case MS2FormulaType::ConstantNeutralLoss:
        return {productSide, Formula::Subtract(precursor, productSide)};
    default:
        // Two parts without atoms have a ratio of 1 for no shift and 0 for a positive one.
        return {Formula::GetFormulaInDictionary(""), Formula::GetFormulaInDictionary("")};
    }
}

/// Nothing if the product side does not fit into the precursor.
std::optional<Fragments> Fragment(std::string_view precursor, std::string_view productSide, MS2FormulaType type)
{
    auto fragments =
        Fragment(Formula::GetFormulaInDictionary(precursor), Formula::GetFormulaInDictionary(productSide), type);
    const auto isMissing = [](const auto& entry) { return entry.second < 0; };
    if (std::ranges::any_of(fragments.neutralLoss, isMissing) || std::ranges::any_of(fragments.productIon, isMissing))
        return std::nullopt;
    return fragments;
}

/// The ratio of a transition pair where it does not depend on the formulas.
std::optional<double> TrivialRatio(int depth, int i, int j)
{
    // Tested first, so a depth of 0 gives 1 whatever the shifts are.
    if (depth == 0)
        return 1;
    // The product ion is part of the precursor and cannot carry more extra daltons than it.
    if (depth < 0 || i < j)
        return 0;
    return std::nullopt;
}

} // namespace

// The number of ways to choose the heavy atoms, times the ratio to the power of their number. One
// 13C among 6 carbons gives 0.010816 × 6 / 1 = 0.0649. No heavy atoms give 1, but a negative atom
// count gives 0.
double Isotope::Abundance(double IsotopeRatio, int TotalAtomNumber, int IsotopeNumber)
{
    if (IsotopeNumber > TotalAtomNumber)
        return 0;
    double abundance = Power(IsotopeRatio, IsotopeNumber);
    double factorial = 1;
    for (int k = 0; k < IsotopeNumber; ++k) {
        abundance *= TotalAtomNumber - k;
        factorial *= k + 1;
    }
    return abundance / factorial;
}

std::optional<std::vector<std::vector<int>>> Isotope::GetIsotopeCombination(std::vector<int>& DeltaList, int Delta)
{
    if (Delta < 1)
        return std::nullopt;
    std::vector<std::size_t> givenPositions(DeltaList.size());
    std::iota(givenPositions.begin(), givenPositions.end(), 0);
    // Notes where each shift stood before the list itself is sorted, because the projection reads
    // `DeltaList`. The caller's list stays sorted afterwards.
    std::ranges::stable_sort(givenPositions, {}, [&](std::size_t position) { return DeltaList[position]; });
    std::ranges::sort(DeltaList);
    // Besides meeting the need of `ForEachCombination` for a 1, this keeps out shifts of 0, by
    // which it would divide.
    if (DeltaList.empty() || DeltaList.front() != 1)
        return std::nullopt;

    std::vector<std::vector<int>> combinations;
    std::vector<int> counts(DeltaList.size());
    ForEachCombination(DeltaList, counts, Delta, [&] {
        auto& combination = combinations.emplace_back(counts.size());
        // Puts the counts back into the order given. For {2, 1} and a `Delta` of 3, the sorted
        // counts {3, 0} are returned as {0, 3}.
        for (std::size_t kind = 0; kind < counts.size(); ++kind)
            combination[givenPositions[kind]] = counts[kind];
    });
    return combinations;
}

double Isotope::iRatio(int countC, int countH, int countN, int countO, int delta)
{
    if (delta <= 0)
        return delta == 0 ? 1 : 0;

    // In the order in which the counts are unpacked below: 13C, 2H, 15N, 17O and 18O. They must
    // ascend from 1, so 18O with its 2 comes last.
    static constexpr std::array shifts = {1, 1, 1, 1, 2};
    std::array<int, shifts.size()> counts{};
    double ratio = 0;
    ForEachCombination(shifts, counts, delta, [&] {
        const auto [c13, h2, n15, o17, o18] = counts;
        // Both heavy oxygens draw on the same atoms, so 18O chooses from those that 17O left. For
        // a lone oxygen and a `delta` of 2, one 18O gives 0.002055 and two 17O give 0.
        ratio += Abundance(Constants::ratio13C, countC, c13) * Abundance(Constants::ratio2H, countH, h2) *
                 Abundance(Constants::ratio15N, countN, n15) * Abundance(Constants::ratio17O, countO, o17) *
                 Abundance(Constants::ratio18O, std::max(countO, 0) - o17, o18);
    });
    return ratio;
}

double Isotope::iRatio(const std::vector<int>& countsCHNO, int delta)
{
    // Entries after the fourth are ignored.
    if (countsCHNO.size() < 4)
        throw Platform::LookupError("The counts of C, H, N and O are needed.");
    return iRatio(countsCHNO[0], countsCHNO[1], countsCHNO[2], countsCHNO[3], delta);
}

double Isotope::iRatio(std::string_view formula, int delta)
{
    return delta == 0 ? 1 : iRatio(Formula::GetFormulaInDictionary(formula), delta);
}

double Isotope::iRatio(const AtomCounts& formula, int delta)
{
    // Phosphorus is not looked up, as its one isotope here has an abundance of 1 and adds no
    // shift. For a `delta` of 0, nothing is looked up at all.
    return delta == 0 ? 1 : iRatio(formula.At("C"), formula.At("H"), formula.At("N"), formula.At("O"), delta);
}

double Isotope::iRatio(std::string_view PrecursorFormula, std::string_view MS2Formula, MS2FormulaType type, int depth,
                       int i, int j)
{
    // Settles the cases that need no formulas before any text is parsed.
    if (const auto ratio = TrivialRatio(depth, i, j))
        return *ratio;
    const auto fragments = Fragment(PrecursorFormula, MS2Formula, type);
    // A product side that does not fit into the precursor counts as no isotope effect.
    return fragments ? fragments->Ratio(i, j) : 0;
}

double Isotope::iRatio(const AtomCounts& PrecursorFormula, const AtomCounts& MS2Formula, MS2FormulaType type, int depth,
                       int i, int j)
{
    if (const auto ratio = TrivialRatio(depth, i, j))
        return *ratio;
    return Fragment(PrecursorFormula, MS2Formula, type).Ratio(i, j);
}

std::optional<std::vector<std::vector<double>>>
Isotope::iRatio(std::string_view PrecursorFormula, std::string_view MS2Formula, MS2FormulaType type, int depth)
{
    // A depth of 0 gives a table with the single entry 1, without reading the formulas; a negative
    // one gives nothing.
    if (depth == 0)
        return std::vector<std::vector<double>>(1, {1.0});
    const auto fragments = depth > 0 ? Fragment(PrecursorFormula, MS2Formula, type) : std::nullopt;
    if (!fragments)
        return std::nullopt;

    std::vector<std::vector<double>> table;
    for (int i = 0; i <= depth; ++i) {
        auto& row = table.emplace_back();
        // Row `i` ends at `j = i`, so a depth of 2 gives rows of 1, 2 and 3 entries, and a reader
        // must keep `j` within `i`.
        for (int j = 0; j <= i; ++j)
            row.push_back(fragments->Ratio(i, j));
    }
    return table;
}

} // namespace Kelvor::Formula
