/*
 * Checks the value type Transition: how it normalises its input, orders and compares itself, and
 * prints. Ordering and equality are tested over all pairs of an ascending list, and similarity in
 * both directions, so an asymmetric rule would show. Text follows the current culture, which a
 * ScopedCulture replaces until the end of its block.
 */
#include "platform/core/Culture.h"
#include "tests/support/Builders.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Kelvor;

TEST(Transition, ClampsNegativeValuesAndHasNoEnergyOnlyIfMadeWithout)
{
    Transition transition(-5, 3);
    EXPECT_EQ(transition.TransitionString(), "(?)0>3");
    EXPECT_EQ(transition.CE(), -1);
    // Negative masses become 0, but a negative energy loses its sign, so -1 is stored as 1 and
    // does not mean a missing energy. WithOptionalCE is the one that takes a negative energy as
    // none.
    transition.set_CE(-1);
    transition.set_Q3(-2);
    EXPECT_EQ(transition, Transition(0, 0, 1));
    EXPECT_EQ(Transition(1, 2, -20).CE(), 20);
    EXPECT_EQ(Transition::WithOptionalCE(1, 2, -0.5, Polarity::Negative), Transition(1, 2, Polarity::Negative));
}

TEST(Transition, OrdersByQ1Q3EnergyAndPolarityWithNaNFirst)
{
    const Transition ascending[] = {
        {NAN, 9}, {1, 9, 9}, {2, 1}, {2, 1, 5, Polarity::Positive}, {2, 1, 5, Polarity::Negative}, {2, 1, 5}, {2, 2}};
    for (int a = 0; a < std::ssize(ascending); ++a) {
        for (int b = 0; b < std::ssize(ascending); ++b) {
            EXPECT_EQ(ascending[a].CompareTo(ascending[b]), (a > b) - (a < b)) << a << " with " << b;
            // The first entry holds a NAN, so it compares as 0 with itself and yet is not equal to
            // itself.
            EXPECT_EQ(ascending[a].Equals(ascending[b]), a == b && a != 0) << a << " with " << b;
        }
    }
    // Both zeros compare equal, so they need the same hash.
    EXPECT_EQ(Transition(0.0, 1).GetHashCode(), Transition(-0.0, 1).GetHashCode());
}

TEST(Transition, IsSimilarWithinInclusiveBoundsAndTheSamePolarity)
{
    const TransitionTolerance quarter(0.25, 0.25, 0);
    // The quarters are exact in binary, so 1.5 and 1.75 test the bound itself. When energies are
    // compared, a missing one matches 0 but not 0.1.
    const struct {
        Transition a, b;
        std::optional<TransitionTolerance> tolerance;
        bool compareCE, isSimilar;
    } cases[] = {
        {{1.5, 2}, {1.75, 2.25}, quarter, true, true},
        {{1.5, 2}, {1.76, 2}, quarter, true, false},
        {{1.5, 2}, {1.5, 2.26}, quarter, true, false},
        {{1.5, 2}, {1.75, 2}, {}, true, false},
        {{1, 2}, {1, 2, Polarity::Positive}, {}, false, false},
        {{1, 2, 10}, {1, 2, 40}, {}, false, true},
        {{1, 2, 10}, {1, 2, 40}, {}, true, false},
        {{1, 2}, {1, 2, 0}, {}, true, true},
        {{1, 2}, {1, 2, 0.1}, {}, true, false},
        {{NAN, 2}, {NAN, 2}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.TransitionString() + " with " + c.b.TransitionString());
        EXPECT_EQ(c.a.IsSimilarTo(c.b, c.tolerance, c.compareCE), c.isSimilar);
        EXPECT_EQ(c.b.IsSimilarTo(c.a, c.tolerance, c.compareCE), c.isSimilar);
    }
}

TEST(Transition, PrintsInTheCurrentCulture)
{
    EXPECT_EQ(Transition(300.1, 150.2, 25, Polarity::Positive).TransitionString(), "(+)300.1>150.2@25V");
    // A polarity outside the enumeration prints an empty sign in the transition and its bare
    // number on its own.
    const Transition unheardOf(1, 2, 0, static_cast<Polarity>(7));
    EXPECT_EQ(unheardOf.TransitionString(), "()1>2@0V");
    EXPECT_EQ(unheardOf.PolarityString(), "7");

    const Platform::ScopedCulture german("de_DE");
    EXPECT_EQ(Transition(1300.1, 150.2, 2.5, Polarity::Negative).TransitionString(), "(-)1300,1>150,2@2,5V");
}

TEST(TransitionTolerance, StoresWhatIsNotPositiveAsZeroAndPrintsInTheCurrentCulture)
{
    EXPECT_EQ(TransitionTolerance().ToleranceString(), "Q1±0.2, Q3±0.2, CE±1.0");

    const Platform::ScopedCulture german("de_DE");
    EXPECT_EQ(TransitionTolerance(-0.5, 0.25, NAN).ToleranceString(), "Q1±0, Q3±0,25, CE±0,0");
}
