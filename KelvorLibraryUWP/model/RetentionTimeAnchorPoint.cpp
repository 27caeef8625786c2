/*
 * Compares and hashes anchors, and adjusts whole batches of them. Both batch functions write into
 * the caller's span: one sets owners, the other replaces corrected times.
 */
#include "KelvorLibraryUWP/model/RetentionTimeAnchorPoint.h"

#include "KelvorLibraryUWP/utility/Doubles.h"

#include <algorithm>

namespace Kelvor {

bool RetentionTimeAnchorPoint::operator==(const RetentionTimeAnchorPoint& other) const
{
    return _ownerID == other._ownerID && _originalTime == other._originalTime && _correctedTime == other._correctedTime;
}

// Must use no field that `==` ignores, since equal anchors have to hash alike.
std::int32_t RetentionTimeAnchorPoint::GetHashCode() const
{
    return static_cast<std::int32_t>(std::hash<std::string>()(_ownerID)) ^ Utility::HashDouble(_originalTime) ^
           Utility::HashDouble(_correctedTime);
}

std::vector<RetentionTimeAnchorPoint>
RetentionTimeAnchorPoint::ResolveOwners(std::span<RetentionTimeAnchorPoint> retentionTimeAnchorPoints,
                                        std::span<const std::shared_ptr<DataFile>> dataFiles)
{
    std::vector<RetentionTimeAnchorPoint> owned;
    for (RetentionTimeAnchorPoint& anchor : retentionTimeAnchorPoints) {
        // With no match or several, the anchor keeps the owner it had, and is still returned if
        // that one is alive. The projection dereferences each pointer, so `dataFiles` must hold no
        // null.
        if (std::ranges::count(dataFiles, anchor._ownerID, &DataFile::GUID) == 1)
            anchor._owner = *std::ranges::find(dataFiles, anchor._ownerID, &DataFile::GUID);
        if (anchor.Owner())
            owned.push_back(anchor);
    }
    return owned;
}

void RetentionTimeAnchorPoint::UpdateCorrectedTimes(std::span<RetentionTimeAnchorPoint> retentionTimeAnchorPoints)
{
    // Collected beforehand, because the loop below overwrites the values it groups by.
    Platform::OrderedSet<double> correctedTimes;
    for (const RetentionTimeAnchorPoint& anchor : retentionTimeAnchorPoints)
        correctedTimes.Add(anchor._correctedTime);

    for (const double time : correctedTimes) {
        std::vector<RetentionTimeAnchorPoint*> group;
        double sum = 0;
        for (RetentionTimeAnchorPoint& anchor : retentionTimeAnchorPoints) {
            if (anchor._correctedTime == time) {
                group.push_back(&anchor);
                sum += anchor._originalTime;
            }
        }
        // Anchors measured at 4.0 and 6.0 that share the corrected time 5.5 both move to 5.0,
        // whichever data files they belong to.
        for (RetentionTimeAnchorPoint* anchor : group)
            anchor->_correctedTime = sum / static_cast<double>(group.size());
    }
}

} // namespace Kelvor
