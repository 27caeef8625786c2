/*
 * Checks the binary data file format against files put together byte by byte, independently of the
 * writer. A struct holds each section as a member, and its method derives offsets and checksum, so
 * a test can spoil one member and leave the rest consistent. The tests read such files, compare
 * the refusals, and write files back to compare bytes. The last ones check that a failed write
 * keeps the old file and that missing arguments are reported.
 */
#include "KelvorLibraryUWP/model/DataFileHandler.h"

#include "tests/support/Await.h"
#include "tests/support/Builders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <QCryptographicHash>
#include <gmock/gmock.h>

#include <bit>
#include <limits>

using namespace Kelvor;
using namespace Testing;
using namespace std::string_literals;

namespace {

// Low byte first, whatever the machine's own order; the cast keeps the lowest eight bits of each
// shifted value.
std::string LittleEndian(std::uint64_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Int32(std::int32_t value)
{
    // A negative value is widened with its sign and then cut to four bytes, so -1 becomes four
    // bytes FF, its usual form.
    return LittleEndian(value, 4);
}

std::string Doubles(std::initializer_list<double> values)
{
    std::string bytes;
    for (const double value : values)
        bytes += LittleEndian(std::bit_cast<std::uint64_t>(value), 8);
    return bytes;
}

// Each text follows its length, counted in bytes and not in characters: "血漿 1" has 3 + 3 + 1 + 1 =
// 8.
std::string Strings(std::initializer_list<std::string> texts)
{
    std::string bytes;
    for (const std::string& text : texts)
        bytes += Int32(static_cast<std::int32_t>(text.size())) + text;
    return bytes;
}

/// A sound file, put together without the writer. A test spoils one thing, and offsets and checksum follow.
struct HandMadeFile {
    std::string identifier = "_kelvor_";
    std::string version = "\1\0\0\0"s;
    // Goes into the file alone; changing it doesn't change the number of offsets written.
    std::int32_t sectionCount = 8;
    std::string descriptions = Strings({"[0]Header", "[1]Descriptions", "[2]VenderInfo", "[3]FileInfo",
                                        "[4]Transitions", "[5]Chromatograms", "[6]Checksum", "[7]EOF"});
    // Keys and values take turns, and a value may be empty.
    std::string vendorInfo = Strings({"Model", "QqQ", "Empty", ""});
    std::string fileInfo = Strings({"SampleName", "血漿 1", "FileName", "a.kvd"});
    // A record has 25 bytes: one for the polarity and three doubles for Q1, Q3 and energy, where
    // -1 means no energy. The s on "\0" is needed, as a plain literal would end at the zero byte
    // and add nothing.
    std::string transitions =
        "\0"s + Doubles({760.6, 184.1, 25}) + "\1" + Doubles({303.2, 259.2, -1}) + "\7" + Doubles({1, 2, 0});
    // One count for each transition. All counts come first, then for each trace its times followed
    // by its intensities.
    std::string pointCounts = Int32(3) + Int32(0) + Int32(1);
    std::string points = Doubles({1, 1.5, 2, 10, 80, 20}) + Doubles({4, 44});
    // Empty means that the right one is calculated.
    std::string checksum = {};
    std::string end = "_rovlek_";
    // Maps a section number, 0 to 7, to the offset to be written in place of the true one.
    std::map<int, std::int64_t> falseOffsets = {};

    std::string Bytes() const
    {
        const std::string sections[] = {descriptions, vendorInfo, fileInfo, transitions, pointCounts + points};
        // Section 1 starts after 8 + 4 + 4 bytes of header and 8 offsets of 8 bytes, which is 80.
        std::vector<std::int64_t> offsets = {0, 80};
        for (const std::string& section : sections)
            offsets.push_back(offsets.back() + std::ssize(section));
        // The checksum is 32 hexadecimal digits long, so the end mark starts 32 bytes after it.
        offsets.push_back(offsets.back() + 32);
        // Comes after all offsets are derived, so a false one doesn't shift those behind it.
        for (const auto& [section, offset] : falseOffsets)
            offsets[section] = offset;

        std::string bytes = identifier + version + Int32(sectionCount);
        for (const std::int64_t offset : offsets)
            bytes += LittleEndian(offset, 8);
        for (const std::string& section : sections)
            bytes += section;
        // Taken over everything before it, false offsets included, so a spoiled member is met by
        // its own check and not by the checksum.
        const auto digest = QCryptographicHash::hash(QByteArrayView(bytes), QCryptographicHash::Md5);
        return bytes + (checksum.empty() ? digest.toHex().toStdString() : checksum) + end;
    }
};

std::shared_ptr<DataFile> Read(std::string bytes)
{
    Platform::MemoryStream stream(std::move(bytes));
    return DataFileHandler::DeserializeData(stream);
}

/// "message / parameter name"
std::string RefusalOf(const std::function<void()>& action)
{
    // Only argument errors are turned into text; another kind of exception gets through and fails
    // the test.
    try {
        action();
    } catch (const Platform::ArgumentError& error) {
        return error.what() + " / "s + error.ParamName();
    }
    return "accepted";
}

} // namespace

TEST(DataFileHandler, ReadsAHandMadeFileAndWritesItBackIdentically)
{
    const TemporaryFolder folder;
    const std::string bytes = HandMadeFile().Bytes();
    const auto file = Await(DataFileHandler::DeserializeDataAsync(folder.Write("a.kvd", bytes + "trailing bytes")));

    // The id is the checksum: the last 40 bytes are its 32 digits and the end mark of 8.
    EXPECT_EQ(file->GUID(), bytes.substr(bytes.size() - 40, 32));
    EXPECT_EQ(file->VenderInfo(), (InfoMap{{"Model", "QqQ"}, {"Empty", ""}}));
    EXPECT_EQ(file->SampleName(), "血漿 1");
    const TraceList& traces = file->Kelvor();
    ASSERT_EQ(traces.size(), 3u);
    EXPECT_EQ(traces[0]->Transition(), Transition(760.6, 184.1, 25, Polarity::Positive));
    EXPECT_EQ(traces[0]->Time(), (Samples{1, 1.5, 2}));
    EXPECT_EQ(traces[0]->Intensity(), (Samples{10, 80, 20}));
    EXPECT_TRUE(traces[0]->OriginalIntensity().IsSameAs(traces[0]->Intensity()));
    EXPECT_EQ(traces[0]->Owner(), file.get());
    EXPECT_EQ(traces[1]->Transition(), Transition(303.2, 259.2, Polarity::Negative));
    EXPECT_TRUE(traces[1]->IsEmpty());
    EXPECT_EQ(traces[2]->Intensity(), Samples{44});

    const auto stream = Await(DataFileHandler::SerializeDataAsync(file));
    // The bytes appended after the end mark are ignored on reading and not written back.
    EXPECT_EQ(stream->Bytes(), bytes);
    // The stream is left at its end, so whoever reads it has to go back first.
    EXPECT_EQ(stream->Position(), stream->Length());
    // Overwrites the file that was read, which was longer; nothing of the old tail may remain.
    EXPECT_TRUE(Await(DataFileHandler::SerializeDataAsync(file, folder.File("a.kvd"))));
    EXPECT_EQ(folder.File("a.kvd").OpenForRead()->ReadToEnd(), bytes);
}

TEST(DataFileHandler, NamesTheCheckThatAFileFails)
{
    constexpr std::int32_t huge = std::numeric_limits<std::int32_t>::max();
    const std::string broken = "Error: File Broken / LocationBorder";
    // A section's size is the next offset minus its own. The smallest 64-bit value as offset 3
    // would overflow that subtraction. 24 bytes are less than one transition, and 30 are not a
    // multiple of 25. The counts huge + huge + 6 make 2^32 + 4, which wraps to the true total 4 in
    // 32 bits, and 5 - 2 + 1 is 4 as well, so the sum alone proves nothing.
    const std::pair<HandMadeFile, std::string> cases[] = {
        {{.vendorInfo = "", .fileInfo = ""}, "accepted"},
        {{.identifier = "_KELVOR_"}, "Error: File format invalid / FormatIdentifier"},
        {{.version = "\1\0\0\1"s}, "Error: File format version mismatch / FileFormatVersion"},
        {{.sectionCount = 0}, "Error: Data Missing / Sections"},
        {{.sectionCount = 7}, "Error: Data Missing / Sections"},
        {{.falseOffsets = {{3, std::numeric_limits<std::int64_t>::min()}}},
         "Error: Data Missing / Section Size of VenderInfo"},
        {{.falseOffsets = {{4, 0}}}, "Error: Data Missing / Section Size of FileInfo"},
        {{.transitions = ""}, "Error: Data Missing / Section Size of Transitions"},
        {{.transitions = std::string(24, 0)}, "Error: Data Missing / Transitions"},
        {{.pointCounts = "", .points = ""}, "Error: Data Missing / Section Size of Chromatograms"},
        {{.falseOffsets = {{7, 0}}}, "Error: Data Missing / Checksum"},
        {{.checksum = std::string(32, '0')}, "Error: File Broken / Checksum Wrong"},
        {{.end = "_kelvor_"}, "Error: File Broken / Wrong EOF"},
        {{.fileInfo = Strings({"a", "1", "a", "2"})}, "An item with the same key has already been added. / "},
        {{.falseOffsets = {{1, 81}}}, broken},
        {{.falseOffsets = {{7, huge}}}, broken},
        {{.transitions = std::string(30, 0)}, broken},
        {{.pointCounts = Int32(2) + Int32(0) + Int32(1)}, broken},
        // Sizes that must not be believed.
        {{.sectionCount = huge}, broken},
        {{.descriptions = Int32(huge)}, broken},
        {{.vendorInfo = Int32(-1)}, broken},
        {{.falseOffsets = {{5, std::numeric_limits<std::int64_t>::max()}}}, broken},
        {{.pointCounts = Int32(huge) + Int32(huge) + Int32(6)}, broken},
        {{.pointCounts = Int32(5) + Int32(-2) + Int32(1)}, broken},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf([&] { Read(c.first.Bytes()); }), c.second) << "case " << &c - cases;
}

TEST(DataFileHandler, RefusesAFileThatIsCutOrChangedAnywhere)
{
    const std::string bytes = HandMadeFile().Bytes();
    // Every cut must be reported as a broken file. A changed byte may run into any of the checks,
    // so only the kind of error is fixed. Flipping 0x20 also turns a letter of the checksum into
    // its capital, which must not pass as equal.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THAT(RefusalOf([&] { Read(bytes.substr(0, at)); }), testing::StartsWith("Error: File Broken")) << at;
        std::string changed = bytes;
        changed[at] ^= 0x20;
        EXPECT_THROW(Read(changed), Platform::ArgumentError) << at;
    }
}

TEST(DataFileHandler, MarksBytesThatAreNotUtf8)
{
    // FF can't occur in UTF-8 and is replaced by U+FFFD instead of refusing the file; the checksum
    // covers the raw bytes and still fits.
    EXPECT_EQ(Read(HandMadeFile{.fileInfo = Strings({"SampleName", "a\xFFz"})}.Bytes())->SampleName(), "a\uFFFDz");
}

TEST(DataFileHandler, WritesTheIntensitiesAsTheyAreNow)
{
    const auto file = Read(HandMadeFile().Bytes());
    // Changes the current intensities after loading; these are what gets written, not the values
    // from the file.
    file->Kelvor()[0]->TraceData().set_Intensity({1, 2, 3});
    EXPECT_EQ(Read(DataFileHandler::SerializeData(*file))->Kelvor()[0]->Intensity(), (Samples{1, 2, 3}));
}

TEST(DataFileHandler, AFailedWriteLeavesTheOldFileWhole)
{
    const TemporaryFolder folder;
    const auto destination = folder.Write("a.kvd", "old");

    // Two times but one intensity: the trace can't be written, and this must not cost the existing
    // file.
    const auto uneven = MakeDataFile("A", {{MakeTransition(700), MakeTrace({1, 2}, {5})}});
    EXPECT_THROW(Await(DataFileHandler::SerializeDataAsync(uneven, destination)), Platform::ArgumentError);
    {
        // Makes the write itself fail for lack of room. The block ends the limit before the file
        // is read again.
        const FileSizeLimit limit(1000);
        const auto large = MakeDataFile("A", {{MakeTransition(700), MakePeaks({})}});
        EXPECT_THROW(Await(DataFileHandler::SerializeDataAsync(large, destination)), Platform::IOError);
    }
    EXPECT_EQ(destination.OpenForRead()->ReadToEnd(), "old");
}

TEST(DataFileHandler, AMissingArgumentFailsTheTask)
{
    using Handler = DataFileHandler;
    EXPECT_EQ(RefusalOf([] { Await(Handler::DeserializeDataAsync({})); }), "StorageFile cannot be null / storageFile");
    EXPECT_EQ(RefusalOf([] { Await(Handler::SerializeDataAsync(nullptr)); }), "DataFile cannot be null / datafile");
    // With both arguments missing, the data file is the one reported.
    EXPECT_EQ(RefusalOf([] { Await(Handler::SerializeDataAsync(nullptr, {})); }), "DataFile cannot be null / datafile");
    // The parameter name is spelled storagefile when writing and storageFile when reading, and the
    // texts compared here depend on that.
    EXPECT_EQ(RefusalOf([] { Await(Handler::SerializeDataAsync(MakeDataFile("A", {}), {})); }),
              "StorageFile cannot be null / storagefile");
}
