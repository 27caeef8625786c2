/*
 * Pins down how formula texts become atom counts and masses, and how atom counts become isotope
 * ratios relative to the peak without heavy atoms. Texts and count collections are two ways into
 * the same arithmetic, so several cases go through both and must agree. The expected ratios are
 * worked out in the tests themselves, either by adding atoms one at a time or from binomial terms.
 */
#include "KelvorLibraryUWP/formula/Constants.h"
#include "KelvorLibraryUWP/formula/Isotope.h"

#include <gmock/gmock.h>

namespace Kelvor::Formula {
namespace {

using Counts = std::vector<std::vector<int>>;

TEST(Formula, CountsTheFiveElementsInAnyCaseAndOrder)
{
    EXPECT_EQ(Formula::atomCountsFromFormula("C6H12O6", "h"), 12);
    EXPECT_EQ(Formula::atomCountsFromFormula("ch3cooh", "O"), 2);
    EXPECT_EQ(Formula::atomCountsFromFormula("C6S2", "S"), 0);
    // Two letters together name no counted element, so the answer is 0 and not the sum of C and H.
    EXPECT_EQ(Formula::atomCountsFromFormula("C6H2", "CH"), 0);
    EXPECT_EQ(Formula::parseFormulaString("HOCH2CH2OH"), "C2H6O2");
    // A digit belongs to a letter only when it follows directly. Cl3 therefore gives one C, (H)2
    // gives one H, and O0 drops out. Single atoms are written with an explicit 1.
    EXPECT_EQ(Formula::parseFormulaString("PNCl3(H)2O0"), "C1H1N1P1");
    EXPECT_NEAR(Formula::exactMassFromFormula("C6H12O6", 0), 180.0633881, 1e-7);
    // The neutral atoms add up to about 184.0739. A charge of 1 takes off one electron, about
    // 0.00055, and the tolerance is tight enough to notice if that step were lost.
    EXPECT_NEAR(Formula::exactMassFromFormula("C5H15NO4P", 1), 184.0733, 1e-4);
}

TEST(Formula, TextsRefuseANegativeDifferenceAndCountsKeepIt)
{
    EXPECT_EQ(Formula::Subtract("C6H12O6", "C2H4O2"), "C4H8O4");
    EXPECT_EQ(Formula::Subtract("CH4", "CH4"), "");
    // C would be 1 - 2 and H 4 - 6. The missing value must stay distinct from the empty text
    // above, which means that nothing is left over.
    EXPECT_EQ(Formula::Subtract("CH4", "C2H6"), std::nullopt);
    EXPECT_EQ(
        Formula::Subtract(Formula::GetFormulaInDictionary("CH4"), Formula::GetFormulaInDictionary("C2H6")).At("H"), -2);
}

TEST(Formula, ACountBeyondAnIntIsAnError)
{
    EXPECT_EQ(Formula::atomCountsFromFormula("C2147483647", "C"), 2147483647);
    // One past the largest int, a sum that passes it by a second C, and a number too long for
    // wider integers as well.
    for (const char* formula : {"C2147483648", "C2147483647C", "C99999999999999999999999"})
        EXPECT_THROW(Formula::parseFormulaString(formula), Platform::OverflowError) << formula;
}

TEST(Isotope, CombinationsComeGreedyFirstInTheOrderOfTheGivenShifts)
{
    std::vector shifts = {1, 1, 1, 1, 2};
    // The single shift of 2 comes first, then the ten ways to pick two of the four shifts of 1,
    // starting from the last of them.
    EXPECT_EQ(Isotope::GetIsotopeCombination(shifts, 2), (Counts{{0, 0, 0, 0, 1},
                                                                 {0, 0, 0, 2, 0},
                                                                 {0, 0, 1, 1, 0},
                                                                 {0, 1, 0, 1, 0},
                                                                 {1, 0, 0, 1, 0},
                                                                 {0, 0, 2, 0, 0},
                                                                 {0, 1, 1, 0, 0},
                                                                 {1, 0, 1, 0, 0},
                                                                 {0, 2, 0, 0, 0},
                                                                 {1, 1, 0, 0, 0},
                                                                 {2, 0, 0, 0, 0}}));
    EXPECT_EQ(Isotope::GetIsotopeCombination(shifts, 0), std::nullopt);

    shifts = {2, 1};
    EXPECT_EQ(Isotope::GetIsotopeCombination(shifts, 3), (Counts{{1, 1}, {0, 3}}));
    // The call sorts the caller's vector, yet the counts above still follow the order given: {1,
    // 1} is one shift of 2 and one of 1.
    EXPECT_THAT(shifts, testing::ElementsAre(1, 2));
    shifts = {2, 3};
    EXPECT_EQ(Isotope::GetIsotopeCombination(shifts, 5), std::nullopt);
}

TEST(Isotope, RatiosEqualThePatternBuiltAtomByAtom)
{
    std::vector<double> pattern = {1, 0, 0, 0, 0, 0, 0};
    const auto addAtoms = [&](int count, double plusOne, double plusTwo) {
        while (count-- > 0) {
            // Runs downwards so that the lower entries still hold their values from before this
            // atom. Two atoms of ratio p must give 1, 2p, p²; upwards, the first atom alone would
            // already leave a p².
            for (std::size_t k = pattern.size() - 1; k >= 1; --k)
                pattern[k] += pattern[k - 1] * plusOne + (k >= 2 ? pattern[k - 2] * plusTwo : 0);
        }
    };
    addAtoms(42, Constants::iso13C / Constants::iso12C, 0);
    addAtoms(83, Constants::iso2H / Constants::iso1H, 0);
    addAtoms(1, Constants::iso15N / Constants::iso14N, 0);
    // Phosphorus gets no step because it has no stable heavy isotope, and the count vector below
    // lists just C, H, N and O.
    addAtoms(3, Constants::iso17O / Constants::iso16O, Constants::iso18O / Constants::iso16O);

    for (int delta = 0; delta < std::ssize(pattern); ++delta) {
        EXPECT_NEAR(Isotope::iRatio("C42H83NO3P", delta), pattern[delta], 1e-13 * pattern[delta]) << delta;
        EXPECT_EQ(Isotope::iRatio(std::vector{42, 83, 1, 3}, delta), Isotope::iRatio("C42H83NO3P", delta));
    }
    EXPECT_EQ(Isotope::iRatio("C42", -1), 0);
}

TEST(Isotope, ATransitionSplitsTheShiftBetweenNeutralLossAndProductIon)
{
    using enum MS2FormulaType;
    constexpr double r = Constants::ratio13C;
    // With i on the precursor and j on the product, i - j falls to the neutral loss. For 3 and 1,
    // two of the six lost carbons give 15r² and one of the four kept gives 4r. Under
    // ConstantNeutralLoss the C4 is the loss, hence 4r where ConstantProduct has 6r.
    const struct {
        const char* productSide;
        MS2FormulaType type;
        int depth, i, j;
        double ratio;
    } cases[] = {{"C4", ConstantProduct, 10, 1, 0, 6 * r},
                 {"C4", ConstantProduct, 10, 1, 1, 4 * r},
                 {"C4", ConstantNeutralLoss, 10, 1, 0, 4 * r},
                 {"C4", ConstantProduct, 1, 3, 1, 15 * r * r * 4 * r},
                 {"C4", ConstantProduct, 0, 3, 1, 1},
                 {"C4", ConstantProduct, -1, 1, 0, 0},
                 {"C4", ConstantProduct, 10, 1, 2, 0},
                 {"C11", ConstantProduct, 10, 1, 0, 0},
                 {"C4", NotDefined, 10, 0, 0, 1},
                 {"C4", NotDefined, 10, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_DOUBLE_EQ(Isotope::iRatio("C10", c.productSide, c.type, c.depth, c.i, c.j), c.ratio);
        EXPECT_DOUBLE_EQ(Isotope::iRatio(Formula::GetFormulaInDictionary("C10"),
                                         Formula::GetFormulaInDictionary(c.productSide), c.type, c.depth, c.i, c.j),
                         c.ratio);
    }

    using Table = std::vector<std::vector<double>>;
    // Row i holds the products j = 0 to i, so a depth of 1 gives rows of one and two entries.
    EXPECT_EQ(Isotope::iRatio("C10", "C4", ConstantProduct, 1), (Table{{1}, {6 * r, 4 * r}}));
    // C11 cannot come from C10, but at depth 0 no atoms are shared out and the lone 1 remains.
    // Depth 2 has to split them and gives nothing.
    EXPECT_EQ(Isotope::iRatio("C10", "C11", ConstantProduct, 0), Table(1, {1}));
    EXPECT_EQ(Isotope::iRatio("C10", "C11", ConstantProduct, 2), std::nullopt);
    EXPECT_EQ(Isotope::iRatio("C10", "C4", ConstantProduct, -1), std::nullopt);
}

} // namespace
} // namespace Kelvor::Formula
