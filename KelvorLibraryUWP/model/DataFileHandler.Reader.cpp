#include "KelvorLibraryUWP/model/DataFileHandler.h"

#include "KelvorLibraryUWP/model/DataFileInfo.h"
#include "platform/core/Encoding.h"
#include "platform/core/Task.h"

#include <cstring>

namespace Kelvor {
namespace {

using Platform::Md5;
using Platform::Stream;

enum Section { Descriptions = 1, VenderInfo, FileInfo, Transitions, Chromatograms, Checksum, EndOfFile, SectionCount };

[[noreturn]] void FailAsBroken(const char* check)
{
    throw Platform::ArgumentError("Error: File Broken", check);
}

[[noreturn]] void FailAsMissing(const char* item)
{
    throw Platform::ArgumentError("Error: Data Missing", item);
}

/// Every count in a file passes here before anything is allocated for it.
void RequireRoomFor(const Stream& stream, std::int64_t count, std::int64_t bytesEach = 1)
{
    if (count < 0 || count > (stream.Length() - stream.Position()) / bytesEach)
        FailAsBroken("LocationBorder");
}

template <class T>
void ReadHashed(Stream& stream, std::span<T> values, Md5& hash)
{
    DataFileHandler::ReadFileStreamAndAppendHashAsync(stream, std::as_writable_bytes(values), hash);
}

template <class T>
T ReadValue(Stream& stream, Md5& hash)
{
    T value{};
    ReadHashed(stream, std::span(&value, 1), hash);
    return value;
}

template <class T>
std::vector<T> ReadValues(Stream& stream, std::int64_t count, Md5& hash)
{
    RequireRoomFor(stream, count, sizeof(T));
    std::vector<T> values(count);
    ReadHashed(stream, std::span(values), hash);
    return values;
}

std::string ReadString(Stream& stream, Md5& hash)
{
    const auto bytes = ReadValues<char>(stream, ReadValue<std::int32_t>(stream, hash), hash);
    return Platform::DecodeUtf8({bytes.data(), bytes.size()});
}

/// Shorter than `count` where the stream ends first.
std::string ReadAtMost(Stream& stream, std::size_t count)
{
    std::string bytes(count, '\0');
    bytes.resize(stream.Read(std::as_writable_bytes(std::span(bytes))));
    return bytes;
}

InfoMap ReadInfoMap(Stream& stream, std::int64_t sectionSize, Md5& hash)
{
    RequireRoomFor(stream, sectionSize);
    InfoMap info;
    for (const std::int64_t end = stream.Position() + sectionSize; stream.Position() < end;) {
        const std::string key = ReadString(stream, hash);
        info.Add(key, ReadString(stream, hash));
    }
    return info;
}

Transition DecodeTransition(const std::uint8_t* record)
{
    double values[3];
    std::memcpy(values, record + 1, sizeof values);
    return Transition::WithOptionalCE(values[0], values[1], values[2], static_cast<Polarity>(record[0]));
}

/// The header's offsets, against which the reader checks its progress.
class SectionTable {
public:
    SectionTable(Stream& stream, Md5& hash) : _stream(stream)
    {
        if (!DataFileHandler::CheckFileFormatIdentifier(stream, hash))
            throw Platform::ArgumentError("Error: File format invalid", "FormatIdentifier");
        if (!DataFileHandler::CheckFileFormatVersion(stream, hash))
            throw Platform::ArgumentError("Error: File format version mismatch", "FileFormatVersion");
        const std::int32_t count = DataFileHandler::GetNumberOfSections(stream, hash);
        if (count < SectionCount)
            FailAsMissing("Sections");
        _offsets = DataFileHandler::GetLocationsOfSections(stream, count, hash);
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(_offsets.size()); }

    void Enter(Section section) const
    {
        if (_stream.Position() != _offsets[section])
            FailAsBroken("LocationBorder");
    }

    /// Returns the section's size, which has to be at least `minimumSize`.
    std::int64_t Enter(Section section, std::int64_t minimumSize, const char* missingItem) const
    {
        Enter(section);
        if (_offsets[section + 1] < _offsets[section] + minimumSize)
            FailAsMissing(missingItem);
        return _offsets[section + 1] - _offsets[section];
    }

private:
    const Stream& _stream;
    std::vector<std::int64_t> _offsets;
};

} // namespace

std::shared_ptr<DataFile> DataFileHandler::DeserializeData(Stream& stream)
{
    auto file = std::make_shared<DataFile>();
    Md5 hash;
    const SectionTable sections(stream, hash);

    sections.Enter(Descriptions);
    GetSectionDescriptions(stream, sections.Count(), hash);

    file->set_VenderInfo(GetVenderInfo(stream, sections.Enter(VenderInfo, 0, "Section Size of VenderInfo"), hash));
    file->set_FileInfo(GetFileInfo(stream, sections.Enter(FileInfo, 0, "Section Size of FileInfo"), hash));

    const auto transitions =
        GetTransitions(stream, sections.Enter(Transitions, 1, "Section Size of Transitions"), hash);
    if (transitions.empty())
        FailAsMissing("Transitions");

    sections.Enter(Chromatograms, 1, "Section Size of Chromatograms");
    file->set_Kelvor(GetKelvor(stream, transitions, *file, hash));

    sections.Enter(Checksum, 1, "Checksum");
    file->set_GUID(hash.TakeHexDigest());
    if (GetChecksum(stream) != file->GUID())
        FailAsBroken("Checksum Wrong");

    sections.Enter(EndOfFile);
    if (GetEndOfFileString(stream) != DataFileInfo::EndOfFileString)
        FailAsBroken("Wrong EOF");
    return file;
}

std::shared_ptr<DataFile> DataFileHandler::DeserializeData(const Platform::StorageFile& storageFile)
{
    return DeserializeData(*storageFile.OpenForRead());
}

Platform::Task<std::shared_ptr<DataFile>>
DataFileHandler::DeserializeDataAsync(std::optional<Platform::StorageFile> storageFile)
{
    return Platform::Run([storageFile = std::move(storageFile)] {
        if (!storageFile)
            throw Platform::ArgumentError("StorageFile cannot be null", "storageFile");
        return DeserializeData(*storageFile);
    });
}

bool DataFileHandler::ReadFileStreamAndAppendHashAsync(Stream& stream, std::span<std::byte> buffer, Md5& hash)
{
    if (buffer.empty())
        return true;
    if (stream.Read(buffer) != buffer.size())
        FailAsBroken("LocationBorder");
    hash.Append(buffer);
    return true;
}

bool DataFileHandler::CheckFileFormatIdentifier(Stream& stream, Md5& hash)
{
    const std::string identifier = ReadAtMost(stream, DataFileInfo::IdentifierString.size());
    hash.Append(std::as_bytes(std::span(identifier)));
    if (!DataFileInfo::IdentifierString.starts_with(identifier))
        return false;
    if (identifier != DataFileInfo::IdentifierString)
        FailAsBroken("LocationBorder");
    return true;
}

bool DataFileHandler::CheckFileFormatVersion(Stream& stream, Md5& hash)
{
    return ReadValue<std::array<std::uint8_t, 4>>(stream, hash) == DataFileInfo::Version;
}

std::int32_t DataFileHandler::GetNumberOfSections(Stream& stream, Md5& hash)
{
    return ReadValue<std::int32_t>(stream, hash);
}

std::vector<std::int64_t> DataFileHandler::GetLocationsOfSections(Stream& stream, std::int32_t sections, Md5& hash)
{
    return ReadValues<std::int64_t>(stream, sections, hash);
}

std::vector<std::string> DataFileHandler::GetSectionDescriptions(Stream& stream, std::int32_t sections, Md5& hash)
{
    std::vector<std::string> descriptions;
    for (std::int32_t i = 0; i < sections; ++i)
        descriptions.push_back(ReadString(stream, hash));
    return descriptions;
}

InfoMap DataFileHandler::GetVenderInfo(Stream& stream, std::int64_t sectionSize, Md5& hash)
{
    return ReadInfoMap(stream, sectionSize, hash);
}

InfoMap DataFileHandler::GetFileInfo(Stream& stream, std::int64_t sectionSize, Md5& hash)
{
    return ReadInfoMap(stream, sectionSize, hash);
}

std::vector<Transition> DataFileHandler::GetTransitions(Stream& stream, std::int64_t sectionSize, Md5& hash)
{
    using Record = std::array<std::uint8_t, DataFileInfo::TransitionRecordSize>;
    const auto records = ReadValues<Record>(stream, sectionSize / DataFileInfo::TransitionRecordSize, hash);

    std::vector<Transition> transitions;
    transitions.reserve(records.size());
    for (const Record& record : records)
        transitions.push_back(DecodeTransition(record.data()));
    return transitions;
}

TraceList DataFileHandler::GetKelvor(Stream& stream, const std::vector<Transition>& transitions, DataFile& datafile,
                                     Md5& hash)
{
    const auto pointCounts = ReadValues<std::int32_t>(stream, std::ssize(transitions), hash);
    std::int64_t allPoints = 0;
    for (const std::int32_t count : pointCounts) {
        if (count < 0)
            FailAsBroken("LocationBorder");
        allPoints += count;
    }
    RequireRoomFor(stream, allPoints, 2 * sizeof(double));

    // The bytes go straight to where they stay: every array of the file is a stretch of this one block.
    const std::size_t blockSize = 2 * allPoints;
    const std::shared_ptr<double[]> block = std::make_unique_for_overwrite<double[]>(blockSize);
    ReadHashed(stream, std::span(block.get(), blockSize), hash);

    // The chromatograms share one allocation too. Growing the heap in many small steps would hold up the other
    // reading threads, each time, in their page faults.
    const auto slots = std::make_shared<std::vector<std::optional<SingleTrace>>>(transitions.size());
    TraceList traces;
    traces.reserve(transitions.size());
    std::size_t offset = 0;
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const std::size_t count = pointCounts[i];
        const TraceData data(Samples(block, offset, count), Samples(block, offset + count, count));
        traces.emplace_back(slots, &(*slots)[i].emplace(transitions[i], data, &datafile));
        offset += 2 * count;
    }
    return traces;
}

std::string DataFileHandler::GetChecksum(Stream& stream)
{
    return Platform::DecodeUtf8(ReadAtMost(stream, DataFileInfo::ChecksumSize));
}

std::string DataFileHandler::GetEndOfFileString(Stream& stream)
{
    return Platform::DecodeUtf8(ReadAtMost(stream, DataFileInfo::EndOfFileString.size()));
}

} // namespace Kelvor
