/*
 * Integrates items over their time bounds and renews what follows from the areas: ratios to an
 * internal standard, calibration curves and reference peak shapes. `Recalculate` integrates the
 * items in parallel and hands over to `FollowAreas`, which normalises them, refits them on request
 * and then carries the change to items that use them as their standard. Results are kept in
 * `_areas`, by channel and then by data file, and `ResultFor` picks the one that stands for a
 * file. Two kinds of standard occur: `_normalizedBy` is another item measured in the same file,
 * while `StandardFiles` are whole data files of known level that supply the calibration points.
 */
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/core/Parallel.h"

#include <unordered_set>

namespace Kelvor {
namespace {

bool IsStandard(const std::shared_ptr<DataFile>& dataFile)
{
    return dataFile->DataFileType() == DataFileType::Standard;
}

} // namespace

// Integration

void IntegrationTarget::CalculateAreaForAllDataFiles()
{
    // Keeps an item that is owned by a shared pointer alive while handlers run, even if one of
    // them releases the last other reference. Unlike `shared_from_this`, this does not throw for
    // an item without such an owner.
    const auto keepAlive = weak_from_this().lock();
    const ItemList dependants = Recalculate({this}, nullptr);
    PropertyChanged.Raise("AreasOfRegionOfInterests");
    AnnounceAreas(dependants);
}

void IntegrationTarget::CalculateAreaForDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    if (!dataFile)
        throw Platform::ArgumentNullError("dataFile");
    AnnounceAreas(Recalculate({this}, dataFile));
}

ItemList IntegrationTarget::Recalculate(const ItemPointers& items, const std::shared_ptr<DataFile>& onlyFile,
                                        bool refit)
{
    if (onlyFile)
        return Recalculate(items, DataFileList{onlyFile}, refit);
    if (items.empty())
        return {};
    // Each item writes only to its own `_areas` and merely reads the channels' traces, so distinct
    // items can be integrated side by side.
    Platform::ParallelFor(items.size(), [&](std::size_t i) { items[i]->IntegrateAllFiles(); });
    return FollowAreas(items, nullptr, refit);
}

ItemList IntegrationTarget::Recalculate(const ItemPointers& items, const DataFileList& onlyFiles, bool refit)
{
    if (items.empty() || onlyFiles.empty())
        return {};
    Platform::ParallelFor(items.size(), [&](std::size_t i) {
        for (const auto& dataFile : onlyFiles)
            items[i]->IntegrateFile(dataFile);
    });
    // Null means all files to the steps that follow, so after several files the ratios are renewed
    // for every file, not just for those integrated.
    return FollowAreas(items, onlyFiles.size() == 1 ? onlyFiles.front() : nullptr, refit);
}

ItemList IntegrationTarget::FollowAreas(const ItemPointers& items, const std::shared_ptr<DataFile>& onlyFile,
                                        bool refit)
{
    // All areas come before any ratio, so that it does not matter which item is whose standard.
    // Opening a run of samples mostly has neither ratios nor curves to renew; the loop would only wake the threads.
    const bool isAnyNormalized = std::ranges::any_of(items, [](const auto* item) { return item->_normalizedBy; });
    // One list, taken from the first item, serves the whole batch, which spares a search per item
    // but requires that the items share their data files.
    const DataFileList standards = refit ? items.front()->StandardFiles() : DataFileList();
    if (refit || isAnyNormalized)
        Platform::ParallelFor(items.size(), [&](std::size_t i) {
            // Normalising comes before calibrating because the curve of a normalised item is built
            // from its ratios.
            if (items[i]->_normalizedBy)
                items[i]->Normalize(onlyFile);
            if (refit) {
                items[i]->Calibrate(standards);
                items[i]->AverageShapes(standards);
            }
        });

    ItemList dependants;
    for (const IntegrationTarget* item : items)
        std::ranges::move(item->Dependants(), std::back_inserter(dependants));
    if (!dependants.empty()) {
        // Items of the batch were normalised above and are left out here. One level of dependants
        // is enough: `Normalize` reads the standard's plain `Area`, which renormalising does not
        // alter, so nothing changes for the dependants of dependants.
        const std::unordered_set<IntegrationTarget*> done(items.begin(), items.end());
        std::erase_if(dependants, [&](const auto& dependant) { return done.contains(dependant.get()); });
    }
    return Renormalize(dependants, onlyFile);
}

void IntegrationTarget::AnnounceAreas(const ItemList& items)
{
    for (const auto& item : items)
        item->PropertyChanged.Raise("AreasOfRegionOfInterests");
}

void IntegrationTarget::IntegrateAllFiles()
{
    if (_targetType != IntegrationTargetType::Channel && _targetType != IntegrationTargetType::Target)
        return;
    const TimeRange bounds = BoundsToIntegrate();
    for (auto& [channel, perFile] : _areas) {
        // Files that are new to the map enter it with the standards first, which shows in the grouped areas.
        for (const bool wantStandards : {true, false}) {
            for (const auto& [dataFile, traces] : channel->_targetKelvor) {
                if (IsStandard(dataFile) == wantStandards)
                    perFile[dataFile] = channel->CalculateAreas(traces, bounds.start, bounds.end);
            }
        }
    }
    // Set only once all files have been integrated with these bounds; integrating a single file
    // leaves it alone.
    _integratedBounds = bounds;
}

void IntegrationTarget::IntegrateFile(const std::shared_ptr<DataFile>& dataFile)
{
    const TimeRange bounds = BoundsToIntegrate();
    for (auto& [channel, perFile] : _areas) {
        // A file that the channel does not know gets no entry, whereas a known file without traces
        // gets an empty list.
        if (const auto* traces = channel->_targetKelvor.Find(dataFile))
            perFile[dataFile] = channel->CalculateAreas(*traces, bounds.start, bounds.end);
    }
}

AreaList IntegrationTarget::CalculateAreas(const std::optional<TraceList>& kelvor, double start, double end) const
{
    AreaList records;
    if (!kelvor)
        return records;
    records.reserve(kelvor->size());
    for (const auto& trace : *kelvor) {
        const PeakIntegral integral = trace->Integrate(start, end);
        // The method is called on the channel, so the record refers to the channel and not to the
        // target being integrated. The weak reference does not keep it alive.
        AreaInformations& record = records.emplace_back(weak_from_this());
        record.Area = integral.area;
        record.Height = integral.height;
        record.BaselineCorrectedArea = integral.areaAboveBaseline;
        record.Shape = PeakShape(*trace, {start, end}, integral.baseline);
    }
    return records;
}

// Results

void IntegrationTarget::set_AreasOfRegionOfInterests(AreasPerChannel value)
{
    _areas = std::move(value);
    for (const auto& entry : _areas)
        LinkTo(*entry.first);
}

std::span<const AreaInformations> IntegrationTarget::AreasOf(const IntegrationTarget& channel,
                                                             const std::shared_ptr<DataFile>& dataFile) const
{
    const AreasPerFile* perFile = _areas.Find(&channel);
    const AreaList* records = perFile ? perFile->Find(dataFile) : nullptr;
    if (!records)
        return {};
    // The span looks into `_areas` and must not be used after that file has been integrated again.
    return *records;
}

const AreaInformations* IntegrationTarget::ResultFor(const std::shared_ptr<DataFile>& dataFile) const
{
    // The first record of the first channel stands for the file. Null covers an item without
    // channels, an unknown file and a file without traces. The pointer is valid only until the
    // records are replaced.
    const AreaList* records = _areas.empty() ? nullptr : _areas.front().second.Find(dataFile);
    return records && !records->empty() ? &records->front() : nullptr;
}

// Normalisation

std::shared_ptr<IntegrationTarget> IntegrationTarget::NormalizedByTarget() const
{
    return _normalizedBy ? _normalizedBy->weak_from_this().lock() : nullptr;
}

void IntegrationTarget::SetNormalizedByTarget(const std::shared_ptr<IntegrationTarget>& istdTarget)
{
    if (istdTarget.get() == _normalizedBy)
        return;
    _normalizedBy = istdTarget.get();
    if (istdTarget)
        LinkTo(*istdTarget);
    // This also runs when the standard is taken away: it resets the stored standard areas to 0,
    // after which the curve is refitted from plain areas.
    Normalize();
    UpdateClibrationCurve();
    PropertyChanged.Raise("AreasOfRegionOfInterests");
}

/// The other items whose standard this one is.
ItemList IntegrationTarget::Dependants() const
{
    ItemList dependants;
    for (IntegrationTarget* item : _linkedItems) {
        // Links are made for other reasons too, such as channels and deisotoping partners, so each
        // one has to be checked.
        if (item->_normalizedBy == this)
            dependants.push_back(item->shared_from_this());
    }
    return dependants;
}

/// Writes the standard's present areas into the records; true if that changed any.
bool IntegrationTarget::Normalize(const std::shared_ptr<DataFile>& onlyFile)
{
    bool hasChanged = false;
    const auto normalize = [&](const std::shared_ptr<DataFile>& dataFile, AreaList& records) {
        const AreaInformations* standard = _normalizedBy ? _normalizedBy->ResultFor(dataFile) : nullptr;
        // A missing standard and a standard without a result for this file both give 0, which
        // overwrites any earlier area.
        const double area = standard ? standard->Area : 0;
        for (AreaInformations& record : records)
            hasChanged |= std::exchange(record.InternalStandardArea, area) != area;
    };

    for (auto& [channel, perFile] : _areas) {
        if (!onlyFile) {
            for (auto& [dataFile, records] : perFile)
                normalize(dataFile, records);
        } else if (AreaList* records = perFile.Find(onlyFile)) {
            normalize(onlyFile, *records);
        }
    }
    return hasChanged;
}

/// Normalises and calibrates distinct items anew, and returns those whose normalised areas have changed.
ItemList IntegrationTarget::Renormalize(const ItemList& items, const std::shared_ptr<DataFile>& onlyFile)
{
    // One slot per item lets the threads report without a lock and keeps the order of the items;
    // the slots left null are removed afterwards.
    ItemList changed(items.size());
    Platform::ParallelFor(items.size(), [&](std::size_t i) {
        if (items[i]->_normalizedBy && items[i]->Normalize(onlyFile))
            changed[i] = items[i];
        // The curve is renewed even if no area changed or the item has no standard.
        items[i]->UpdateClibrationCurve();
    });
    std::erase(changed, nullptr);
    return changed;
}

// Calibration

DataFileList IntegrationTarget::StandardFiles() const
{
    DataFileList standards;
    if (const Analyzer2* analyzer = LivingAnalyzer())
        std::ranges::copy_if(*analyzer->DataFiles(), std::back_inserter(standards), IsStandard);
    else if (!_areas.empty())
        std::ranges::copy_if(_areas.front().first->_dataFiles, std::back_inserter(standards), IsStandard);
    return standards;
}

void IntegrationTarget::UpdateClibrationCurve()
{
    Calibrate(StandardFiles());
}

void IntegrationTarget::Calibrate(const DataFileList& standards)
{
    std::vector<Kelvor::CalibrationCurve::Point> points;
    for (const auto& dataFile : standards) {
        const AreaInformations* result = ResultFor(dataFile);
        if (!result)
            continue;
        // A standard file without a result, or with no normalised area to offer, adds no point.
        if (const auto area = _normalizedBy ? result->NormalizedBaselineCorrectedArea() : result->BaselineCorrectedArea)
            points.emplace_back(dataFile->Level(), *area);
    }

    _calibrationCurve.ClearCalibrationPoints();
    // Without a usable point nothing is fitted, and the last line would linger.
    if (!_calibrationCurve.AddCalibrationPoints(points))
        _calibrationCurve.Update();
}

void IntegrationTarget::UpdateReferencePeakShape()
{
    AverageShapes(StandardFiles());
}

void IntegrationTarget::AverageShapes(const DataFileList& standards)
{
    std::vector<double> sum;
    int count = 0;
    for (const auto& dataFile : standards) {
        const AreaInformations* result = dataFile->Level() > 0 ? ResultFor(dataFile) : nullptr;
        if (const auto shape = result ? result->Shape.Values() : std::nullopt) {
            // The first shape sizes the sum with zeros; the later ones need the same length to be
            // added point by point.
            sum.resize(shape->size());
            std::ranges::transform(sum, *shape, sum.begin(), std::plus());
            ++count;
        }
    }
    // With no shape to average, the previous reference shape stays. Otherwise each point becomes
    // the mean: 2 and 4 from two files give 3.
    if (count == 0)
        return;
    for (double& value : sum)
        value /= count;
    _referencePeakShape = std::move(sum);
}

} // namespace Kelvor
