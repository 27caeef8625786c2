#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "platform/core/Parallel.h"

#include <unordered_set>
#include <utility>

namespace Kelvor {
namespace {

constexpr TimeRange wholeRun{0, 120};

auto FindEqual(const DataFileList& dataFiles, const DataFile& dataFile)
{
    return std::ranges::find_if(dataFiles, [&](const auto& open) { return open->Equals(dataFile); });
}

} // namespace

// Opening

void Analyzer2::AddDataFile(const std::shared_ptr<DataFile>& dataFile)
{
    AddDataFiles({Required(dataFile)});
}

void Analyzer2::AddDataFiles(const DataFileList& dataFiles)
{
    DataFileList added;
    for (const auto& dataFile : dataFiles) {
        if (FindEqual(*_dataFiles, *Required(dataFile)) == _dataFiles->end() &&
            FindEqual(added, *dataFile) == added.end())
            added.push_back(dataFile);
    }
    for (const auto& dataFile : added) {
        for (const auto& trace : dataFile->Kelvor())
            trace->TraceData().RequireEqualLengths(); // now rather than half-way through
    }

    // A file that brings new channels is taken on its own, as the channels that it makes take the files before it.
    // The files between two such are taken in one pass, with the results of one after another.
    std::unordered_set<Transition> known(_channels->size());
    for (const auto& channel : ChannelItems())
        known.insert(channel->Transition());
    DataFileList run;
    for (const auto& dataFile : added) {
        const bool bringsChannels = std::ranges::any_of(
            dataFile->Kelvor(), [&](const auto& trace) { return !known.contains(trace->Transition()); });
        if (!bringsChannels) {
            run.push_back(dataFile);
            continue;
        }
        TakeDataFiles(std::exchange(run, {}), known);
        TakeDataFiles({dataFile}, known);
    }
    TakeDataFiles(run, known);
}

void Analyzer2::TakeDataFiles(const DataFileList& dataFiles, std::unordered_set<Transition>& known)
{
    if (dataFiles.empty())
        return;

    // Each channel finds its chromatograms by itself, and then each file learns of its channels, in their order.
    const ItemList channels = ChannelItems();
    std::vector<std::vector<char>> isAdopted(channels.size());
    Platform::ParallelFor(channels.size(), [&](std::size_t i) {
        for (const auto& dataFile : dataFiles)
            isAdopted[i].push_back(channels[i]->AdoptDataFile(dataFile));
    });
    Platform::ParallelFor(dataFiles.size(), [&](std::size_t f) {
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (isAdopted[i][f])
                channels[i]->ShowToDataFile(dataFiles[f]);
        }
    });
    _dataFiles->insert(_dataFiles->end(), dataFiles.begin(), dataFiles.end());

    // In a run of samples, refitting after the second would repeat what was done after the first.
    const bool refit = _haveOpenFilesChanged || std::ranges::any_of(dataFiles, [](const auto& dataFile) {
                           return dataFile->DataFileType() == DataFileType::Standard;
                       });
    IntegrationTarget::Recalculate(Pointers(AllItems()), dataFiles, refit);
    _haveOpenFilesChanged = false;

    for (const auto& dataFile : dataFiles) {
        for (const auto& trace : dataFile->Kelvor()) {
            if (known.insert(trace->Transition()).second)
                AddChannelForTransition(trace->Transition());
        }
    }
    for (const auto& dataFile : dataFiles) {
        _dataFileSubscriptions[dataFile.get()] = dataFile->PropertyChanged.Subscribe(
            [this, sender = dataFile.get()](std::string_view name) { Datafile_PropertyChanged(*sender, name); });
        PropertyChanged.Raise("DataFiles");
    }
}

void Analyzer2::AddChannelForTransition(const Transition& transition)
{
    AddChannel(std::make_shared<IntegrationTarget>(transition.TransitionString(), transition, wholeRun.start,
                                                   wholeRun.end, IntegrationTargetType::Channel, this,
                                                   TransitionTolerance(0, 0, 0)));
}

std::shared_ptr<IntegrationTarget> Analyzer2::AddChannel(const std::shared_ptr<IntegrationTarget>& channel)
{
    if (!channel || _channels->Contains(channel) || channel->TargetType() != IntegrationTargetType::Channel)
        return nullptr;

    channel->set_Analyzer(this);
    channel->AddRelatedTargetsWithTargets(_libraryItems->Items(), false, TransitionTolerance(), false);
    channel->AddRelatedTargetsWithTargets(_targets->Items(), false, std::nullopt, true);
    ItemPointers integratedOverChannel{channel.get()};
    for (const auto& target : *_targets) {
        if (channel->Transition().IsSimilarTo(target->Transition(), target->Tolerance(), true)) {
            target->Relate(*channel);
            integratedOverChannel.push_back(target.get());
        }
    }
    for (const auto& dataFile : *_dataFiles) {
        channel->TakeDataFile(dataFile);
        // Entered now, so that a channel lists its results in the order of the files, whatever their types.
        channel->_areas[channel.get()][dataFile] = {};
    }
    IntegrationTarget::Recalculate(integratedOverChannel, nullptr);

    ListenTo(*channel);
    _channels->Add(channel);
    PropertyChanged.Raise("Channels");
    return channel;
}

void Analyzer2::SetDataFileType(const std::shared_ptr<DataFile>& dataFile, DataFileType type, double level)
{
    if (dataFile->DataFileType() == type)
        return;
    // The file's notifications refit the curves.
    dataFile->set_DataFileType(type);
    dataFile->set_Level(level);
}

// Closing

void Analyzer2::RemoveDataFile(std::shared_ptr<DataFile> dataFile)
{
    if (const auto open = FindEqual(*_dataFiles, *Required(dataFile)); open != _dataFiles->end()) {
        dataFile = *open;
        std::erase_if(*_dataFiles, [&](const auto& other) { return other->Equals(*dataFile); });
        _dataFileSubscriptions.erase(dataFile.get());
        _haveOpenFilesChanged = true;
        dataFile->Channels().Clear();
        for (const auto& trace : dataFile->Kelvor())
            trace->Targets().Clear();
    }

    const ItemList channels = ChannelItems();
    Platform::ParallelFor(channels.size(), [&](std::size_t i) { channels[i]->RemoveDataFile(dataFile); });
    RenewChannels();
    IntegrationTarget::AnnounceAreas(IntegrationTarget::Renormalize(AllItems()));
    PropertyChanged.Raise("DataFiles");
}

/// The channels with chromatograms, in the order in which opening the present files would create them.
ItemList Analyzer2::ChannelsByAppearance() const
{
    ItemList channels = _channels->Items();
    std::erase_if(channels, [](const auto& item) {
        return item->TargetType() == IntegrationTargetType::Channel && !item->HasTraceData();
    });

    std::unordered_map<Transition, std::shared_ptr<IntegrationTarget>> unseen;
    for (const auto& channel : channels)
        unseen.emplace(channel->Transition(), channel);
    ItemSet ordered;
    for (auto dataFile = _dataFiles->begin(); dataFile != _dataFiles->end() && !unseen.empty(); ++dataFile) {
        for (const auto& trace : (*dataFile)->Kelvor()) {
            if (const auto seen = unseen.extract(trace->Transition()))
                ordered.Add(seen.mapped());
        }
    }
    for (const auto& channel : channels)
        ordered.Add(channel);
    return ordered.Items();
}

/// Leaves no trace of a closed file in the channels or their order. A target's first channel decides its calibration,
/// and its area as a standard, so that order must not depend on what was open before.
void Analyzer2::RenewChannels()
{
    const ItemList present = ChannelsByAppearance();
    if (present == _channels->Items())
        return;

    const ItemSet previous = std::exchange(*_channels, {});
    std::unordered_map<const IntegrationTarget*, std::size_t> ranks;
    for (const auto& channel : present) {
        ranks.emplace(channel.get(), ranks.size());
        _channels->Add(channel);
    }
    for (const auto& channel : previous) {
        if (!_channels->Contains(channel))
            channel->Retire();
    }
    for (const auto& target : *_targets)
        target->OrderChannels(ranks);
    for (const auto& dataFile : *_dataFiles) {
        dataFile->Channels().Clear();
        for (const auto& channel : present)
            dataFile->Channels().Add(channel);
    }
}

} // namespace Kelvor
