#include "KelvorLibraryUWP/model/DataFile.h"

#include <algorithm>
#include <cmath>

namespace Kelvor {
namespace {

std::string ValueOrEmpty(const InfoMap& info, const std::string& key)
{
    const std::string* value = info.Find(key);
    return value ? *value : "";
}

/// For a list that is sorted and not empty. The lower one wins a tie.
int IndexOfNearestQ1(const TraceList& traces, double q1)
{
    const auto q1At = [&](int index) { return traces[index]->Transition().Q1(); };
    int low = 0;
    int high = static_cast<int>(traces.size()) - 1;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (q1At(middle) == q1)
            return middle;
        (q1At(middle) > q1 ? high : low) = middle;
    }
    return q1 - q1At(low) > q1At(high) - q1 ? high : low;
}

} // namespace

DataFile::~DataFile()
{
    DisownTraces();
}

bool DataFile::Equals(const DataFile& other) const
{
    return this == &other || (!_guid.empty() && _guid == other._guid);
}

std::int32_t DataFile::GetHashCode() const
{
    return static_cast<std::int32_t>(_guid.empty() ? std::hash<const DataFile*>()(this)
                                                   : std::hash<std::string>()(_guid));
}

std::string DataFile::SampleName() const
{
    return ValueOrEmpty(_fileInfo, "SampleName");
}

void DataFile::set_SampleName(std::string value)
{
    _fileInfo["SampleName"] = std::move(value);
}

std::string DataFile::FileName() const
{
    return ValueOrEmpty(_fileInfo, "FileName");
}

void DataFile::set_FileName(std::string value)
{
    _fileInfo["FileName"] = std::move(value);
}

void DataFile::set_DataFileType(Kelvor::DataFileType value)
{
    if (value == _dataFileType)
        return;
    _dataFileType = value;
    PropertyChanged.Raise("DataFileType");
    PropertyChanged.Raise("DataFileTypeShortString");
}

std::string DataFile::DataFileTypeShortString() const
{
    switch (_dataFileType) {
    case DataFileType::Standard:
        return "STD:";
    case DataFileType::QC:
        return "QC:";
    case DataFileType::Blank:
        return "Blank";
    case DataFileType::Unknown:
        return "Unknown";
    }
    return "";
}

void DataFile::set_Level(double value)
{
    const double level = value > 0 ? value : 0;
    if (std::isnan(value) || level == _level)
        return;
    _level = level;
    PropertyChanged.Raise("Level");
}

void DataFile::set_Kelvor(TraceList value)
{
    DisownTraces();
    _kelvor = std::move(value);
    for (const auto& trace : _kelvor)
        trace->set_Owner(this);
    IndexTransitions();
}

void DataFile::AddKelvor(std::shared_ptr<SingleTrace> trace)
{
    trace->set_Owner(this);
    _transitionIndex.Append(trace->Transition());
    _kelvor.push_back(std::move(trace));
}

void DataFile::SortKelvor()
{
    std::ranges::stable_sort(_kelvor, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    IndexTransitions();
}

std::vector<int> DataFile::SelectKelvor(const Transition& transition) const
{
    return _transitionIndex.FindSimilar(transition, TransitionTolerance(0, 0, 0));
}

std::vector<int> DataFile::SelectKelvorWithTolerance(const Transition& transition,
                                                     const std::optional<TransitionTolerance>& tolerance) const
{
    return _transitionIndex.FindSimilar(transition, tolerance.value_or(TransitionTolerance()));
}

std::vector<int> DataFile::FindClosestKelvor(const Transition& transition,
                                             const std::optional<TransitionTolerance>& tolerance) const
{
    if (_kelvor.empty())
        return {};

    const double reach = tolerance.value_or(TransitionTolerance()).Q1();
    std::vector<int> found;
    const auto walk = [&](int from, int step) {
        for (int index = from; index >= 0 && index < std::ssize(_kelvor); index += step) {
            const Transition& candidate = _kelvor[index]->Transition();
            if (!(candidate.Q1() >= transition.Q1() - reach && candidate.Q1() <= transition.Q1() + reach))
                return;
            if (candidate.IsSimilarTo(transition, tolerance, true))
                found.push_back(index);
        }
    };
    const int nearest = IndexOfNearestQ1(_kelvor, transition.Q1());
    walk(nearest, +1);
    walk(nearest - 1, -1);
    std::ranges::sort(found);
    return found;
}

void DataFile::set_TransitionToKelvorDict(std::optional<TracesByTransition> value)
{
    _transitionToKelvorDict = std::move(value);
}

void DataFile::IndexTransitions()
{
    std::vector<Transition> transitions;
    transitions.reserve(_kelvor.size());
    for (const auto& trace : _kelvor)
        transitions.push_back(trace->Transition());
    _transitionIndex = TransitionIndex(transitions);
}

void DataFile::DisownTraces()
{
    for (const auto& trace : _kelvor) {
        if (trace->Owner() == this)
            trace->set_Owner(nullptr);
    }
}

} // namespace Kelvor
