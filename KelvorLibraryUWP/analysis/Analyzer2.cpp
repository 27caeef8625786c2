/*
 * Keeps the analysis consistent while files, items and the selection change. The setters that
 * announce raise PropertyChanged, and the handler that the constructor subscribes answers by
 * refreshing grouped areas and display ranges. Changes inside items and files arrive through the
 * other handlers and end in a refit, a refresh of the grouped areas or a further announcement.
 * Recomputation hands raw item pointers to IntegrationTarget::Recalculate, so the lists that own
 * the items must outlast it. One such run works on a pool thread; _awaitBackgroundWork holds the
 * wait for it, which the next such run and the destructor perform first.
 */
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "platform/core/Parallel.h"
#include "platform/core/Task.h"

namespace Kelvor {
namespace {

std::shared_ptr<IntegrationTarget> MakePlaceholder()
{
    return std::make_shared<IntegrationTarget>("", Transition(0, 0, 0, Polarity::Positive), 0, 0,
                                               IntegrationTargetType::NotDefined);
}

} // namespace

// _ownSubscription is the last member, so everything that its handler touches is constructed
// before the handler can be called.
Analyzer2::Analyzer2()
    : _selectedChannel(MakePlaceholder()), _selectedTarget(MakePlaceholder()),
      _ownSubscription(PropertyChanged.Subscribe([this](std::string_view name) { Analyzer2_PropertyChanged(name); }))
{}

Analyzer2::~Analyzer2()
{
    // A running task holds raw pointers to the channels, so it has to finish before the members,
    // and with them the channels, are released.
    _awaitBackgroundWork();
}

// Collections

void Analyzer2::set_DataFiles(std::shared_ptr<DataFileList> value)
{
    SetAndAnnounce(_dataFiles, Required(std::move(value)), "DataFiles");
}

void Analyzer2::set_Channels(std::shared_ptr<ItemSet> value)
{
    _channels = Required(std::move(value));
}

void Analyzer2::set_Targets(std::shared_ptr<ObservableItemList> value)
{
    _targets = Required(std::move(value));
}

void Analyzer2::set_LibraryItems(std::shared_ptr<ItemSet> value)
{
    _libraryItems = Required(std::move(value));
}

/// Those members of `Channels` that are of that type.
ItemList Analyzer2::ChannelItems() const
{
    ItemList channels = _channels->Items();
    std::erase_if(channels, [](const auto& item) { return item->TargetType() != IntegrationTargetType::Channel; });
    return channels;
}

/// Everything that has areas: the channels, then the targets.
ItemList Analyzer2::AllItems() const
{
    ItemList items = ChannelItems();
    items.insert(items.end(), _targets->begin(), _targets->end());
    return items;
}

// The result owns nothing: the caller must keep the items alive for as long as the pointers are
// used.
Analyzer2::ItemPointers Analyzer2::Pointers(IntegrationTarget::Items items)
{
    ItemPointers pointers(items.size());
    std::ranges::transform(items, pointers.begin(), &std::shared_ptr<IntegrationTarget>::get);
    return pointers;
}

ItemList Analyzer2::SortedByTransition(ItemList items)
{
    // The sort is stable, so items with equal transitions keep their relative order.
    std::ranges::stable_sort(
        items, [](const auto& a, const auto& b) { return a->Transition().CompareTo(b->Transition()) < 0; });
    return items;
}

TransitionIndex Analyzer2::IndexOf(IntegrationTarget::Items items)
{
    std::vector<Transition> transitions(items.size());
    std::ranges::transform(items, transitions.begin(), &IntegrationTarget::Transition);
    return TransitionIndex(transitions);
}

// Reactions

void Analyzer2::Analyzer2_PropertyChanged(std::string_view name)
{
    // Deselecting announces "SelectedTarget" with a null target, which does not count as a
    // selection: the current type, the grouped areas and the display ranges then stay with the
    // last real selection.
    const bool isSelection = name == "SelectedChannel" || (name == "SelectedTarget" && _selectedTarget);
    if (isSelection)
        _currentTargetType = name == "SelectedChannel" ? CurrentTargetType::Channel : CurrentTargetType::Target;
    if (isSelection || name == "DataFiles" || name == "GroupingTags")
        UpdateGroupedAreas();
    if (isSelection || name == "DataFiles" || name == "CustomDisplayTimeWindowType" || name == "IsInZoomMode")
        UpdateDisplayRanges();
}

void Analyzer2::IntegrationTarget_PropertyChanged(IntegrationTarget& item, std::string_view name)
{
    if (name == "IsInternalStandard") {
        // The dependants are released before the announcement, so listeners to "InternalStandards"
        // no longer find items normalized by this one.
        if (!item.IsInternalStandard())
            ReleaseDependants(item);
        PropertyChanged.Raise("InternalStandards");
    } else if (name == "CompoundName" && item.TargetType() == IntegrationTargetType::Target) {
        PropertyChanged.Raise("Targets");
    }
}

void Analyzer2::ListenTo(IntegrationTarget& member)
{
    // The subscription is stored in the item, which may outlive the analysis. The watch on
    // _lifetime keeps a late notification from reaching a destroyed object.
    member._memberSubscription =
        member.PropertyChanged.Subscribe([this, lifetime = _lifetime.Watch()](std::string_view name) {
            if (!lifetime.expired())
                Target_PropertyChanged(name);
        });
}

void Analyzer2::Target_PropertyChanged(std::string_view name)
{
    if (name == "CompoundName")
        PropertyChanged.Raise("CompoundName");
    else if (name == "AreasOfRegionOfInterests")
        UpdateGroupedAreas();
}

void Analyzer2::Datafile_PropertyChanged(const DataFile& dataFile, std::string_view name)
{
    _haveOpenFilesChanged = true;
    // A change of type matters in both directions, since a file may become a standard or cease to
    // be one. A new level matters only while the file is a standard.
    if (name == "DataFileType" || (name == "Level" && dataFile.DataFileType() == DataFileType::Standard))
        UpdateCalibrationCurve();
}

// Selection

void Analyzer2::set_SelectedChannel(std::shared_ptr<IntegrationTarget> value)
{
    _selectedChannel = std::move(value);
    // Raised even if the channel is the same as before, so choosing it again after a target makes
    // Channel the current type again.
    PropertyChanged.Raise("SelectedChannel");
}

void Analyzer2::set_SelectedTarget(std::shared_ptr<IntegrationTarget> value)
{
    SetAndAnnounce(_selectedTarget, std::move(value), "SelectedTarget");
}

bool Analyzer2::SelectChannel(const std::shared_ptr<IntegrationTarget>& channel)
{
    if (!_channels->Contains(channel))
        return false;
    set_SelectedChannel(channel);
    // Deselecting after the channel is set leaves the current type at Channel, because a null
    // target does not change it.
    if (_analyzerMode == AnalyzerMode::Channel)
        DeselectTarget();
    // The loop runs over a copy, so a listener that reacts to the deselection may change the
    // channels without invalidating the iteration.
    for (const auto& other : ItemList(_channels->Items())) {
        if (other != _selectedChannel)
            other->set_IsSelected(false);
    }
    return true;
}

bool Analyzer2::SelectTarget(const std::shared_ptr<IntegrationTarget>& target)
{
    if (!FindMember(target))
        return false;
    set_SelectedTarget(target);
    return true;
}

void Analyzer2::DeselectTarget()
{
    set_SelectedTarget(nullptr);
}

// Recomputation

void Analyzer2::CalculateAllAreas()
{
    for (const auto& dataFile : *_dataFiles)
        dataFile->set_TotalArea(0);
    // The list shares ownership, so the items survive even if a listener removes one during the
    // announcements, which begin only when all areas are computed.
    const ItemList items = AllItems();
    const ItemList dependants = IntegrationTarget::Recalculate(Pointers(items), nullptr);
    IntegrationTarget::AnnounceAreas(items);
    IntegrationTarget::AnnounceAreas(dependants);
    UpdateGroupedAreas();
}

Platform::Task<> Analyzer2::CalculateAreaForDataFile(std::shared_ptr<DataFile> dataFile)
{
    // An earlier run may still be writing to the same channels, so it is waited for before a new
    // one starts.
    _awaitBackgroundWork();
    const auto work = Platform::Run([channels = Pointers(ChannelItems()), dataFile = Required(std::move(dataFile))] {
        IntegrationTarget::Recalculate(channels, dataFile);
    });
    // The work's error is for the caller; all that waiting needs is that it has let go of the channels.
    _awaitBackgroundWork = [work] { Platform::RunNow([&] { Platform::Result(work); }); };
    return Platform::Then(work, _lifetime, [this](const Platform::Task<>& finished) {
        // A failure of the work surfaces here, ahead of the refresh, and so reaches the caller
        // through the returned task.
        Platform::Result(finished);
        UpdateGroupedAreas();
    });
}

void Analyzer2::UpdateCalibrationCurve(const std::shared_ptr<DataFile>&)
{
    // Each index refits a different target, so the iterations share no curve; the list itself must
    // not change meanwhile.
    Platform::ParallelFor(_targets->size(), [this](std::size_t i) { (*_targets)[i]->UpdateClibrationCurve(); });
}

} // namespace Kelvor
