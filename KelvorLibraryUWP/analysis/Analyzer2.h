#pragma once

#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "KelvorLibraryUWP/model/IntensityRange.h"
#include "KelvorLibraryUWP/model/RetentionTimeAnchorPoint.h"
#include "platform/core/ObservableList.h"
#include "platform/core/TaskFwd.h"

#include <ranges>
#include <unordered_set>

namespace Kelvor {

/// Which stretch of time the panels show in zoom mode.
enum class CustomDisplayTimeWindowType : std::int32_t {
    DataContainingRegion,
    IntegrationTimeWindow,
    IntegrationTimeWindowWithMargin
};

using ItemSet = Platform::OrderedSet<std::shared_ptr<IntegrationTarget>>;
using ObservableItemList = Platform::ObservableList<std::shared_ptr<IntegrationTarget>>;
using TagSet = Platform::OrderedSet<std::string>;

/// The analysis: the open data files, a channel for each of their transitions, the targets, the library and the
/// selection. Whatever the history, areas, normalised areas and the targets' calibration curves are those that the
/// present files, windows, anchors, intensities and standards give. Only deisotoping and `SetRetentionTimeAnchor` wait
/// for a `CalculateAllAreas`.
///
/// One thread at a time may use it; notifications are raised on that thread. No collection that it hands out is null.
/// Where an operation is given a target, it acts on that very object if it is a member, else on the first equal member.
class Analyzer2 : public std::enable_shared_from_this<Analyzer2> {
public:
    enum class CurrentTargetType : std::int32_t { Channel, Target };
    enum class AnalyzerMode : std::int32_t { Channel, Target };

    using Removals = std::ranges::transform_view<std::ranges::owning_view<ItemList>,
                                                 std::function<bool(const std::shared_ptr<IntegrationTarget>&)>>;

    Analyzer2();
    Analyzer2(const Analyzer2&) = delete;
    Analyzer2& operator=(const Analyzer2&) = delete;
    ~Analyzer2();

    // Data files and channels. `DataFiles`, `Channels` and `Targets` stay the same objects unless they are set.

    const std::shared_ptr<DataFileList>& DataFiles() const { return _dataFiles; }
    void set_DataFiles(std::shared_ptr<DataFileList> value);

    /// In the order in which their transitions first appear in the open files.
    const std::shared_ptr<ItemSet>& Channels() const { return _channels; }
    void set_Channels(std::shared_ptr<ItemSet> value);

    /// Ignores a file equal to an open one. Announces "Channels" and "DataFiles", and nothing on the items.
    void AddDataFile(const std::shared_ptr<DataFile>& dataFile);
    /// As one `AddDataFile` after another, with the same results, notifications and orders, but in one pass: a file
    /// equal to an open one or to an earlier one of the list is ignored, and nothing is added if any is faulty.
    void AddDataFiles(const DataFileList& dataFiles);

    /// Closes the equal file. Its results go, and so does every channel that is left without a chromatogram.
    void RemoveDataFile(std::shared_ptr<DataFile> dataFile);

    void AddChannelForTransition(const Transition& transition);

    /// Null for a member and for an item that is no channel.
    std::shared_ptr<IntegrationTarget> AddChannel(const std::shared_ptr<IntegrationTarget>& channel);

    /// Sets both, unless the file is of that type already.
    void SetDataFileType(const std::shared_ptr<DataFile>& dataFile, DataFileType type, double level);

    // Targets and library items

    const std::shared_ptr<ObservableItemList>& Targets() const { return _targets; }
    void set_Targets(std::shared_ptr<ObservableItemList> value);

    /// Null for an item that is no target or equals a member.
    std::shared_ptr<IntegrationTarget> AddTarget(const std::shared_ptr<IntegrationTarget>& target);

    /// Those that were added, announced once as "Targets"; nothing if none was.
    std::optional<ItemList> AddTargets(const ItemList& targets);

    /// The target also stops being anyone's standard. It keeps its own areas, and stays selected if it was.
    bool RemoveTarget(std::shared_ptr<IntegrationTarget> target);

    /// Removes each target only as its result is read: `for (const bool wasRemoved : analyzer.RemoveTargets(...))`.
    [[nodiscard]] Removals RemoveTargets(ItemList targets);

    const std::shared_ptr<ItemSet>& LibraryItems() const { return _libraryItems; }
    void set_LibraryItems(std::shared_ptr<ItemSet> value);

    /// The analysis changes only at the end, from the calling thread's event loop, when "LibraryItems" is announced.
    Platform::Task<> AddLibraryItems(ItemList items);

    bool TargetsAreResolved() const { return _targetsAreResolved; }
    void set_TargetsAreResolved(bool value) { _targetsAreResolved = value; }

    // Internal standards

    /// A new list of the targets that are marked as such.
    std::shared_ptr<ObservableItemList> InternalStandards() const;

    /// As `IntegrationTarget::SetNormalizedByTarget`. For a member, a target outside the analysis counts as no
    /// standard.
    void SetNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& target,
                               const std::shared_ptr<IntegrationTarget>& istdTarget);
    void RemoveNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& istdTarget);

    // Selection. Both start as placeholders of type `NotDefined`.

    const std::shared_ptr<IntegrationTarget>& SelectedChannel() const { return _selectedChannel; }
    void set_SelectedChannel(std::shared_ptr<IntegrationTarget> value);
    const std::shared_ptr<IntegrationTarget>& SelectedTarget() const { return _selectedTarget; }
    void set_SelectedTarget(std::shared_ptr<IntegrationTarget> value);

    /// False, and no change, for what is no member. In `Channel` mode, selecting a channel deselects the target.
    bool SelectChannel(const std::shared_ptr<IntegrationTarget>& channel);
    bool SelectTarget(const std::shared_ptr<IntegrationTarget>& target);
    void DeselectTarget();

    /// Which of the two was selected last.
    CurrentTargetType currentTargetType() const { return _currentTargetType; }
    void set_currentTargetType(CurrentTargetType value) { _currentTargetType = value; }
    AnalyzerMode analyzerMode() const { return _analyzerMode; }
    void set_analyzerMode(AnalyzerMode value) { _analyzerMode = value; }

    // Recomputation

    /// Of every channel and target. Leaves each file's `TotalArea` at 0.
    void CalculateAllAreas();

    /// Of the channels, on a pool thread. Nothing else may use the analysis until the task has finished.
    Platform::Task<> CalculateAreaForDataFile(std::shared_ptr<DataFile> dataFile);

    /// Of every target, whichever file is given.
    void UpdateCalibrationCurve(const std::shared_ptr<DataFile>& dataFile = nullptr);

    // Grouped areas: for each tag, the selection's areas in the files whose sample name contains it.

    const std::shared_ptr<TagSet>& GroupingTags() const { return _groupingTags; }
    void set_GroupingTags(std::shared_ptr<TagSet> value);

    const std::shared_ptr<AreasPerTag>& GroupedAreasForSelectedChannel() const { return _groupedAreasForChannel; }
    void set_GroupedAreasForSelectedChannel(std::shared_ptr<AreasPerTag> value);
    const std::shared_ptr<AreasPerTag>& GroupedAreasForSelectedTarget() const { return _groupedAreasForTarget; }
    void set_GroupedAreasForSelectedTarget(std::shared_ptr<AreasPerTag> value);

    /// Those of the last selection.
    std::shared_ptr<AreasPerTag> GroupedAreas() const;
    void UpdateGroupedAreas();

    // Display ranges. The window and the range are changed in place.

    const std::shared_ptr<TimeWindow>& DisplayTimeWindow() const { return _displayTimeWindow; }
    void set_DisplayTimeWindow(std::shared_ptr<TimeWindow> value);
    const std::shared_ptr<IntensityRange>& DisplayIntensityRange() const { return _displayIntensityRange; }
    void set_DisplayIntensityRange(std::shared_ptr<IntensityRange> value);

    std::optional<bool> IsInZoomMode() const { return _isInZoomMode; }
    void set_IsInZoomMode(std::optional<bool> value);
    Kelvor::CustomDisplayTimeWindowType CustomDisplayTimeWindowType() const { return _displayTimeWindowType; }
    void set_CustomDisplayTimeWindowType(Kelvor::CustomDisplayTimeWindowType value);

    /// With nothing to measure, 0 to 60 minutes and intensities 0 to 1.
    void UpdateDisplayRanges();
    void IntegrationEndTimeDetermined() { UpdateDisplayRanges(); }

    // Deisotoping. The strategy has no effect on these.

    /// Pairs the channels anew, from the items that they relate now.
    void ResolveAllIsotopeEffects(DeisotopeStrategy strategy);
    std::string ResolveAllIsotopeEffects2(DeisotopeStrategy strategy);

    /// Subtracts from the present intensities, so a second call subtracts twice.
    void DeisotopeAllTargets(DeisotopeStrategy strategy);

    /// Gives every chromatogram back the intensities that it had before the first subtraction.
    void RemoveDeisotopingResultsForAllTargets();

    bool IsDeisotoped() const { return _isDeisotoped; }
    void set_IsDeisotoped(bool value) { _isDeisotoped = value; }
    int CountDeisotopingNumbers() const;

    // Anchors

    /// Aligns all files on the highest peak in the selected channel's window, moves each target's window along with its
    /// signal, and recomputes all areas.
    void _FindPeakAndAddAnchor();

    /// Places the anchor if its file is open and a channel has its transition. Recomputes nothing.
    void SetRetentionTimeAnchor(const RetentionTimeAnchorPoint& anchorPoint);

    // Features and derived data files, which are not added

    /// Adds a target for each rise and fall of the chromatogram, and returns how many were new.
    int FindFeaturesAndAddTargets(const SingleTrace& trace);

    /// Adds a target for each stretch in which a channel exceeds `threshold` in some file.
    void AddTargetsAboveIntensityThreshold(double threshold, double widthfactor, double gap, double minwidth);

    std::shared_ptr<DataFile> GetAveragedDataFile() const;

    /// The derivatives of order 1 to `degree`.
    DataFileList GetDifferentiatedDataFile(const DataFile& inputDataFile, int degree) const;

    // Tab-separated tables, defined in io/

    /// A row for each chromatogram of each channel. Run `DataFile::CalculateTotalArea` on every file first.
    std::string ResultText() const;

    /// A row for each chromatogram of each target.
    std::string ResultTargetText() const;

    /// An acquisition schedule with all library transitions of the targets' compounds; empty if there is none.
    std::string ConfirmationMRMTransitions() const;

    /// The same for the compounds of all intense channels.
    std::string ConfirmationMRMTransitionsOldVersion() const;

    /// The names of the properties above, and "CompoundName" when a member is renamed.
    Platform::PropertyChangedEvent PropertyChanged;

private:
    friend class IntegrationTarget; // reports to its analysis object, and asks whether that is still there

    using ItemPointers = IntegrationTarget::ItemPointers;

    void Analyzer2_PropertyChanged(std::string_view name);
    void IntegrationTarget_PropertyChanged(IntegrationTarget& item, std::string_view name);
    void Target_PropertyChanged(std::string_view name);
    void Datafile_PropertyChanged(const DataFile& dataFile, std::string_view name);

    template <class T>
    void SetAndAnnounce(T& field, T value, std::string_view name)
    {
        if (field == value)
            return;
        field = std::move(value);
        PropertyChanged.Raise(name);
    }

    template <class T>
    static std::shared_ptr<T> Required(std::shared_ptr<T> value)
    {
        if (!value)
            throw Platform::ArgumentNullError("value");
        return value;
    }

    void ListenTo(IntegrationTarget& member);
    ItemList ChannelItems() const;
    ItemList AllItems() const;
    static ItemPointers Pointers(IntegrationTarget::Items items);
    static ItemList SortedByTransition(ItemList items);
    static TransitionIndex IndexOf(IntegrationTarget::Items items);

    /// Links open files to the channels, integrates them, and makes channels for the transitions that are not in
    /// `known`, which it extends.
    void TakeDataFiles(const DataFileList& dataFiles, std::unordered_set<Transition>& known);
    ItemList ChannelsByAppearance() const;
    void RenewChannels();

    std::shared_ptr<IntegrationTarget> FindMember(const std::shared_ptr<IntegrationTarget>& target) const;
    ItemList NewTargetsAmong(const ItemList& targets) const;
    ItemList InsertTargets(const ItemList& targets);
    static void ReleaseDependants(IntegrationTarget& standard);

    std::shared_ptr<DataFileList> _dataFiles = std::make_shared<DataFileList>();
    std::shared_ptr<ItemSet> _channels = std::make_shared<ItemSet>();
    std::shared_ptr<ObservableItemList> _targets = std::make_shared<ObservableItemList>();
    std::shared_ptr<ItemSet> _libraryItems = std::make_shared<ItemSet>();
    bool _targetsAreResolved = false;
    bool _isDeisotoped = false;
    bool _haveOpenFilesChanged = false; ///< in type or level, or by closing, since the last file was added

    CurrentTargetType _currentTargetType = CurrentTargetType::Channel;
    AnalyzerMode _analyzerMode = AnalyzerMode::Channel;
    std::shared_ptr<IntegrationTarget> _selectedChannel;
    std::shared_ptr<IntegrationTarget> _selectedTarget;

    std::shared_ptr<TagSet> _groupingTags = std::make_shared<TagSet>();
    std::shared_ptr<AreasPerTag> _groupedAreasForChannel = std::make_shared<AreasPerTag>();
    std::shared_ptr<AreasPerTag> _groupedAreasForTarget = std::make_shared<AreasPerTag>();

    std::optional<bool> _isInZoomMode = false;
    Kelvor::CustomDisplayTimeWindowType _displayTimeWindowType =
        Kelvor::CustomDisplayTimeWindowType::DataContainingRegion;
    std::shared_ptr<TimeWindow> _displayTimeWindow = std::make_shared<TimeWindow>();
    std::shared_ptr<IntensityRange> _displayIntensityRange = std::make_shared<IntensityRange>();

    std::function<void()> _awaitBackgroundWork = [] {};
    Platform::Lifetime _lifetime;
    std::unordered_map<const DataFile*, Platform::Subscription> _dataFileSubscriptions;
    Platform::Subscription _ownSubscription;
};

} // namespace Kelvor
