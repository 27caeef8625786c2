#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/core/TextReader.h"

#include <cstdint>
#include <span>

namespace Kelvor {

/// An anchor on its way from a target-definition file to a data file: a time as measured, and the corrected time that
/// it is aligned to, both in minutes.
class RetentionTimeAnchorPoint {
public:
    RetentionTimeAnchorPoint(std::string ownerID, const std::shared_ptr<DataFile>& owner,
                             std::shared_ptr<IntegrationTarget> channel, double originalTime, double correctedTime)
        : _owner(owner), _ownerID(std::move(ownerID)), _channel(std::move(channel)), _originalTime(originalTime),
          _correctedTime(correctedTime)
    {}

    /// Null until it is resolved, and once the data file has died.
    std::shared_ptr<DataFile> Owner() const { return _owner.lock(); }
    void set_Owner(const std::shared_ptr<DataFile>& value) { _owner = value; }

    /// The owner's `GUID`.
    const std::string& OwnerID() const { return _ownerID; }
    void set_OwnerID(std::string value) { _ownerID = std::move(value); }

    /// The channel whose peak defines the anchor.
    const std::shared_ptr<IntegrationTarget>& Channel() const { return _channel; }
    void set_Channel(std::shared_ptr<IntegrationTarget> value) { _channel = std::move(value); }

    double OriginalTime() const { return _originalTime; }
    void set_OriginalTime(double value) { _originalTime = value; }
    double CorrectedTime() const { return _correctedTime; }
    void set_CorrectedTime(double value) { _correctedTime = value; }

    /// By `OwnerID` and both times.
    bool operator==(const RetentionTimeAnchorPoint& other) const;
    bool Equals(const RetentionTimeAnchorPoint& other) const { return *this == other; }
    std::int32_t GetHashCode() const;

    /// Gives each anchor the one data file with its `OwnerID`, if there is exactly one, and returns those with an
    /// owner.
    static std::vector<RetentionTimeAnchorPoint>
    ResolveOwners(std::span<RetentionTimeAnchorPoint> retentionTimeAnchorPoints,
                  std::span<const std::shared_ptr<DataFile>> dataFiles);

    /// Moves the anchors that share a corrected time to the mean of their original times.
    static void UpdateCorrectedTimes(std::span<RetentionTimeAnchorPoint> retentionTimeAnchorPoints);

    // The anchor rows of a target-definition file, defined in io/. Errors are those of `Text::TargetRow`.

    /// The distinct anchors, without owners; nothing if a title is missing or there is none. Closes the stream.
    static std::optional<std::vector<RetentionTimeAnchorPoint>> LoadAnchorPointsFromStream(Platform::Stream& stream);

    /// Each consumes one line.
    static std::optional<Platform::OrderedMap<std::string, int>> ReadHeader(Platform::TextReader& reader);
    static std::optional<RetentionTimeAnchorPoint>
    ReadAnchorPoint(Platform::TextReader& reader, const Platform::OrderedMap<std::string, int>& header);

private:
    std::weak_ptr<DataFile> _owner;
    std::string _ownerID;
    std::shared_ptr<IntegrationTarget> _channel;
    double _originalTime;
    double _correctedTime;
};

} // namespace Kelvor

template <>
struct std::hash<Kelvor::RetentionTimeAnchorPoint> {
    std::size_t operator()(const Kelvor::RetentionTimeAnchorPoint& anchor) const { return anchor.GetHashCode(); }
};
