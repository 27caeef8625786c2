// The .kvd reader, and all that follows once a file is open.

#include "KelvorLibraryUWP/model/DataFileHandler.h"
#include "KelvorLibraryUWP/model/DataFileInfo.h"
#include "fuzz/support/Fuzzing.h"
#include "fuzz/support/Review.h"

#include <cstring>

namespace {

using namespace Kelvor;

/// Gives the file the checksum that it needs, which no mutation would hit upon.
std::string Resealed(std::string bytes)
{
    // The offset of the checksum stands after 16 bytes and six numbers of 8 bytes, at 64, so an
    // input shorter than 72 bytes is passed on unchanged.
    constexpr std::size_t placeOfChecksumOffset = 16 + 6 * sizeof(std::uint64_t);
    std::uint64_t offset = 0;
    if (bytes.size() < placeOfChecksumOffset + sizeof offset)
        return bytes;
    std::memcpy(&offset, bytes.data() + placeOfChecksumOffset, sizeof offset);
    // An offset equal to the size is allowed and appends the digest; one beyond it would make
    // replace throw.
    if (offset > bytes.size())
        return bytes;
    Platform::Md5 hash;
    // The checksum covers everything in front of it, including the offset itself.
    hash.Append(std::as_bytes(std::span(bytes).first(offset)));
    return bytes.replace(offset, DataFileInfo::ChecksumSize, hash.TakeHexDigest());
}

std::shared_ptr<DataFile> TryRead(std::string_view input)
{
    Platform::MemoryStream stream(Resealed(std::string(input)));
    try {
        return DataFileHandler::DeserializeData(stream);
    } catch (const Platform::ArgumentError&) {
        // Only an ArgumentError counts as a refusal of the input. Any other exception leaves this
        // function and ends the run.
        return nullptr;
    }
}

} // namespace

void Fuzzing::Try(std::string_view input)
{
    const auto file = TryRead(input);
    if (!file)
        return;
    Require(TryRead(DataFileHandler::SerializeData(*file)) != nullptr, "what was read can be written and read again");

    const auto analyzer = std::make_shared<Analyzer2>();
    analyzer->AddDataFile(file);
    // Gives the analyzer a second, well-formed file beside the one under test.
    analyzer->AddDataFile(SoundFile("a", 0.1));
    LoadLibrary(*analyzer, soundCompounds);
    LoadTargets(*analyzer, soundCompounds);
    Review(*analyzer);
}
