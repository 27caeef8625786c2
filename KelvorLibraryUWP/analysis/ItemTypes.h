#pragma once

#include "KelvorLibraryUWP/analysis/AreaInformations.h"
#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The enumerations and collections that the items of an analysis share with those who show them.
// Maps tell data files and items apart by identity. An item takes itself out of all keys when it dies.

namespace Kelvor {

enum class IntegrationTargetType : std::int32_t { Channel, Reference, Target, NotDefined };
enum class IntegrationTargetNormalizationType : std::int32_t { None, ByTotalSignal, ByInternalStandard };
enum class DeisotopeStrategy : std::int32_t { Defensive, Aggressive };

using DataFileList = std::vector<std::shared_ptr<DataFile>>;
using ItemList = std::vector<std::shared_ptr<IntegrationTarget>>;

/// No list where the data file has no matching chromatogram.
using TracesPerFile = Platform::OrderedMap<std::shared_ptr<DataFile>, std::optional<TraceList>>;

using AreaList = std::vector<AreaInformations>; ///< one record for each chromatogram
using AreasPerFile = Platform::OrderedMap<std::shared_ptr<DataFile>, AreaList>;
using AreasPerChannel = Platform::OrderedMap<const IntegrationTarget*, AreasPerFile>;

/// Fewer than two points enclose no area, and so take no part in ranges, deisotoping, anchors, features and averages.
inline bool IsMeasurable(const TraceData& trace)
{
    return trace.Length() >= 2;
}

/// Lighter channels, each with the share of its signal that isotopes put on a heavier one.
using PartnerGroup = Platform::OrderedMap<const IntegrationTarget*, double>;

/// Each call gives the present areas: a list for each data file, with a value for each chromatogram.
using AreaSequence = std::function<std::vector<std::vector<double>>()>;
using AreasPerTag = Platform::OrderedMap<std::string, AreaSequence>;

} // namespace Kelvor
