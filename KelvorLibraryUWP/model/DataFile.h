#pragma once

#include "KelvorLibraryUWP/model/DataFileType.h"
#include "KelvorLibraryUWP/model/SingleTrace.h"
#include "KelvorLibraryUWP/model/TransitionIndex.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kelvor {

using InfoMap = Platform::OrderedMap<std::string, std::string>;

/// The channel whose peak gave an anchor. An anchor can outlive its channel, and is still saved with the transition.
struct AnchorSource {
    std::weak_ptr<IntegrationTarget> channel;
    Transition transition;
};

/// One injected sample: its chromatograms, what is known about it, and the anchors that align it with the others.
/// Any number of threads may read it at once.
class DataFile : public std::enable_shared_from_this<DataFile> {
public:
    using AnchorSourceMap = std::map<double, AnchorSource>;
    using TracesByTransition = Platform::OrderedMap<Transition, TraceList>;

    DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    // Identity

    /// The checksum of the file that this was read from; empty if built in memory. Set it once, before any other use.
    const std::string& GUID() const { return _guid; }
    void set_GUID(std::string value) { _guid = std::move(value); }

    /// By `GUID`; a data file without one equals only itself.
    bool Equals(const DataFile& other) const;
    std::int32_t GetHashCode() const;

    // Description

    const InfoMap& VenderInfo() const { return _venderInfo; }
    InfoMap& VenderInfo() { return _venderInfo; }
    void set_VenderInfo(InfoMap value) { _venderInfo = std::move(value); }
    const InfoMap& FileInfo() const { return _fileInfo; }
    InfoMap& FileInfo() { return _fileInfo; }
    void set_FileInfo(InfoMap value) { _fileInfo = std::move(value); }

    /// Entries of `FileInfo`; empty where it has none.
    std::string SampleName() const;
    void set_SampleName(std::string value);
    std::string FileName() const;
    void set_FileName(std::string value);

    const Platform::OrderedSet<std::string>& Tags() const { return _tags; }
    Platform::OrderedSet<std::string>& Tags() { return _tags; }

    Kelvor::DataFileType DataFileType() const { return _dataFileType; }
    void set_DataFileType(Kelvor::DataFileType value);
    std::string DataFileTypeShortString() const;

    /// The concentration of a standard. A negative one is stored as 0, and NaN is ignored.
    double Level() const { return _level; }
    void set_Level(double value);

    // Chromatograms

    /// The chromatograms. Those given become this file's own, and those replaced lose their owner.
    const TraceList& Kelvor() const { return _kelvor; }
    void set_Kelvor(TraceList value);
    void SetKelvor(TraceList kelvor) { set_Kelvor(std::move(kelvor)); }
    void AddKelvor(std::shared_ptr<SingleTrace> trace);
    void SortKelvor();

    /// Positions in `Kelvor`, ascending. No tolerance means the default one.
    std::vector<int> SelectKelvor(const Transition& transition) const;
    std::vector<int> SelectKelvorWithTolerance(const Transition& transition,
                                               const std::optional<TransitionTolerance>& tolerance) const;

    /// The same for a sorted list, by walking outwards from the nearest Q1.
    std::vector<int> FindClosestKelvor(const Transition& transition,
                                       const std::optional<TransitionTolerance>& tolerance) const;

    /// Kept for whoever sets it; the searches above do not depend on it.
    const std::optional<TracesByTransition>& TransitionToKelvorDict() const { return _transitionToKelvorDict; }
    void set_TransitionToKelvorDict(std::optional<TracesByTransition> value);

    // Channels and totals

    const TargetLinks& Channels() const { return _channels; }
    TargetLinks& Channels() { return _channels; }

    double TotalArea() const { return _totalArea; }
    void set_TotalArea(double value) { _totalArea = value; }

    // These two are defined in analysis/.
    double CalculateTotalArea();
    double GetTotalSignal() const;

    // Anchors. The operations keep the three maps in step; whoever uses a setter sets all three.

    /// From original to corrected time; never null. Each change of the anchors makes a new map.
    const SharedAnchorMap& RetentionTimeAnchorPoints() const { return _anchorPoints; }
    void set_RetentionTimeAnchorPoints(SharedAnchorMap value);

    /// From corrected to original time; null until the first anchor is placed.
    const SharedAnchorMap& RetentionTimeAnchorPoints_Inverted() const { return _invertedAnchorPoints; }
    void set_RetentionTimeAnchorPoints_Inverted(SharedAnchorMap value) { _invertedAnchorPoints = std::move(value); }

    /// By original time. An anchor that was only ever refined has no entry.
    const AnchorSourceMap& RetentionTimeAnchorSourceKelvor() const { return _anchorSources; }
    void set_RetentionTimeAnchorSourceKelvor(AnchorSourceMap value) { _anchorSources = std::move(value); }

    /// Places an anchor, which replaces any of the same original or the same corrected time.
    /// False, and no change, unless both times are finite.
    bool AddRetentionTimeAnchor(AnchorSource source, double originalTime, double correctedTime);

    /// The same with the channel and its transition as the source. Defined in analysis/.
    bool AddRetentionTimeAnchor(const std::shared_ptr<IntegrationTarget>& channel, double originalTime,
                                double correctedTime);

    /// The same, leaving the anchor's source as it is.
    bool RefineRetentionTimeAnchor(double originalTime, double correctedTime);

    void RemoveRetentionTimeAnchor(double time);
    void ClearRetentionTimeAnchors();

    double ToCorrectedTime(double originalTime) const;
    double ToOriginalTime(double correctedTime) const;

    Platform::PropertyChangedEvent PropertyChanged; ///< "DataFileType", "DataFileTypeShortString", "Level"

private:
    friend class SingleTrace; // has the index renewed when its transition changes

    void IndexTransitions();
    void DisownTraces();
    void AdoptAnchors(AnchorMap points);

    std::string _guid;
    InfoMap _venderInfo;
    InfoMap _fileInfo;
    Platform::OrderedSet<std::string> _tags;
    Kelvor::DataFileType _dataFileType = Kelvor::DataFileType::Unknown;
    double _level = 0;

    TraceList _kelvor;
    TransitionIndex _transitionIndex;
    std::optional<TracesByTransition> _transitionToKelvorDict;

    TargetLinks _channels;
    double _totalArea = 0;

    SharedAnchorMap _anchorPoints = std::make_shared<const AnchorMap>();
    SharedAnchorMap _invertedAnchorPoints;
    AnchorSourceMap _anchorSources;
};

} // namespace Kelvor
