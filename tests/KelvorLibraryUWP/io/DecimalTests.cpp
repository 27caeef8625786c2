/*
 * Exercises a decimal number that keeps its digits and its count of decimals apart, through
 * parsing, writing, comparing, adding and converting to and from double. Text that is no number
 * and numbers out of range must fail with different errors, so callers can tell them apart. The
 * limits defined first are reused throughout to build cases just inside and just outside the
 * range.
 */
#include "KelvorLibraryUWP/io/Decimal.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kelvor::Decimal;

const std::string largest = "79228162514264337593543950335"; // 2⁹⁶ − 1
const std::string smallest = "0.0000000000000000000000000001";

TEST(Decimal, TextKeepsItsScale)
{
    // Digits that do not fit are rounded off. The last case has 29 nines and becomes 10 with 27
    // decimals, since a 28th would need 10²⁹ as digits, above 2⁹⁶ − 1. Zero loses its sign but
    // keeps its scale.
    const std::pair<std::string, std::string> cases[] = {
        {"2.50", "2.50"},
        {" +007 ", "7"},
        {"25-", "-25"},
        {"-.05", "-0.05"},
        {"5.", "5"},
        {"-0.0", "0.0"},
        {"1,000.50", "1000.50"},
        {largest, largest},
        {largest + ".4", largest},
        {"0.00000000000000000000000000005", smallest},
        {"9.99999999999999999999999999999", "10.000000000000000000000000000"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Decimal::Parse(text).ToString(), written) << text;

    // Set after the loop, whose texts use the point as decimal mark. Here 286.10 must fail and not
    // pass as 28610.
    const Platform::ScopedCulture german("de_DE");
    EXPECT_EQ(Decimal::Parse("1.000,50").ToString(), "1000,50");
    EXPECT_FALSE(Decimal::TryParse("286.10"));
}

TEST(Decimal, OtherTextIsAFormatError)
{
    for (const char* text : {"", "+", ".", "1e3", "-1-", "1.2.3", "1 2", "NaN", "0.1,000"})
        EXPECT_THROW(Decimal::Parse(text), Platform::FormatError) << text;
}

TEST(Decimal, OutOfRangeIsAnErrorAndNeverWrapsAround)
{
    // Kept in 128 bits without an overflow check, this would come out as 5.
    const std::string twoTo128Plus5 = "340282366920938463463374607431768211461";
    // The same largest number with .4 was accepted above; .5 rounds up to 2⁹⁶ and is out.
    for (const std::string& text : {std::string("79228162514264337593543950336"), largest + ".5", twoTo128Plus5}) {
        EXPECT_THROW(Decimal::Parse(text), Platform::OverflowError) << text;
        EXPECT_FALSE(Decimal::TryParse(text));
    }
    EXPECT_THROW(Decimal::Parse(largest) + Decimal(1), Platform::OverflowError);
    // The exact sum needs 29 digits before the point and 28 behind it, so it is refused and not
    // rounded.
    EXPECT_THROW(Decimal::Parse(smallest) + Decimal::Parse("-" + largest), Platform::OverflowError);
    for (const double value : {8e28, -1e300, HUGE_VAL, std::nan("")})
        EXPECT_THROW(Decimal::FromDouble(value), Platform::OverflowError) << value;
}

TEST(Decimal, ComparesByValueAcrossScales)
{
    // Listed in rising order, so comparing two positions gives the expected result for each pair,
    // including a value with itself. The digits alone would mislead: -2.5 is below -2.05 although
    // 25 is less than 205.
    const std::string ascending[] = {"-" + largest, "-2.5", "-2.05", "-2", "-" + smallest, "0",
                                     smallest,      "0.9",  "1",     "10", largest};
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_TRUE((Decimal::Parse(ascending[i]) <=> Decimal::Parse(ascending[j])) == (i <=> j)) << i << ", " << j;
    }
    EXPECT_TRUE(Decimal(25, 1) == Decimal(250, 2));
}

TEST(Decimal, SumsAreExact)
{
    EXPECT_EQ((Decimal(1, 1) + Decimal(2, 1)).ToString(), "0.3");
    EXPECT_EQ((Decimal(10) + Decimal(1, 3)).ToString(), "10.001");
    // The sum takes the larger scale, so -1.250 + 1 keeps three decimals.
    EXPECT_EQ((Decimal(-1250, 3) + Decimal(1)).ToString(), "-0.250");
}

TEST(Decimal, ConvertsToTheNearestDoubleAndBackWithFifteenDigits)
{
    EXPECT_EQ(Decimal::Parse("286.10").ToDouble(), 286.1);
    EXPECT_EQ(Decimal::Parse("-0.1234567890123456789012345678").ToDouble(), -0.1234567890123456789012345678);

    // Fifteen significant digits hide binary noise: 0.1 + 0.2 is 0.30000000000000004 as a double.
    // Large values are filled up with zeros, and those too small for 28 decimals become 0.
    const std::pair<double, std::string> cases[] = {{0.1 + 0.2, "0.3"},
                                                    {-1, "-1"},
                                                    {0, "0"},
                                                    {1200, "1200"},
                                                    {2.0 / 3, "0.666666666666667"},
                                                    {1e-5, "0.00001"},
                                                    {1e-40, "0"},
                                                    {1.2345678901234567e20, "123456789012346000000"}};
    for (const auto& [value, written] : cases)
        EXPECT_EQ(Decimal::FromDouble(value).ToString(), written);
}

} // namespace
