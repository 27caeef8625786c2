/*
 * Checks how numbers are written, read back and names ordered under a given culture. Writing and
 * reading are tied together: text rounded to fifteen digits has to be readable again, even for the
 * largest double.
 */
#include "platform/core/Culture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Platform {
namespace {

TEST(Culture, WritesFifteenDigitsAndSwitchesToAnExponentAtTheExtremes)
{
    const std::pair<double, const char*> cases[] = {
        {120, "120"},    {0.1 + 0.2, "0.3"},        {-0.0, "0"},         {1e-4, "0.0001"},
        {1e-5, "1E-05"}, {1e14, "100000000000000"}, {1.5e15, "1.5E+15"}, {-1 / 3.0, "-0.333333333333333"},
        {NAN, "NaN"},    {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatNumber(value), text);
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");

    // The culture applies until the end of the scope, so the cases above must come before it.
    const ScopedCulture german("de_DE");
    EXPECT_EQ(FormatNumber(1234.5), "1234,5");
    EXPECT_EQ(FormatFixed(2.5, 4), "2,5000");
}

TEST(Culture, ReadsGroupSeparatorsOnlyWhereTheyCanStand)
{
    // A group separator needs three digits after it and a nonzero group before it, so "760,5" and
    // the German "0.500" are refused instead of being read as 7605 and 500. The largest double,
    // rounded to fifteen digits, lies just above the range; that text still reads as the largest
    // double, but the next step up does not.
    const struct {
        const char* culture;
        const char* text;
        std::optional<double> value;
    } cases[] = {{"en_US", " +1,234,567.5e-1 ", 123456.75},
                 {"en_US", "-.5", -0.5},
                 {"en_US", "1E-05", 1e-5},
                 {"en_US", "760,5", {}},
                 {"en_US", "1,2345", {}},
                 {"en_US", "", {}},
                 {"en_US", "--1", {}},
                 {"en_US", "inf", {}},
                 {"en_US", "1e999", {}},
                 {"en_US", "-1.79769313486232E+308", -std::numeric_limits<double>::max()},
                 {"en_US", "1.79769313486233E+308", {}},
                 {"en_US", "1.5 min", {}},
                 {"de_DE", "1.760,5", 1760.5},
                 {"de_DE", "760.5", {}},
                 {"de_DE", "0.500", {}},
                 {"fr_FR", "760.5", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(Culture(c.culture).TryParse(c.text), c.value) << c.culture << " " << c.text;
}

TEST(Culture, OrdersNamesAsADictionaryDoes)
{
    // By byte values "B" would come before "a".
    EXPECT_LT(Culture::Current().Compare("alanine", "Betaine"), 0);
}

} // namespace
} // namespace Platform
