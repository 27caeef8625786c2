// Target-definition files and compound libraries: the rows of the targets, and those of the anchors.

#include "KelvorLibraryUWP/io/IntegrationTargetImporter.h"

#include "KelvorLibraryUWP/io/TsvBuilder.h"
#include "KelvorLibraryUWP/model/RetentionTimeAnchorPoint.h"
#include "platform/core/Culture.h"
#include "platform/core/Task.h"

namespace Kelvor {
namespace {

using Platform::FormatNumber;
using Text::TargetRow;

// The values of the "Type" column that keep two kinds of row apart in one file. `ReadTarget` takes
// only the first kind and `ReadAnchorPoint` only the second, so the same file can be read once for
// each.
constexpr std::string_view targetRowType = "Target";
constexpr std::string_view anchorRowType = "RetentionTimeAnchorPoint";

constexpr std::string_view targetTitles[] = {
    "Q1", "Q3", "CE", "Polarity", "Name", "IntegrationStartTime", "IntegrationEndTime"};
// All eleven are required for reading anchors. A plain target list, which has seven columns and no
// "Type", therefore gives no anchors.
constexpr std::string_view anchorTitles[] = {"Type",
                                             "Q1",
                                             "Q3",
                                             "CE",
                                             "Polarity",
                                             "Name",
                                             "IntegrationStartTime",
                                             "IntegrationEndTime",
                                             "DataFileID",
                                             "OriginalTime",
                                             "TransformedTime"};

/// Nothing for a negative mass, by which a row is taken out of use.
std::optional<Transition> ReadTransition(const TargetRow& row)
{
    // All four cells are read before the masses are tested, so an error in reading any of them
    // also surfaces for a row that is out of use.
    const double q1 = row.Number("Q1");
    const double q3 = row.Number("Q3");
    const double ce = row.OptionalNumber("CE").value_or(Transition::NoCE);
    const Polarity polarity = row.Polarity();
    // Put as a negation so that NaN is turned away as well, since every comparison with it is
    // false. A mass of 0 passes.
    if (!(q1 >= 0 && q3 >= 0))
        return std::nullopt;
    return Transition::WithOptionalCE(q1, q3, ce, polarity);
}

// Shared by both readers. A target row passes its analyzer and tolerance, an anchor row passes
// neither.
std::shared_ptr<IntegrationTarget> ReadItem(const TargetRow& row, const Transition& transition,
                                            IntegrationTargetType type, Analyzer2* analyzer,
                                            const std::optional<TransitionTolerance>& tolerance)
{
    // Stands for an empty time cell, as in the anchor rows written below: both window cells are
    // blank there, so start and end become -1.
    constexpr double noTime = -1;
    std::string name(row.Cell("Name"));
    const double start = row.OptionalTime("IntegrationStartTime").value_or(noTime);
    const double end = row.OptionalTime("IntegrationEndTime").value_or(noTime);
    return std::make_shared<IntegrationTarget>(std::move(name), transition, start, end, type, analyzer, tolerance);
}

// Four cells in one string, with the tabs between them already in place. A CE of 0 is written, but
// a negative one leaves its cell empty, which `ReadTransition` turns back into `NoCE`.
std::string TransitionCells(const Transition& transition)
{
    return FormatNumber(transition.Q1()) + '\t' + FormatNumber(transition.Q3()) + '\t' +
           (transition.CE() >= 0 ? FormatNumber(transition.CE()) : "") + '\t' + transition.PolarityString();
}

// Must keep the order in which `TargetCells` joins its values. `Lines` takes the whole string as a
// single entry, although it spans seven columns.
constexpr std::string_view targetCellTitles = "Name\tQ1\tQ3\tCE\tPolarity\tIntegrationStartTime\tIntegrationEndTime";

// The target must have a time window, as it is dereferenced unchecked. Only the name goes through
// `AsOneCell`; the tabs in `TransitionCells` are real column breaks and have to stay.
std::string TargetCells(const IntegrationTarget& target)
{
    const TimeWindow& window = *target.IntegrationTimeWindow();
    return Text::AsOneCell(target.CompoundName()) + '\t' + TransitionCells(target.Transition()) + '\t' +
           FormatNumber(window.start()) + '\t' + FormatNumber(window.end());
}

/// Collects the lines of a file, and writes them in one piece.
class Lines {
public:
    // Goes through `Append` rather than `Add`, so that the title line is not counted.
    explicit Lines(std::initializer_list<std::string_view> titles) { Append(titles); }

    void Add(std::initializer_list<std::string_view> cells)
    {
        Append(cells);
        ++_count;
    }

    /// Closes the stream, also when writing fails. A `true` for each line after the titles.
    std::vector<bool> WriteTo(Platform::Stream& stream) const
    {
        try {
            stream.Write(_text);
        } catch (...) {
            // Closed here because the rethrow skips the normal close below. The caller still gets
            // the original exception.
            stream.Close();
            throw;
        }
        stream.Close();
        // The parentheses matter: they ask for `_count` elements, where braces would be taken as a
        // list of two values.
        return std::vector<bool>(_count, true);
    }

private:
    void Append(std::initializer_list<std::string_view> cells) { Text::TsvBuilder::AppendRow(_text, cells, "\r\n"); }

    std::string _text;
    // Data lines only; it becomes the length of the result of `WriteTo`.
    std::size_t _count = 0;
};

// Each row has to fill the eleven columns of the combined file: type, empty name, four transition
// cells, two empty window cells, file ID and two times make 1 + 1 + 4 + 2 + 1 + 2.
void AddAnchorRows(Lines& lines, const DataFile& dataFile)
{
    // Stands in where no source transition is known. Its masses must not be negative, or
    // `ReadTransition` would drop the row on the way back in.
    const Transition placeholder(1, 1);
    const auto addRow = [&](const Transition& source, const std::string& original, const std::string& corrected) {
        lines.Add({anchorRowType, "", TransitionCells(source), "", "", Text::AsOneCell(dataFile.GUID()), original,
                   corrected});
    };

    // A row that maps 1 to 1 records that the file was open, and unaligned, when the windows were set.
    if (dataFile.RetentionTimeAnchorPoints()->empty())
        addRow(placeholder, "1", "1");
    // Sources are looked up by the original time as stored. Rounding to four decimals happens only
    // in the text, so 12.34567 is still the key while "12.3457" is written.
    const auto& sources = dataFile.RetentionTimeAnchorSourceKelvor();
    for (const auto& [original, corrected] : *dataFile.RetentionTimeAnchorPoints()) {
        const auto source = sources.find(original);
        addRow(source == sources.end() ? placeholder : source->second.transition, Platform::FormatFixed(original, 4),
               Platform::FormatFixed(corrected, 4));
    }
}

} // namespace

// Reading targets and library items

std::optional<ItemList> IntegrationTargetImporter::ImportTargets(Analyzer2* analyzer, Platform::Stream& stream,
                                                                 const std::optional<TransitionTolerance>& tolerance,
                                                                 IntegrationTargetType targettype,
                                                                 std::string* missingTitle)
{
    Platform::TextReader reader(stream);
    const auto header = ReadHeader(reader, targettype, missingTitle);
    if (!header)
        return std::nullopt;
    ItemList items;
    // Each call of `ReadTarget` consumes a line even when it gives null, so the loop moves on past
    // rows that are skipped.
    while (!reader.EndOfStream()) {
        if (auto item = ReadTarget(analyzer, reader, *header, tolerance, targettype))
            items.push_back(std::move(item));
    }
    // A file with a good title line but no usable row gives an empty list, which differs from the
    // nothing returned for a missing title.
    return items;
}

std::optional<ItemList> IntegrationTargetImporter::ImportTargetsAndRetentionTimeAnchorPoints(
    Analyzer2* analyzer, Platform::Stream& stream, const std::optional<TransitionTolerance>& tolerance,
    IntegrationTargetType targettype)
{
    return ImportTargets(analyzer, stream, tolerance, targettype);
}

std::optional<Text::ColumnPositions> IntegrationTargetImporter::ReadHeader(Platform::TextReader& reader,
                                                                           IntegrationTargetType targettype,
                                                                           std::string* missingTitle)
{
    using Titles = std::span<const std::string_view>;
    // Only `Target` uses the titles above; every other type is held to those of a compound
    // library.
    const auto required =
        targettype == IntegrationTargetType::Target ? Titles(targetTitles) : Titles(Text::compoundTitles);
    // "Tags" and "Type" are passed apart from the required titles. `ReadTarget` asks whether
    // "Type" is there before it relies on it.
    return Text::ReadColumnTitles(reader, required, {"Tags", "Type"}, missingTitle);
}

std::shared_ptr<IntegrationTarget> IntegrationTargetImporter::ReadTarget(
    Analyzer2* analyzer, Platform::TextReader& reader, const Text::ColumnPositions& header,
    const std::optional<TransitionTolerance>& tolerance, IntegrationTargetType targettype)
{
    const auto row = TargetRow::Read(reader, header);
    const auto transition = row ? ReadTransition(*row) : std::nullopt;
    // The transition is tested first because it is empty whenever the row is, and `row` is
    // dereferenced right after. Without a "Type" column every row counts as a target; with one,
    // the cell must match exactly, so an empty cell is skipped. As the type is tested last, the
    // masses of anchor rows are read here too.
    if (!transition || (row->HasColumn("Type") && row->Cell("Type") != targetRowType))
        return nullptr;

    auto item = ReadItem(*row, *transition, targettype, analyzer, tolerance);
    item->set_Formula(row->FormulaText("Formula"));
    item->set_MS2Formula(row->FormulaText("MS2Formula"));
    item->set_MS2FormulaType(row->MS2FormulaType());
    item->set_tagString(row->Cell("Tags"));
    return item;
}

// Reading anchors

std::optional<std::vector<RetentionTimeAnchorPoint>>
RetentionTimeAnchorPoint::LoadAnchorPointsFromStream(Platform::Stream& stream)
{
    Platform::TextReader reader(stream);
    const auto header = ReadHeader(reader);
    Platform::OrderedSet<RetentionTimeAnchorPoint> anchors;
    // Without a valid header the loop never starts, and the empty set below turns into nothing. A
    // missing title and a file without anchors thus look the same to the caller.
    while (header && !reader.EndOfStream()) {
        if (const auto anchor = ReadAnchorPoint(reader, *header))
            anchors.Add(*anchor);
    }
    if (anchors.empty())
        return std::nullopt;
    return anchors.Items();
}

std::optional<Text::ColumnPositions> RetentionTimeAnchorPoint::ReadHeader(Platform::TextReader& reader)
{
    return Text::ReadColumnTitles(reader, anchorTitles);
}

std::optional<RetentionTimeAnchorPoint> RetentionTimeAnchorPoint::ReadAnchorPoint(Platform::TextReader& reader,
                                                                                  const Text::ColumnPositions& header)
{
    const auto row = TargetRow::Read(reader, header);
    // Here the type is tested before any number is read, the reverse of `ReadTarget`, so the
    // numbers in target rows cannot make the reading of anchors fail.
    const auto transition = row && row->Cell("Type") == anchorRowType ? ReadTransition(*row) : std::nullopt;
    if (!transition)
        return std::nullopt;

    auto channel = ReadItem(*row, *transition, IntegrationTargetType::Channel, nullptr, std::nullopt);
    std::string ownerID(row->Cell("DataFileID"));
    const auto original = row->OptionalTime("OriginalTime");
    // "TransformedTime" is read only if there is an original time. If either is empty the row is
    // dropped, so both are present when they are dereferenced below.
    const auto corrected = original ? row->OptionalTime("TransformedTime") : std::nullopt;
    if (!corrected)
        return std::nullopt;
    return RetentionTimeAnchorPoint(std::move(ownerID), nullptr, std::move(channel), *original, *corrected);
}

// Writing

Platform::Task<std::optional<std::vector<bool>>> IntegrationTargetImporter::ExportTargets(Platform::Stream& stream,
                                                                                          const ItemList& targets,
                                                                                          const DataFileList& datafiles)
{
    // Capturing by reference relies on `RunNow` finishing the work before it returns; a deferred
    // task could outlive the arguments.
    return Platform::RunNow([&]() -> std::optional<std::vector<bool>> {
        if (targets.empty())
            return std::nullopt;
        // Five entries that make eleven columns: 1 for the type, 7 in `targetCellTitles` and 3 for
        // the anchor. The target rows follow the same pattern and leave the last three empty.
        Lines lines({"Type", targetCellTitles, "DataFileID", "OriginalTime", "TransformedTime"});
        for (const auto& target : targets)
            lines.Add({targetRowType, TargetCells(*target), "", "", ""});
        // Each file is compared with those before it, so that one listed twice has its anchors
        // written once: for A, B, A the third entry is passed over.
        for (auto dataFile = datafiles.begin(); dataFile != datafiles.end(); ++dataFile) {
            if (std::none_of(datafiles.begin(), dataFile,
                             [&](const auto& earlier) { return earlier->Equals(**dataFile); }))
                AddAnchorRows(lines, **dataFile);
        }
        return lines.WriteTo(stream);
    });
}

Platform::Task<std::vector<bool>> IntegrationTargetImporter::ExportTargets(Platform::Stream& stream,
                                                                           const ItemList& targets)
{
    // An empty list is not refused here: the title line is still written, and the result has no
    // elements.
    return Platform::RunNow([&] {
        Lines lines({targetCellTitles});
        for (const auto& target : targets)
            lines.Add({TargetCells(*target)});
        return lines.WriteTo(stream);
    });
}

} // namespace Kelvor
