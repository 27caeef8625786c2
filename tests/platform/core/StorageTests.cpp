/*
 * Checks file replacement, line reading and MD5 digests at their edges. Files are replaced as a
 * whole or not at all, text is decoded according to its byte order mark, and the hash object can
 * be used again after a digest is taken.
 */
#include "platform/core/Errors.h"
#include "platform/core/Md5.h"
#include "platform/core/MemoryStream.h"
#include "platform/core/TextReader.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Platform {
namespace {

using namespace std::string_literals;

TEST(StorageFile, AWriteThatFailsPartWayLeavesOnlyTheOldFile)
{
    const Testing::TemporaryFolder folder;
    const StorageFile file = folder.Write("試料 1.txt", "old");
    for (const std::size_t size : {100, 100'000}) { // within Qt's write buffer, and beyond it
        // A small write may fail only when the buffer is flushed, a large one during the write
        // itself; both must surface as IOError. The limit ends with each pass, before the file is
        // read back.
        const Testing::FileSizeLimit limit(10);
        EXPECT_THROW(file.ReplaceContents(std::string(size, 'x')), IOError) << size;
    }
    EXPECT_EQ(file.OpenForRead()->ReadToEnd(), "old");
    // One entry means that no partly written temporary file stays behind.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
    EXPECT_THROW(folder.File("missing").OpenForRead(), IOError);
}

TEST(TextReader, FollowsTheByteOrderMarkAndEveryLineEnding)
{
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer one has to be
    // recognised first. A final line ending adds no empty line. The s suffix keeps the zero bytes
    // in the literals.
    const std::pair<std::string, std::vector<std::string>> cases[] = {{"a\r\nb\rc\n\nd", {"a", "b", "c", "", "d"}},
                                                                      {"\xEF\xBB\xBFµ\n", {"µ"}},
                                                                      {"\xFF\xFE\xB5\0\n\0"s, {"µ"}},
                                                                      {"\xFE\xFF\0\xB5"s, {"µ"}},
                                                                      {"\xFF\xFE\0\0\xB5\0\0\0"s, {"µ"}},
                                                                      {"x\xB5", {"x\uFFFD"}},
                                                                      {"", {}}};
    for (const auto& [bytes, expected] : cases) {
        MemoryStream stream(bytes);
        TextReader reader(stream);
        std::vector<std::string> lines;
        while (const auto line = reader.ReadLine())
            lines.emplace_back(*line);
        EXPECT_EQ(lines, expected);
        // The reader still exists here, so the stream was closed without waiting for its
        // destructor.
        EXPECT_TRUE(stream.IsClosed());
    }
}

TEST(Md5, DigestsPiecesAsOneTextAndThenStartsAnew)
{
    Md5 hash;
    // The length of 1 leaves out the literal's terminating zero.
    hash.Append(std::as_bytes(std::span("a", 1)));
    hash.Append(std::as_bytes(std::span("bc", 2)));
    EXPECT_EQ(hash.TakeHexDigest(), "900150983cd24fb0d6963f7d28e17f72");
    // This is the digest of empty input, which shows that taking the first one cleared the state.
    EXPECT_EQ(hash.TakeHexDigest(), "d41d8cd98f00b204e9800998ecf8427e");
}

} // namespace
} // namespace Platform
