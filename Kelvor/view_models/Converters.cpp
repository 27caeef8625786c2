/*
 * Translates values between the view models and the controls, `ToControl` in one direction and
 * `ToSource` in the other. The converters keep no state between calls apart from the inverse flag
 * that two of them read. Those for sample types share one table through `LookOf`, so a type's
 * name, colour and level visibility are changed in one place. Null is handled converter by
 * converter: some pass it on, one throws, and others turn it into a plain value.
 */
#include "Kelvor/view_models/Converters.h"

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "KelvorLibraryUWP/model/DataFileType.h"
#include "platform/core/Culture.h"
#include "platform/core/ObservableList.h"
#include "platform/drawing/Color.h"
#include "platform/ui/Brush.h"
#include "platform/ui/Layout.h"

#include <cmath>
#include <limits>

using namespace Platform;

namespace Kelvor::ViewModels {
namespace {

struct SampleTypeLook {
    DataFileType type;
    const char* name;
    Color color;
    Visibility level;
};

// The names are also read backwards by `DataFileTypeToTextConverter::ToSource`, which takes the
// first match, so they must stay distinct.
constexpr SampleTypeLook sampleTypeLooks[] = {
    {DataFileType::Standard, "Standard", Colors::Red, Visibility::Visible},
    {DataFileType::QC, "QC", Colors::MediumPurple, Visibility::Visible},
    {DataFileType::Blank, "Blank", Colors::Gray, Visibility::Collapsed},
    {DataFileType::Unknown, "Unknown", Colors::DarkGray, Visibility::Collapsed},
};

SampleTypeLook LookOf(const Object& value)
{
    const auto type = value.As<DataFileType>();
    for (const auto& look : sampleTypeLooks) {
        if (look.type == type)
            return look;
    }
    // A type outside the table shares the name "Unknown" with the real one but is white, where the
    // table's entry is dark gray.
    return {type, "Unknown", Colors::White, Visibility::Collapsed};
}

} // namespace

Object BooleanToVisibilityConverter::ToControl(const Object& value) const
{
    // `!=` works as an exclusive or: true gives Visible, and with the inverse flag Collapsed.
    return Object(value.As<bool>() != IsInverse() ? Visibility::Visible : Visibility::Collapsed);
}

Object BooleanToVisibilityConverter::ToSource(const Object& value) const
{
    return Object(value.As<Visibility>() == (IsInverse() ? Visibility::Collapsed : Visibility::Visible));
}

Object BooleanToNullableConverter::ToControl(const Object& value) const
{
    return Object(value.As<bool>() != IsInverse());
}

Object BooleanToNullableConverter::ToSource(const Object& value) const
{
    // Flipping by the same flag twice restores the value, so one method serves both directions:
    // inverted, true becomes false and then true again.
    return ToControl(value);
}

Object DataFileTypeToTextConverter::ToControl(const Object& value) const
{
    return value.IsNull() ? value : Object(LookOf(value).name);
}

Object DataFileTypeToTextConverter::ToSource(const Object& value) const
{
    if (value.IsNull())
        return nullptr;
    for (const auto& look : sampleTypeLooks) {
        // The comparison is exact, including case: "QC" is found, while "qc" falls through to
        // `Unknown`.
        if (value.As<std::string>() == look.name)
            return Object(look.type);
    }
    return Object(DataFileType::Unknown);
}

Object DataFileTypeToTextColorConverter::ToControl(const Object& value) const
{
    return value.IsNull() ? value : Object(std::make_shared<Brush>(Brush{LookOf(value).color}));
}

Object DataFileTypeToLevelVisibilityConverter::ToControl(const Object& value) const
{
    return value.IsNull() ? value : Object(LookOf(value).level);
}

Object DoubleToStringConverter::ToControl(const Object& value) const
{
    return Object(FormatNumber(value.As<double>()));
}

Object DoubleToStringConverter::ToSource(const Object& value) const
{
    // A typo must not become a level of 0, which would still calibrate: no number is refused, and the box shows the
    // stored level again.
    if (value.IsNull())
        return Object(0.0);
    // Parses by the current culture, so what counts as a decimal separator depends on the user's
    // settings. Text that is no number, such as "abc", gives NaN.
    return Object(
        Culture::Current().TryParse(value.As<std::string>()).value_or(std::numeric_limits<double>::quiet_NaN()));
}

Object DoubleToGridLengthConverter::ToControl(const Object& value) const
{
    return Object(GridLength(value.As<double>()));
}

Object DoubleToGridLengthConverter::ToSource(const Object& value) const
{
    // Only the number comes back; the unit of the length is dropped.
    return Object(value.As<GridLength>().Value());
}

Object IntegrationTargetsToCompoundNamesConverter::ToControl(const Object& value) const
{
    // Unlike the converter for a single target, this one does not accept null.
    if (value.IsNull())
        throw ArgumentNullError("value");
    const auto targets = value.As<std::shared_ptr<ObservableList<std::shared_ptr<IntegrationTarget>>>>();
    std::vector<std::string> names;
    for (const auto& target : *targets)
        names.push_back(target->CompoundName());
    // The names are a snapshot: targets added to the source list later do not appear in it. The
    // list is wrapped under its interface type, which is how a reader has to ask for it.
    return Object(std::shared_ptr<IObservableList>(std::make_shared<ObservableList<std::string>>(std::move(names))));
}

Object IntegrationTargetToCompoundNameConverter::ToControl(const Object& value) const
{
    return value.IsNull() ? value : Object(value.As<std::shared_ptr<IntegrationTarget>>()->CompoundName());
}

} // namespace Kelvor::ViewModels

namespace Kelvor::Views {

Object NullableBoolToBoolConverter::ToControl(const Object& value) const
{
    // Null and false both become false, so a null that goes to the control and back returns as
    // false.
    return Object(value == Object(true));
}

Object NullableBoolToBoolConverter::ToSource(const Object& value) const
{
    return Object(value.As<std::optional<bool>>());
}

Object IntToDoubleConverter::ToControl(const Object& value) const
{
    return Object(double(value.As<int>()));
}

Object IntToDoubleConverter::ToSource(const Object& value) const
{
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Object(std::nearbyint(value.As<double>()));
}

} // namespace Kelvor::Views
