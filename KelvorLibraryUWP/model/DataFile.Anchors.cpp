#include "KelvorLibraryUWP/model/DataFile.h"

#include <cmath>

namespace Kelvor {

void DataFile::set_RetentionTimeAnchorPoints(SharedAnchorMap value)
{
    _anchorPoints = value ? std::move(value) : std::make_shared<const AnchorMap>();
}

bool DataFile::AddRetentionTimeAnchor(AnchorSource source, double originalTime, double correctedTime)
{
    if (!RefineRetentionTimeAnchor(originalTime, correctedTime))
        return false;
    _anchorSources[originalTime] = std::move(source);
    return true;
}

bool DataFile::RefineRetentionTimeAnchor(double originalTime, double correctedTime)
{
    if (!std::isfinite(originalTime) || !std::isfinite(correctedTime))
        return false;

    // Two anchors of one corrected time would have no inverse.
    AnchorMap points = *_anchorPoints;
    for (const auto& [original, corrected] : *_anchorPoints) {
        if (corrected == correctedTime && original != originalTime) {
            points.erase(original);
            _anchorSources.erase(original);
        }
    }
    points[originalTime] = correctedTime;
    AdoptAnchors(std::move(points));
    return true;
}

void DataFile::RemoveRetentionTimeAnchor(double time)
{
    // An ordered map takes NaN for every one of its keys.
    if (std::isnan(time))
        return;
    AnchorMap points = *_anchorPoints;
    points.erase(time);
    _anchorSources.erase(time);
    AdoptAnchors(std::move(points));
}

void DataFile::ClearRetentionTimeAnchors()
{
    _anchorSources.clear();
    _anchorPoints = std::make_shared<const AnchorMap>();
    if (_invertedAnchorPoints)
        _invertedAnchorPoints = _anchorPoints;
}

double DataFile::ToCorrectedTime(double originalTime) const
{
    return Utility::Points::Lerp(originalTime, _anchorPoints, true);
}

double DataFile::ToOriginalTime(double correctedTime) const
{
    return Utility::Points::Lerp(correctedTime, _invertedAnchorPoints, true);
}

void DataFile::AdoptAnchors(AnchorMap points)
{
    auto inverted = Utility::Points::InvertSortedDictionary(points);
    if (!inverted)
        throw Platform::InvalidOperationError("The data file's anchors have no inverse.");
    _invertedAnchorPoints = std::make_shared<const AnchorMap>(std::move(*inverted));
    _anchorPoints = std::make_shared<const AnchorMap>(std::move(points));
}

} // namespace Kelvor
