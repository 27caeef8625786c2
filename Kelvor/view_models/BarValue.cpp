/*
 * Picks the function that turns a record into the height of its bar. The choice is made once, from
 * the settings of the item, and the result can then be applied to record after record.
 */
#include "Kelvor/view_models/BarValue.h"

#include "KelvorLibraryUWP/utility/Points.h"

#include <limits>

namespace Kelvor::ViewModels {
namespace {

constexpr double Absent = std::numeric_limits<double>::quiet_NaN();

double Similarity(const std::vector<double>& reference, const AreaInformations& record)
{
    const std::optional<Samples> shape = record.Shape.Values();
    if (!shape)
        return Absent;
    // The shape goes in as a list of one, so its similarity is the front element.
    const auto similarities = Utility::Points::CosineSimilarities(reference, {Utility::Values(*shape)});
    return similarities ? similarities->front() : Absent;
}

double NormalizedArea(const AreaInformations& record)
{
    return record.NormalizedBaselineCorrectedArea().value_or(Absent);
}

} // namespace

BarValue BarValueFor(const IntegrationTarget& item)
{
    if (item.TargetType() != IntegrationTargetType::Target)
        return &AreaInformations::Area;
    // `bind_front` stores its own copy of the reference.
    if (const auto& reference = item.ReferencePeakShape())
        return std::bind_front(Similarity, *reference);

    const BarValue response =
        item.NormalizedByTarget() ? BarValue(NormalizedArea) : BarValue(&AreaInformations::BaselineCorrectedArea);
    // The curve is applied to the response chosen above, so a normalised target is converted from
    // its normalised area.
    if (const auto toConcentration = item.CalibrationCurve().AreaToConc())
        return [=](const AreaInformations& record) { return toConcentration(response(record)); };
    return response;
}

} // namespace Kelvor::ViewModels
