/*
 * Turns a data file in memory into the bytes of a .kvd file. `SerializeData` appends the sections
 * to one string in file order, notes where each begins, patches those offsets into the header,
 * then adds digest and end marker. One `SerializeDataAsync` puts the result in a memory stream,
 * the other into a storage file.
 */
#include "KelvorLibraryUWP/model/DataFileHandler.h"

#include "KelvorLibraryUWP/model/DataFileInfo.h"
#include "platform/core/Task.h"

#include <cstring>

namespace Kelvor {
namespace {

using Offsets = std::array<std::int64_t, DataFileInfo::SectionDesctiption.size()>;

// Copies the value's memory as it is, so `T` must be trivially copyable and without padding; its
// type sets the width in the file.
template <class T>
void AppendValue(std::string& buffer, const T& value)
{
    buffer.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendSamples(std::string& buffer, const Samples& samples)
{
    buffer.append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(double));
}

void AppendString(std::string& buffer, std::string_view text)
{
    AppendValue(buffer, static_cast<std::int32_t>(text.size()));
    buffer.append(text);
}

// No entry count is written, so a reader has to take the end of the map from the section's size.
void AppendInfoMap(std::string& buffer, const InfoMap& info)
{
    for (const auto& [key, value] : info) {
        AppendString(buffer, key);
        AppendString(buffer, value);
    }
}

const DataFile& Required(const std::shared_ptr<const DataFile>& datafile)
{
    if (!datafile)
        throw Platform::ArgumentError("DataFile cannot be null", "datafile");
    return *datafile;
}

} // namespace

std::string DataFileHandler::SerializeData(const DataFile& datafile)
{
    std::string bytes;
    Offsets offsets{};
    CreateSection_0(bytes);
    offsets[1] = std::ssize(bytes);
    CreateSection_1(bytes);
    offsets[2] = std::ssize(bytes);
    CreateSection_2(bytes, datafile);
    offsets[3] = std::ssize(bytes);
    CreateSection_3(bytes, datafile);
    offsets[4] = std::ssize(bytes);
    CreateSection_4(bytes, datafile);
    offsets[5] = std::ssize(bytes);
    CreateSection_5(bytes, datafile);
    offsets[6] = std::ssize(bytes);
    // The digest is not appended yet, so its fixed length stands in for a measured position.
    offsets[7] = offsets[6] + DataFileInfo::ChecksumSize;

    // The offsets are the last thing in the header.
    std::memcpy(bytes.data() + offsets[1] - sizeof offsets, offsets.data(), sizeof offsets);

    // Hashing has to wait for the offsets, because the digest covers the header too.
    Md5 hash;
    hash.Append(std::as_bytes(std::span(bytes)));
    bytes.append(hash.TakeHexDigest()).append(DataFileInfo::EndOfFileString);
    return bytes;
}

Platform::Task<std::shared_ptr<Platform::MemoryStream>>
DataFileHandler::SerializeDataAsync(std::shared_ptr<const DataFile> datafile)
{
    // The lambda borrows the parameter, so it must finish before this function returns.
    return Platform::RunNow([&] {
        auto stream = std::make_shared<Platform::MemoryStream>(SerializeData(Required(datafile)));
        stream->set_Position(stream->Length());
        return stream;
    });
}

Platform::Task<bool> DataFileHandler::SerializeDataAsync(std::shared_ptr<const DataFile> datafile,
                                                         std::optional<Platform::StorageFile> storagefile)
{
    // Here the lambda owns both arguments, as it may outlive the call.
    return Platform::Run([datafile = std::move(datafile), storagefile = std::move(storagefile)] {
        const DataFile& file = Required(datafile);
        if (!storagefile)
            throw Platform::ArgumentError("StorageFile cannot be null", "storagefile");
        // The bytes are complete before the replacement starts, so an error while serializing
        // leaves the stored file untouched.
        storagefile->ReplaceContents(SerializeData(file));
        return true;
    });
}

void DataFileHandler::CreateSection_0(std::string& buffer)
{
    buffer.append(DataFileInfo::IdentifierString);
    AppendValue(buffer, DataFileInfo::Version);
    AppendValue(buffer, static_cast<std::int32_t>(DataFileInfo::SectionDesctiption.size()));
    // Must stay last in the header: `SerializeData` finds the offsets by counting back from
    // section 1. With 8 + 4 + 4 bytes before these 64, section 1 starts at 80 and the offsets at
    // 16.
    AppendValue(buffer, Offsets{});
}

void DataFileHandler::CreateSection_1(std::string& buffer)
{
    for (const std::string_view name : DataFileInfo::SectionDesctiption)
        AppendString(buffer, name);
}

void DataFileHandler::CreateSection_2(std::string& buffer, const DataFile& datafile)
{
    AppendInfoMap(buffer, datafile.VenderInfo());
}

void DataFileHandler::CreateSection_3(std::string& buffer, const DataFile& datafile)
{
    AppendInfoMap(buffer, datafile.FileInfo());
}

void DataFileHandler::CreateSection_4(std::string& buffer, const DataFile& datafile)
{
    for (const auto& trace : datafile.Kelvor()) {
        const Transition& transition = trace->Transition();
        AppendValue(buffer, static_cast<std::uint8_t>(transition.Polarity()));
        // Three doubles take 24 bytes; with the polarity byte that makes the 25 of
        // `TransitionRecordSize`.
        AppendValue(buffer, std::array{transition.Q1(), transition.Q3(), transition.CE()});
    }
}

void DataFileHandler::CreateSection_5(std::string& buffer, const DataFile& datafile)
{
    std::size_t allPoints = 0;
    for (const auto& trace : datafile.Kelvor()) {
        // A single count stands for both arrays, so unequal lengths must be refused before it is
        // written.
        trace->TraceData().RequireEqualLengths();
        AppendValue<std::int32_t>(buffer, trace->Length());
        allPoints += trace->Length();
    }

    // Room for the two sections that follow too, or appending them would copy the whole file.
    buffer.reserve(buffer.size() + allPoints * 2 * sizeof(double) + DataFileInfo::ChecksumSize +
                   DataFileInfo::EndOfFileString.size());
    // For chromatograms of 100 and 50 points this loop adds 150 * 2 * 8 = 2400 bytes.
    for (const auto& trace : datafile.Kelvor()) {
        AppendSamples(buffer, trace->Time());
        AppendSamples(buffer, trace->Intensity());
    }
}

} // namespace Kelvor
