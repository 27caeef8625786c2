/*
 * Ties items together by plain pointers and hands channels their chromatograms, one entry per data
 * file. Relating goes through LinkTo, which enters both items in each other's _linkedItems; Unlink
 * walks that set so that neither side keeps a pointer to an item that has died. A new data file
 * passes through AdoptDataFile, ShowToDataFile and then integration. RemoveDataFile walks the
 * links too, because results over a channel also lie in the _areas of other items.
 */
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace Kelvor {

// Links

void IntegrationTarget::LinkTo(const IntegrationTarget& other)
{
    // Linked to itself, a channel would lose the entry that it keeps under its own key in _areas
    // when Unlink calls Forget.
    if (&other == this)
        return;
    // The other item has to be told when this one dies, even if all that this one does is read it.
    _linkedItems.Add(const_cast<IntegrationTarget*>(&other));
    other._linkedItems.Add(this);
}

// Clears one direction only: the other item may still point here, which is why Unlink calls this
// on both sides.
void IntegrationTarget::Forget(IntegrationTarget& other)
{
    _linkedItems.Erase(&other);
    _relatedTargets.Erase(&other);
    _areas.Erase(&other);
    _deisotopeTargets.Erase(&other);
    for (PartnerGroup& group : _partnerGroups)
        group.Erase(&other);
    std::erase_if(_partnerGroups, [](const PartnerGroup& group) { return group.empty(); });

    // The calibration rests on normalised results, so the areas are normalised anew before the
    // curve is fitted.
    if (_normalizedBy == &other) {
        _normalizedBy = nullptr;
        Normalize();
        UpdateClibrationCurve();
    }
}

void IntegrationTarget::Unlink()
{
    // The set is emptied before the loop, as Forget erases from _linkedItems and would otherwise
    // change what is being iterated.
    for (IntegrationTarget* other : std::exchange(_linkedItems, {})) {
        other->Forget(*this);
        Forget(*other);
    }
}

/// For a channel that leaves the analysis. Whoever still holds it holds neither data files nor other items through it.
void IntegrationTarget::Retire()
{
    Unlink();
    _dataFiles.clear();
    _targetKelvor.Clear();
    // The channel's own key stays, with no files under it, and the curve is then renewed from
    // these emptied results.
    _areas[this].Clear();
    _intensitiesBeforeDeisotoping.clear();
    UpdateClibrationCurve();
}

// Related items

void IntegrationTarget::Relate(IntegrationTarget& other)
{
    LinkTo(other);
    // Only channels get an entry for areas. One may already be there, because resetting the
    // relations leaves _areas alone; its records are then kept.
    if (_relatedTargets.Add(&other) && other._targetType == IntegrationTargetType::Channel && !_areas.Contains(&other))
        _areas.Add(&other, {});
}

// The relation is one-way: the matches are not made to relate this item. Without candidates the
// call can still serve to reset, as clearing comes first.
bool IntegrationTarget::AddRelatedTargetsWithTargets(std::optional<Items> inTargets, bool IsResetting,
                                                     const std::optional<TransitionTolerance>& tolerance,
                                                     bool compareCE)
{
    if (IsResetting)
        _relatedTargets.Clear();
    if (!inTargets)
        return true;
    const auto matches = _transition.FindTargetsWithTolerance(inTargets, tolerance.value_or(_tolerance), compareCE);
    if (!matches)
        return false;
    for (const auto& match : *matches)
        Relate(*match);
    return true;
}

void IntegrationTarget::ForgetChannels()
{
    // The keys of _areas tell which related items are channels, so they must be read before the
    // map is cleared. Related references and targets without an entry stay.
    _relatedTargets.EraseIf([this](const IntegrationTarget* item) { return _areas.Contains(item); });
    _areas.Clear();
}

// Sorts the related items by rank and puts _areas in the same order, which decides the channel
// that supplies "the result". With ranks A 0 and B 1, the items R, B, A become A, B, R, since R
// has no rank and gets 2.
void IntegrationTarget::OrderChannels(const std::unordered_map<const IntegrationTarget*, std::size_t>& ranks)
{
    const auto rankOf = [&](const IntegrationTarget* item) {
        const auto found = ranks.find(item);
        return found == ranks.end() ? ranks.size() : found->second;
    };
    if (std::ranges::is_sorted(_relatedTargets, {}, rankOf))
        return;

    auto related = std::exchange(_relatedTargets, {}).Items();
    // Stable, so that items without a rank, which all compare equal, keep their order among
    // themselves.
    std::ranges::stable_sort(related, {}, rankOf);
    auto areas = std::exchange(_areas, {});
    for (IntegrationTarget* item : related) {
        _relatedTargets.Add(item);
        // Records are moved, not recalculated. An entry whose item is not among the related ones
        // is left behind in the old map.
        if (AreasPerFile* perFile = areas.Find(item))
            _areas.Add(item, std::move(*perFile));
    }
}

// Throws std::bad_weak_ptr if a related item is not held by a shared pointer.
ItemList IntegrationTarget::RelatedTargets() const
{
    ItemList items;
    for (IntegrationTarget* related : _relatedTargets)
        items.push_back(related->shared_from_this());
    return items;
}

bool IntegrationTarget::HasRelated(IntegrationTargetType type) const
{
    return std::ranges::find(_relatedTargets, type, &IntegrationTarget::_targetType) != _relatedTargets.end();
}

std::string IntegrationTarget::NamesOfRelated(IntegrationTargetType type) const
{
    // The views point into the related items' names, which stay unchanged until they are joined.
    std::vector<std::string_view> names;
    for (const IntegrationTarget* related : _relatedTargets) {
        if (related->_targetType == type)
            names.push_back(related->_compoundName);
    }
    return Platform::Join(names, " ");
}

// Takes related items of every type. A tag string that is not empty already ends in a blank, so "x
// " and "" together give "x" and three blanks.
std::string IntegrationTarget::RelatedReferenceTagString() const
{
    std::string tags;
    for (const IntegrationTarget* related : _relatedTargets)
        tags.append(related->_tagString).append(" ");
    return tags;
}

// Chromatograms

std::span<const std::shared_ptr<SingleTrace>>
IntegrationTarget::KelvorOf(const std::shared_ptr<DataFile>& dataFile) const
{
    // Two cases come out empty: no entry for the file, and an entry without a list. The span looks
    // into the stored list and must not outlive it.
    const auto* traces = _targetKelvor.Find(dataFile);
    if (!traces || !*traces)
        return {};
    return **traces;
}

bool IntegrationTarget::HasTraceData() const
{
    return std::ranges::any_of(_targetKelvor, [](const auto& entry) { return entry.second && !entry.second->empty(); });
}

TracesPerFile IntegrationTarget::RelatedTargetKelvorFlattened() const
{
    TracesPerFile flattened;
    for (const IntegrationTarget* related : _relatedTargets) {
        for (const auto& [dataFile, traces] : related->_targetKelvor) {
            // The entry is made even if this item has no list for the file. A chromatogram held by
            // two related items appears twice.
            auto& all = flattened[dataFile];
            if (!all)
                all.emplace();
            if (traces)
                all->insert(all->end(), traces->begin(), traces->end());
        }
    }
    return flattened;
}

void IntegrationTarget::AddDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    if (_targetType != IntegrationTargetType::Channel)
        return;
    // The chromatograms have to be in place before the areas are calculated from them.
    TakeDataFile(dataFile);
    CalculateAreaForDataFile(dataFile);
}

void IntegrationTarget::TakeDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    // A file that is already held is not shown again.
    if (AdoptDataFile(dataFile))
        ShowToDataFile(dataFile);
}

bool IntegrationTarget::AdoptDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    // The entry in _targetKelvor decides, not _dataFiles, so a file entered through
    // AddTargetKelvor counts as held.
    if (_targetKelvor.Contains(dataFile))
        return false;
    _dataFiles.push_back(dataFile);
    // Stored even when nothing matches, so that the file is known as held and is not searched
    // again.
    _targetKelvor.Add(dataFile, FindTargetKelvor(*dataFile, _transition));
    return true;
}

void IntegrationTarget::ShowToDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    if (const auto* traces = _targetKelvor.Find(dataFile); traces && *traces) {
        // Chromatograms and files refer back by weak pointers, so they do not keep the channel
        // alive.
        for (const auto& trace : **traces)
            trace->Targets().Add(weak_from_this());
    }
    dataFile->Channels().Add(weak_from_this());
}

// The transition comes from the caller, but the tolerance is this item's own.
std::optional<TraceList> IntegrationTarget::FindTargetKelvor(const DataFile& dataFile,
                                                             const Kelvor::Transition& transition) const
{
    TraceList traces;
    for (const int position : dataFile.SelectKelvorWithTolerance(transition, _tolerance))
        traces.push_back(dataFile.Kelvor()[position]);
    if (traces.empty())
        return std::nullopt;
    return traces;
}

void IntegrationTarget::AddTargetKelvor(const std::shared_ptr<DataFile>& dataFile, std::optional<TraceList> kelvor)
{
    // Works on the stored list, as the argument has been moved from. The file does not enter
    // _dataFiles, and nothing is integrated.
    if (const auto& traces = _targetKelvor.Add(dataFile, std::move(kelvor))) {
        for (const auto& trace : *traces)
            trace->Targets().Add(weak_from_this());
    }
}

bool IntegrationTarget::RemoveDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    // Copied, as the argument may be an element of the very list.
    const auto isEqual = [removed = dataFile](const auto& held) { return held->Equals(*removed); };
    // Several held files may equal the argument, and each is cleared under its own pointer. The
    // list itself shrinks only after the loop, which iterates over it.
    for (const auto& held : _dataFiles) {
        if (!isEqual(held))
            continue;
        const auto dropResults = [&](IntegrationTarget* item) {
            if (AreasPerFile* perFile = item->_areas.Find(this))
                perFile->Erase(held);
        };
        // Needs its own call, because an item is never among its own links.
        dropResults(this);
        std::ranges::for_each(_linkedItems, dropResults);
        // Done while the channel still has its entry for the file, which the next step erases.
        RestoreIntensities(held);
        _targetKelvor.Erase(held);
    }
    std::erase_if(_dataFiles, isEqual);
    return true;
}

} // namespace Kelvor
