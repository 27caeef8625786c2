#pragma once

#include "KelvorLibraryUWP/formula/MS2FormulaType.h"
#include "KelvorLibraryUWP/model/Constants.h"
#include "KelvorLibraryUWP/model/DataFile.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelvor {

/// A compound of the older analysis object, `Analyzer`: one chromatogram and one raw area for each sample.
/// Times are minutes on each chromatogram's own axis; anchors play no part.
class Target {
public:
    /// The share of this target's signal that shows up in a heavier target's chromatogram.
    struct IsotopeEffect {
        std::weak_ptr<Target> target;
        double ratio;
    };

    /// The integration and the acquisition window both start as the one given.
    Target(std::string compoundName, const Kelvor::Transition& transition, double startTime, double endTime);

    /// By transition: negative, zero or positive.
    int CompareTo(const Target& other) const { return _transition.CompareTo(other._transition); }

    // The compound

    const std::string& CompoundName() const { return _compoundName; }
    void set_CompoundName(std::string value) { _compoundName = std::move(value); }
    const std::string& CompoundFamilyName() const { return _compoundFamilyName; }
    void set_CompoundFamilyName(std::string value) { _compoundFamilyName = std::move(value); }
    const std::string& Formula() const { return _formula; }
    void set_Formula(std::string value) { _formula = std::move(value); }
    const std::string& MS2Formula() const { return _ms2Formula; }
    void set_MS2Formula(std::string value) { _ms2Formula = std::move(value); }
    Formula::MS2FormulaType MS2FormulaType() const { return _ms2FormulaType; }
    void set_MS2FormulaType(Formula::MS2FormulaType value) { _ms2FormulaType = value; }
    const Kelvor::Transition& Transition() const { return _transition; }
    void set_Transition(const Kelvor::Transition& value) { _transition = value; }
    bool NoResultsRequired() const { return _noResultsRequired; }
    void set_NoResultsRequired(bool value) { _noResultsRequired = value; }

    // Times

    double IntegrationStartTime() const { return _integrationStartTime; }
    void set_IntegrationStartTime(double value) { _integrationStartTime = value; }
    double IntegrationEndTime() const { return _integrationEndTime; }
    void set_IntegrationEndTime(double value) { _integrationEndTime = value; }
    double AcquisitionStartTime() const { return _acquisitionStartTime; }
    void set_AcquisitionStartTime(double value) { _acquisitionStartTime = value; }
    double AcquisitionEndTime() const { return _acquisitionEndTime; }
    void set_AcquisitionEndTime(double value) { _acquisitionEndTime = value; }

    /// Centre and width of the window as constructed or last scheduled; the setters above leave them alone.
    double RetentionTime() const { return _retentionTime; }
    double IntegrationTimeWindow() const { return _integrationTimeWindow; }

    /// Places the integration window as `Schedule::Around` does.
    void SetSchedule(double retentiontime, double timewindow);

    // Samples: the three lists have one entry for each, in the same order.

    const std::vector<std::shared_ptr<DataFile>>& DataFiles() const { return _dataFiles; }
    /// Null where the sample has no such chromatogram, and until `ResolveKelvor`.
    const std::vector<std::shared_ptr<SingleTrace>>& Kelvor() const { return _kelvor; }
    /// Intensity × seconds.
    const std::vector<double>& Areas() const { return _areas; }

    /// Whether the first sample has a chromatogram.
    bool HasTraceData() const { return !_kelvor.empty() && _kelvor.front(); }

    void AddDataFile(std::shared_ptr<DataFile> datafile);
    /// Removes every sample that equals `datafile`, and returns their number.
    int RemoveDataFile(const DataFile& datafile);
    void ClearDataFiles();

    /// Takes each sample's first chromatogram within the default tolerance.
    void ResolveKelvor();

    /// An index without a sample is a `LookupError`.
    void CalculateAreaForSampleIndex(int sampleIndex);
    /// Also adds each area to its data file's `TotalArea`; once, even if the file was added twice.
    void CalculateAreaForAllSamples();
    void ClearAreaForAllSamples();

    // Deisotoping

    /// How many daltons above its own mass this target's isotopes are looked for.
    int DepthOfDeisotoping() const { return _depthOfDeisotoping; }
    void set_DepthOfDeisotoping(int value) { _depthOfDeisotoping = value; }
    bool IsUsedForDeisotoping() const { return _isUsedForDeisotoping; }
    void set_IsUsedForDeisotoping(bool value) { _isUsedForDeisotoping = value; }
    bool DeisotopeByQ1MassValue() const { return _deisotopeByQ1MassValue; }
    void set_DeisotopeByQ1MassValue(bool value) { _deisotopeByQ1MassValue = value; }

    /// The heavier targets that this one's isotopes reach, each once.
    const std::vector<IsotopeEffect>& DeisotopeTargets() const { return _deisotopeTargets; }
    void set_DeisotopeTargets(std::vector<IsotopeEffect> value) { _deisotopeTargets = std::move(value); }

    /// The share of this target's signal that shows up in the other's chromatogram; 0 if none does.
    double IsotopeEffectToTarget(const Target& anotherTarget) const;

    /// Takes this target's signal, scaled, out of the chromatograms of its `DeisotopeTargets`.
    void SubtractIsotopes();

private:
    std::vector<std::size_t> DistinctSamples() const;
    const SingleTrace* ChromatogramIn(const std::shared_ptr<DataFile>& datafile) const;

    std::string _compoundName;
    std::string _compoundFamilyName;
    std::string _formula;
    std::string _ms2Formula;
    Formula::MS2FormulaType _ms2FormulaType = Formula::MS2FormulaType::NotDefined;
    Kelvor::Transition _transition;
    bool _noResultsRequired = false;

    double _integrationStartTime;
    double _integrationEndTime;
    double _acquisitionStartTime;
    double _acquisitionEndTime;
    double _retentionTime;
    double _integrationTimeWindow;

    std::vector<std::shared_ptr<DataFile>> _dataFiles;
    std::vector<std::shared_ptr<SingleTrace>> _kelvor;
    std::vector<double> _areas;

    int _depthOfDeisotoping = Constants::DepthOfDeisotoping;
    bool _isUsedForDeisotoping = true;
    bool _deisotopeByQ1MassValue = false;
    std::vector<IsotopeEffect> _deisotopeTargets;
};

/// Lightest first. A null entry is an `ArgumentNullError`.
void SortByTransition(std::vector<std::shared_ptr<Target>>& targets);

} // namespace Kelvor
