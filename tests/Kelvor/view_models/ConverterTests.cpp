/*
 * Checks the converters that stand between view-model values and the markup, in both directions.
 * Forth and Back box a plain value and call the converter without target type, parameter or
 * language, so each test compares only values. Besides the ordinary cases, the tests settle what
 * null, the wrong type, unknown text and numbers out of range give: a null object, a default or an
 * exception, which differs from one converter to the next.
 */
#include "Kelvor/view_models/Converters.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "platform/core/Culture.h"
#include "platform/core/ObservableList.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Layout.h"
#include "tests/support/Builders.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Kelvor;
using namespace Kelvor::ViewModels;
using namespace Kelvor::Views;
using namespace Platform;

namespace {

template <class Value>
Object Forth(const IValueConverter& converter, Value value)
{
    return converter.Convert(Object(value), {}, nullptr, {});
}

template <class Value>
Object Back(const IValueConverter& converter, Value value)
{
    return converter.ConvertBack(Object(value), {}, nullptr, {});
}

TEST(Converters, FlagsAreNegatedOnRequest)
{
    BooleanToVisibilityConverter visibility;
    BooleanToNullableConverter nullable;
    // Every expectation is written in terms of the flag, so one body covers both settings: without
    // inversion true is Visible and Collapsed goes back to false, with inversion it is the other
    // way round.
    for (const bool isInverse : {false, true}) {
        visibility.set_IsInverse(isInverse);
        nullable.set_IsInverse(isInverse);
        EXPECT_EQ(Forth(visibility, !isInverse), Object(Visibility::Visible));
        EXPECT_EQ(Forth(visibility, isInverse), Object(Visibility::Collapsed));
        EXPECT_EQ(Back(visibility, Visibility::Collapsed), Object(isInverse));
        EXPECT_EQ(Forth(nullable, true), Object(!isInverse));
        EXPECT_EQ(Back(nullable, std::optional(false)), Object(isInverse));
    }
    // A number is not taken for a flag, not even 1, and this converter refuses null on the way
    // back. The one below accepts null instead: forth it becomes false, and back it stays null.
    EXPECT_THROW(Forth(visibility, 1), InvalidCastError);
    EXPECT_THROW(Back(nullable, nullptr), InvalidCastError);

    EXPECT_EQ(Forth(NullableBoolToBoolConverter(), true), Object(true));
    EXPECT_EQ(Forth(NullableBoolToBoolConverter(), nullptr), Object(false));
    EXPECT_EQ(Back(NullableBoolToBoolConverter(), nullptr), Object());
}

TEST(Converters, SampleTypesHaveANameAColourAndPerhapsALevel)
{
    const struct {
        DataFileType type;
        const char* name;
        Color color;
        // 7 is no defined type. It has the name and the level setting of Unknown but a colour of
        // its own.
        Visibility level;
    } cases[] = {{DataFileType::Standard, "Standard", {255, 255, 0, 0}, Visibility::Visible},
                 {DataFileType::QC, "QC", {255, 147, 112, 219}, Visibility::Visible},
                 {DataFileType::Blank, "Blank", {255, 128, 128, 128}, Visibility::Collapsed},
                 {DataFileType::Unknown, "Unknown", {255, 169, 169, 169}, Visibility::Collapsed},
                 {DataFileType(7), "Unknown", {255, 255, 255, 255}, Visibility::Collapsed}};
    for (const auto& c : cases) {
        EXPECT_EQ(Forth(DataFileTypeToTextConverter(), c.type), Object(c.name));
        // 7 reads "Unknown" and so comes back as Unknown. Taking the smaller value expresses this
        // in one line, which relies on Unknown being the highest of the defined types.
        EXPECT_EQ(Back(DataFileTypeToTextConverter(), c.name), Object(std::min(c.type, DataFileType::Unknown)));
        EXPECT_EQ(Forth(DataFileTypeToTextColorConverter(), c.type).As<std::shared_ptr<Brush>>()->Color, c.color);
        EXPECT_EQ(Forth(DataFileTypeToLevelVisibilityConverter(), c.type), Object(c.level));
    }
    // Names are matched with their case; what does not match becomes Unknown rather than an error.
    EXPECT_EQ(Back(DataFileTypeToTextConverter(), "standard"), Object(DataFileType::Unknown));
    EXPECT_EQ(Forth(DataFileTypeToTextColorConverter(), nullptr), Object());
}

TEST(Converters, NumbersBecomeTextsLengthsAndWholeNumbers)
{
    // Has to be a named local, so that it lasts for the whole test. In German the comma is the
    // decimal sign and the dot groups thousands, so " 1.000,5 " is 1000.5, with the blanks
    // ignored.
    const ScopedCulture german("de_DE");
    EXPECT_EQ(Forth(DoubleToStringConverter(), 2.5), Object("2,5"));
    EXPECT_EQ(Back(DoubleToStringConverter(), " 1.000,5 "), Object(1000.5));
    // Text that is no number gives NaN, which equals nothing, hence the separate check; null gives
    // 0.
    EXPECT_TRUE(std::isnan(Back(DoubleToStringConverter(), "abc").As<double>()));
    EXPECT_EQ(Back(DoubleToStringConverter(), nullptr), Object(0.0));

    EXPECT_EQ(Forth(DoubleToGridLengthConverter(), 0.0), Object(GridLength(0, GridUnitType::Pixel)));
    // Only the number of a length goes back, without its unit; for Auto that is 1.
    EXPECT_EQ(Back(DoubleToGridLengthConverter(), GridLength::Auto()), Object(1.0));
    // The casts give all three values one type, which the braced list needs; the macros are
    // floats.
    for (const double refused : {-1.0, double(NAN), double(INFINITY)})
        EXPECT_THROW(Forth(DoubleToGridLengthConverter(), refused), ArgumentError);

    EXPECT_EQ(Forth(IntToDoubleConverter(), 3), Object(3.0));
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(Back(IntToDoubleConverter(), 2.5), Object(2.0));
    EXPECT_EQ(Back(IntToDoubleConverter(), 3.5), Object(4.0));
}

TEST(Converters, TargetsBecomeTheirNames)
{
    const auto targets = std::make_shared<ObservableList<std::shared_ptr<IntegrationTarget>>>();
    // Not in alphabetical order, so a converter that sorted the names would be noticed.
    for (const char* name : {"B", "A"}) {
        targets->Add(std::make_shared<IntegrationTarget>(name, Testing::MakeTransition(700), 1, 2,
                                                         IntegrationTargetType::Target));
    }
    const auto names =
        Forth(IntegrationTargetsToCompoundNamesConverter(), targets).As<std::shared_ptr<IObservableList>>();
    ASSERT_EQ(names->size(), 2u);
    EXPECT_EQ(names->ItemAt(0), Object("B"));
    EXPECT_EQ(names->ItemAt(1), Forth(IntegrationTargetToCompoundNameConverter(), (*targets)[1]));

    // A single missing target is an ordinary case, a row without a choice, and gives null; a
    // missing list is an error.
    EXPECT_EQ(Forth(IntegrationTargetToCompoundNameConverter(), nullptr), Object());
    EXPECT_THROW(Forth(IntegrationTargetsToCompoundNamesConverter(), nullptr), ArgumentError);
}

} // namespace
