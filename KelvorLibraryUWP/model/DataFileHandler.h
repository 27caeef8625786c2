#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/core/Md5.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/StorageFile.h"
#include "platform/core/TaskFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kelvor {

/// Reads and writes .kvd files, whose layout `DataFileInfo` describes. Calls share nothing and may run side by side.
class DataFileHandler {
public:
    using Stream = Platform::Stream;
    using Md5 = Platform::Md5;

    DataFileHandler() = delete;

    /// A file that is not sound is an `ArgumentError`, whose parameter name tells which check it failed.
    /// The stream must stand at the start of the file, and is left open.
    static std::shared_ptr<DataFile> DeserializeData(Stream& stream);
    static std::shared_ptr<DataFile> DeserializeData(const Platform::StorageFile& storageFile);
    static Platform::Task<std::shared_ptr<DataFile>>
    DeserializeDataAsync(std::optional<Platform::StorageFile> storageFile);

    /// The bytes of the file, with the intensities as they are now.
    /// A chromatogram whose arrays differ in length is an `ArgumentError`.
    static std::string SerializeData(const DataFile& datafile);

    /// The same bytes in a stream that stands at its end.
    static Platform::Task<std::shared_ptr<Platform::MemoryStream>>
    SerializeDataAsync(std::shared_ptr<const DataFile> datafile);

    /// True once written; a failure leaves the old file whole. Nobody may change the data file meanwhile.
    static Platform::Task<bool> SerializeDataAsync(std::shared_ptr<const DataFile> datafile,
                                                   std::optional<Platform::StorageFile> storagefile);

    // The reader's steps, in file order. All of them block: it is the read as a whole that runs on a pool thread.

    static bool ReadFileStreamAndAppendHashAsync(Stream& stream, std::span<std::byte> buffer, Md5& hash);
    static bool CheckFileFormatIdentifier(Stream& stream, Md5& hash);
    static bool CheckFileFormatVersion(Stream& stream, Md5& hash);
    static std::int32_t GetNumberOfSections(Stream& stream, Md5& hash);
    static std::vector<std::int64_t> GetLocationsOfSections(Stream& stream, std::int32_t sections, Md5& hash);
    static std::vector<std::string> GetSectionDescriptions(Stream& stream, std::int32_t sections, Md5& hash);
    static InfoMap GetVenderInfo(Stream& stream, std::int64_t sectionSize, Md5& hash);
    static InfoMap GetFileInfo(Stream& stream, std::int64_t sectionSize, Md5& hash);
    static std::vector<Transition> GetTransitions(Stream& stream, std::int64_t sectionSize, Md5& hash);
    static TraceList GetKelvor(Stream& stream, const std::vector<Transition>& transitions, DataFile& datafile,
                               Md5& hash);
    static std::string GetChecksum(Stream& stream);
    static std::string GetEndOfFileString(Stream& stream);

    // The writer's steps: each appends its section to `buffer`, the header with zeros for the offsets.

    static void CreateSection_0(std::string& buffer);
    static void CreateSection_1(std::string& buffer);
    static void CreateSection_2(std::string& buffer, const DataFile& datafile);
    static void CreateSection_3(std::string& buffer, const DataFile& datafile);
    static void CreateSection_4(std::string& buffer, const DataFile& datafile);
    static void CreateSection_5(std::string& buffer, const DataFile& datafile);
};

} // namespace Kelvor
