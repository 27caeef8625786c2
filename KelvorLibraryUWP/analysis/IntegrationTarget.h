#pragma once

#include "KelvorLibraryUWP/analysis/CalibrationCurve.h"
#include "KelvorLibraryUWP/analysis/ItemTypes.h"
#include "KelvorLibraryUWP/formula/Formula.h"
#include "KelvorLibraryUWP/formula/MS2FormulaType.h"
#include "KelvorLibraryUWP/model/TimeWindow.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/OrderedSet.h"

#include <span>
#include <unordered_map>

namespace Kelvor {

/// An item of the analysis, made with `std::make_shared`. A channel holds the chromatograms of one transition; a target
/// is integrated over those of the channels it is related to, inside its own window; a library item (`Reference`) tells
/// what compound a channel may show. Times are corrected minutes.
///
/// Items do not own each other. Every link between two is known to both, and ends when either dies.
class IntegrationTarget : public std::enable_shared_from_this<IntegrationTarget> {
public:
    using AreaInformations = Kelvor::AreaInformations;
    using Items = std::span<const std::shared_ptr<IntegrationTarget>>;

    /// The item is not added to `analyzer`, but reports to it. No tolerance means the default one.
    IntegrationTarget(std::string compoundname, const Kelvor::Transition& transition, double starttime, double endtime,
                      IntegrationTargetType targetType, Analyzer2* analyzer = nullptr,
                      const std::optional<TransitionTolerance>& tolerance = std::nullopt);
    IntegrationTarget(const IntegrationTarget&) = delete;
    IntegrationTarget& operator=(const IntegrationTarget&) = delete;
    ~IntegrationTarget();

    // Description

    const std::string& CompoundName() const { return _compoundName; }
    void set_CompoundName(std::string value);
    const std::string& CompoundFamilyName() const { return _compoundFamilyName; }
    void set_CompoundFamilyName(std::string value) { _compoundFamilyName = std::move(value); }

    const std::string& Formula() const { return _formula; }
    void set_Formula(std::string value) { _formula = std::move(value); }
    const std::string& MS2Formula() const { return _ms2Formula; }
    void set_MS2Formula(std::string value) { _ms2Formula = std::move(value); }
    Kelvor::Formula::MS2FormulaType MS2FormulaType() const { return _ms2FormulaType; }
    void set_MS2FormulaType(Kelvor::Formula::MS2FormulaType value) { _ms2FormulaType = value; }
    Kelvor::Formula::AtomCounts FormulaAtoms() const;
    Kelvor::Formula::AtomCounts MS2FormulaAtoms() const;

    const Kelvor::Transition& Transition() const { return _transition; }
    void set_Transition(const Kelvor::Transition& value) { _transition = value; }
    const TransitionTolerance& Tolerance() const { return _tolerance; }
    TransitionTolerance& Tolerance() { return _tolerance; }
    void set_Tolerance(const TransitionTolerance& value) { _tolerance = value; }

    std::string TransitionQ1WithTolerance() const; ///< "760.5 ± 0.2"
    std::string TransitionQ3WithTolerance() const;
    std::string TransitionCEWithTolerance() const; ///< "25 ± 1.0V"
    std::string TransitionPolarity() const { return _transition.PolarityString(); }

    IntegrationTargetType TargetType() const { return _targetType; }
    void set_TargetType(IntegrationTargetType value) { _targetType = value; }

    /// Null once the analysis object has died.
    std::shared_ptr<Analyzer2> Analyzer() const;
    void set_Analyzer(Analyzer2* value);

    /// The distinct tags, each followed by a blank. The setter splits at blank, ; / , and ", and ignores an empty text.
    const std::string& tagString() const { return _tagString; }
    void set_tagString(std::string_view value);

    bool IsSelected() const { return _isSelected; }
    void set_IsSelected(bool value);
    bool NoResultsRequired() const { return _noResultsRequired; }
    void set_NoResultsRequired(bool value) { _noResultsRequired = value; }

    /// By type, name and transition. Renaming can make two members of an analysis equal; they remain two.
    bool Equals(const IntegrationTarget& other) const;

    /// By transition, then by name in the current culture: negative, zero or positive.
    int CompareTo(const IntegrationTarget& other) const;

    /// How far the other item lies above this one, in whole daltons; halves round to even.
    int Q1Distance(const IntegrationTarget& anotherTarget) const;
    int Q3Distance(const IntegrationTarget& anotherTarget) const;

    // Windows

    /// Moving a bound recomputes the areas, but only for the window that the item was made with.
    const std::shared_ptr<TimeWindow>& IntegrationTimeWindow() const { return _integrationTimeWindow; }
    void set_IntegrationTimeWindow(std::shared_ptr<TimeWindow> value);
    const std::shared_ptr<TimeWindow>& AcquisitionTimeWindow() const { return _acquisitionTimeWindow; }
    void set_AcquisitionTimeWindow(std::shared_ptr<TimeWindow> value);

    /// Announces what `IntegrationTimeWindow()->Set` does, but integrates once, over the final window.
    void MoveIntegrationTimeWindow(double start, double end);

    double RetentionTime() const { return _retentionTime; }

    /// Moves the integration window to `Schedule::Around` the retention time, if there is one.
    void SetSchedule(double retentiontime, double timewindow);

    // Relations

    /// The items that this one relates, in the order in which they came. They need not relate it in turn.
    ItemList RelatedTargets() const;

    /// Relates the candidates that match within the tolerance (the item's own if none is given).
    /// False only for an empty sequence.
    bool AddRelatedTargetsWithTargets(std::optional<Items> inTargets, bool IsResetting,
                                      const std::optional<TransitionTolerance>& tolerance, bool compareCE);

    bool HasRelatedChannels() const { return HasRelated(IntegrationTargetType::Channel); }
    bool HasRelatedReferences() const { return HasRelated(IntegrationTargetType::Reference); }
    bool HasRelatedTargets() const { return HasRelated(IntegrationTargetType::Target); }

    /// Names, separated by blanks.
    std::string RelatedReferencesString() const { return NamesOfRelated(IntegrationTargetType::Reference); }
    std::string RelatedTargetsString() const { return NamesOfRelated(IntegrationTargetType::Target); }

    /// The `tagString` of every related item, each followed by a blank.
    std::string RelatedReferenceTagString() const;

    // Chromatograms. Only a channel has any.

    const DataFileList& DataFiles() const { return _dataFiles; }

    /// The same object for the item's life.
    const TracesPerFile& TargetKelvor() const { return _targetKelvor; }

    /// The data file's entry in `TargetKelvor`; empty where there is no entry or no list.
    std::span<const std::shared_ptr<SingleTrace>> KelvorOf(const std::shared_ptr<DataFile>& dataFile) const;

    bool HasTraceData() const;

    /// The chromatograms of all related items; every entry has a list.
    TracesPerFile RelatedTargetKelvorFlattened() const;

    /// Gives a channel the file's matching chromatograms and integrates them. A file it holds is only integrated anew.
    void AddDataFile(const std::shared_ptr<DataFile>& dataFile);

    /// Those within this item's tolerance; nothing rather than an empty list.
    std::optional<TraceList> FindTargetKelvor(const DataFile& dataFile, const Kelvor::Transition& transition) const;

    /// A second entry for one file is an `ArgumentError`.
    void AddTargetKelvor(const std::shared_ptr<DataFile>& dataFile, std::optional<TraceList> kelvor);

    /// Lets go of every equal data file, and takes it out of all results over this channel. Always true.
    bool RemoveDataFile(const std::shared_ptr<DataFile>& dataFile);

    // Areas. "The result" for a data file is the first record under the first channel.

    /// By the channel that was integrated; a channel has the one entry for itself.
    const AreasPerChannel& AreasOfRegionOfInterests() const { return _areas; }
    void set_AreasOfRegionOfInterests(AreasPerChannel value);

    /// The records under one channel and data file; empty where there are none.
    std::span<const AreaInformations> AreasOf(const IntegrationTarget& channel,
                                              const std::shared_ptr<DataFile>& dataFile) const;

    /// Both also renew the calibration and the reference shape, and the normalised areas of all whose standard this is.
    /// Only the first announces "AreasOfRegionOfInterests" on this item.
    void CalculateAreaForAllDataFiles();
    void CalculateAreaForDataFile(const std::shared_ptr<DataFile>& dataFile);

    /// New records that name this item.
    AreaList CalculateAreas(const std::optional<TraceList>& kelvor, double start, double end) const;

    /// Of the baseline-corrected results in the `Standard` files, normalised if the item has an internal standard.
    const Kelvor::CalibrationCurve& CalibrationCurve() const { return _calibrationCurve; }
    Kelvor::CalibrationCurve& CalibrationCurve() { return _calibrationCurve; }
    void UpdateClibrationCurve();

    /// The mean shape in the `Standard` files with a level. It is renewed with the areas, and kept when there is none.
    const std::optional<std::vector<double>>& ReferencePeakShape() const { return _referencePeakShape; }
    void UpdateReferencePeakShape();

    // Normalisation

    bool IsInternalStandard() const { return _isInternalStandard; }
    void set_IsInternalStandard(bool value);

    /// The internal standard, or null. It may be this item, or one that is normalised by this item.
    std::shared_ptr<IntegrationTarget> NormalizedByTarget() const;

    /// With another standard, the normalised areas and the calibration follow, and "AreasOfRegionOfInterests" is
    /// raised.
    void SetNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& istdTarget);
    void set_NormalizedByTarget(const std::shared_ptr<IntegrationTarget>& value) { SetNormalizedByTarget(value); }

    /// Empty without a standard.
    std::string NormalizedByTargetString() const;
    std::vector<std::string> InternalStandardNames() const;

    /// Stored only: `NormalizedByTarget` alone decides.
    Kelvor::IntegrationTargetNormalizationType IntegrationTargetNormalizationType() const { return _normalizationType; }
    void set_IntegrationTargetNormalizationType(Kelvor::IntegrationTargetNormalizationType value)
    {
        _normalizationType = value;
    }

    // Deisotoping

    /// How many daltons away isotope partners are sought.
    int DepthOfDeisotoping() const { return _depthOfDeisotoping; }
    void set_DepthOfDeisotoping(int value) { _depthOfDeisotoping = value; }
    bool IsUsedForDeisotoping() const { return _isUsedForDeisotoping; }
    void set_IsUsedForDeisotoping(bool value) { _isUsedForDeisotoping = value; }
    bool DeisotopeByQ1MassValue() const { return _deisotopeByQ1MassValue; }
    void set_DeisotopeByQ1MassValue(bool value) { _deisotopeByQ1MassValue = value; }

    /// Kept for whoever sets it.
    const PartnerGroup& DeisotopeTargets() const { return _deisotopeTargets; }
    void set_DeisotopeTargets(PartnerGroup value);

    /// The channels whose isotopes fall on this one, grouped by similar transition.
    const std::vector<PartnerGroup>& DeisotopedByTargets() const { return _partnerGroups; }

    /// Records a lighter channel as a partner; false if its isotopes do not reach this one, or it is one already.
    bool AddDeisotopedByTarget(const IntegrationTarget& target, DeisotopeStrategy strategy, double q1Tolerance,
                               double q3Tolerance);

    /// The share of this item's signal that its isotopes put on a heavier item; 0 for none.
    double IsotopeEffectToTarget(const IntegrationTarget& anotherTarget) const;

    /// The same for a channel, from the formulas of its related items: the smallest estimate or the largest.
    double IsotopeEffectToTargetUsingRelatedTargetsInfo(const IntegrationTarget& anotherTarget,
                                                        DeisotopeStrategy strategy) const;

    /// Subtracts the groups one after another, lightest first. The areas follow when they are next calculated.
    void Deisotope(DeisotopeStrategy deisotopeStrategy);

    /// Within a group, the strongest single subtraction counts at each point.
    void DeisotopeForTargetGroup(const PartnerGroup& group, DeisotopeStrategy strategy);

    // Features and derived chromatograms. Chromatograms of fewer than two points are passed over.

    /// `deg` times the sum of the forward and the backward difference quotient, that is twice the derivative.
    static std::shared_ptr<SingleTrace> GetDifferentiatedChrom(const SingleTrace& trace, int deg);

    /// The smoothed mean of the chromatograms on a grid of corrected times; without points if there is none to average.
    /// A grid of more than ten million points is an `InvalidOperationError`.
    std::shared_ptr<SingleTrace> GetAveravedChrom() const;

    /// A new target for each rise and fall of the averaged chromatogram; nothing if there is none.
    std::optional<ItemList> FindTargetableRegions() const;

    Platform::OrderedMap<std::shared_ptr<DataFile>, std::vector<TimeRange>>
    FindRegionsAboveIntensityThreshold(double threshold, double widthfactor) const;

    /// "CompoundName", "IsSelected", "IsInternalStandard", "AreasOfRegionOfInterests"
    Platform::PropertyChangedEvent PropertyChanged;

private:
    friend class Analyzer2; // does for all items at once what the operations above do for one

    using ItemPointers = std::vector<IntegrationTarget*>;

    Analyzer2* LivingAnalyzer() const { return _analyzerLifetime.expired() ? nullptr : _analyzer; }

    void LinkTo(const IntegrationTarget& other);
    void Forget(IntegrationTarget& other);
    void Unlink();
    void Retire();
    void Relate(IntegrationTarget& other);
    void ForgetChannels();
    void OrderChannels(const std::unordered_map<const IntegrationTarget*, std::size_t>& ranks);
    bool HasRelated(IntegrationTargetType type) const;
    std::string NamesOfRelated(IntegrationTargetType type) const;
    void TakeDataFile(const std::shared_ptr<DataFile>& dataFile);
    /// The two halves of taking a file. The first touches only this channel, so that channels may adopt files side by
    /// side; the second only the file and its chromatograms, in which the channels must then enter in their order.
    bool AdoptDataFile(const std::shared_ptr<DataFile>& dataFile);
    void ShowToDataFile(const std::shared_ptr<DataFile>& dataFile);

    /// Integrates the items in one data file, or in all for null, and updates whatever follows from their areas.
    /// Announces nothing, and returns the other items whose normalised areas have changed.
    /// `refit` may be false where the curves and the reference shapes would come out as they are.
    static ItemList Recalculate(const ItemPointers& items, const std::shared_ptr<DataFile>& onlyFile,
                                bool refit = true);
    /// The same for some of the files, which the items' results list in this order if they are new to them.
    static ItemList Recalculate(const ItemPointers& items, const DataFileList& onlyFiles, bool refit);
    /// Normalises, refits and renormalises the dependants after the items were integrated in one file, or in all.
    static ItemList FollowAreas(const ItemPointers& items, const std::shared_ptr<DataFile>& onlyFile, bool refit);
    static void AnnounceAreas(const ItemList& items);

    void IntegrationTimeWindow_PropertyChanged();
    void MoveWindowTo(TimeRange destination, const std::function<void()>& moveBounds);
    TimeRange BoundsToIntegrate() const;
    void IntegrateAllFiles();
    void IntegrateFile(const std::shared_ptr<DataFile>& dataFile);
    const AreaInformations* ResultFor(const std::shared_ptr<DataFile>& dataFile) const;
    ItemList Dependants() const;
    bool Normalize(const std::shared_ptr<DataFile>& onlyFile = nullptr);
    static ItemList Renormalize(const ItemList& items, const std::shared_ptr<DataFile>& onlyFile = nullptr);
    DataFileList StandardFiles() const;
    void Calibrate(const DataFileList& standards);
    void AverageShapes(const DataFileList& standards);

    static void DeisotopeInOrder(const ItemPointers& channels);
    void RememberIntensities();
    void RestoreIntensities(const std::shared_ptr<DataFile>& dataFile);

    std::string _compoundName;
    std::string _compoundFamilyName;
    std::string _formula;
    std::string _ms2Formula;
    std::string _tagString;
    Kelvor::Formula::MS2FormulaType _ms2FormulaType = Kelvor::Formula::MS2FormulaType::NotDefined;
    Kelvor::Transition _transition;
    TransitionTolerance _tolerance;
    IntegrationTargetType _targetType;
    Analyzer2* _analyzer = nullptr;
    Platform::Lifetime::Token _analyzerLifetime;
    bool _isSelected = false;
    bool _noResultsRequired = false;

    std::shared_ptr<TimeWindow> _integrationTimeWindow;
    std::shared_ptr<TimeWindow> _acquisitionTimeWindow;
    std::optional<TimeRange> _destination;      ///< of the integration window, while its bounds move one by one
    std::optional<TimeRange> _integratedBounds; ///< of the last integration of all files
    double _retentionTime;

    /// Every item that points to this one or is pointed to by it. Being pointed to does not change an item.
    mutable Platform::OrderedSet<IntegrationTarget*> _linkedItems;
    Platform::OrderedSet<IntegrationTarget*> _relatedTargets;

    DataFileList _dataFiles;
    TracesPerFile _targetKelvor;
    AreasPerChannel _areas;
    Kelvor::CalibrationCurve _calibrationCurve{Utility::LSRWeighting::X};
    std::optional<std::vector<double>> _referencePeakShape;

    bool _isInternalStandard = false;
    IntegrationTarget* _normalizedBy = nullptr;
    Kelvor::IntegrationTargetNormalizationType _normalizationType = Kelvor::IntegrationTargetNormalizationType::None;

    int _depthOfDeisotoping = Constants::DepthOfDeisotoping;
    bool _isUsedForDeisotoping = true;
    bool _deisotopeByQ1MassValue = false;
    PartnerGroup _deisotopeTargets;
    std::vector<PartnerGroup> _partnerGroups;
    std::unordered_map<const DataFile*, std::vector<Samples>> _intensitiesBeforeDeisotoping;

    Platform::Subscription _windowSubscription;
    Platform::Subscription _analyzerSubscription; ///< by which the analysis object hears every item made for it
    Platform::Subscription _memberSubscription;   ///< and by which it hears those that it was given
};

} // namespace Kelvor
