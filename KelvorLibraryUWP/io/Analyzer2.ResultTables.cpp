/*
 * Writes the integration results of channels and of targets as two tab-separated tables with one
 * row per chromatogram. Both tables first format the cells that depend on the data file alone,
 * then let BuildTable handle the items in parallel. For each item, ForEachRow walks the channel's
 * files and traces, pairs each trace with its integration record and hands a Row of references to
 * the function that appends the line. The parallel steps share the file cells, which are complete
 * by then and are merely read, while each step writes to its own string.
 */
#include "KelvorLibraryUWP/analysis/Analyzer2.h"

#include "KelvorLibraryUWP/io/TsvBuilder.h"
#include "platform/core/Culture.h"
#include "platform/core/Parallel.h"

namespace Kelvor {
namespace {

using Platform::FormatNumber;
using Text::AsOneCell;
using Text::TsvBuilder;

constexpr const char* notAvailable = "n.a.";

// A missing value and a negative one look the same in the table; 0 is a real result and is
// printed.
std::string UnlessNegative(std::optional<double> value)
{
    return value && *value >= 0 ? FormatNumber(*value) : notAvailable;
}

// The cells are grouped by what they depend on, and each group is formatted once.

struct FileCells {
    std::string sampleName, fileName, totalArea, totalSignal;
};
using CellsPerFile = Platform::OrderedMap<std::shared_ptr<DataFile>, FileCells>;

CellsPerFile DescribeFiles(const DataFileList& dataFiles)
{
    // Sized beforehand so that each parallel step writes to its own element without a lock. The
    // map, whose insertions could not run side by side like this, is filled afterwards in a plain
    // loop.
    std::vector<double> totalSignals(dataFiles.size());
    Platform::ParallelFor(dataFiles.size(), [&](std::size_t i) { totalSignals[i] = dataFiles[i]->GetTotalSignal(); });
    CellsPerFile cells;
    for (std::size_t i = 0; i < dataFiles.size(); ++i) {
        const DataFile& dataFile = *dataFiles[i];
        cells[dataFiles[i]] = {AsOneCell(dataFile.SampleName()), AsOneCell(dataFile.FileName()),
                               FormatNumber(dataFile.TotalArea()), FormatNumber(totalSignals[i])};
    }
    return cells;
}

// Base of both the item and the trace cells, because a row shows Q1, Q3 and CE twice: as set for
// the item and as found in the trace.
struct TransitionCells {
    explicit TransitionCells(const Transition& transition)
        : q1(FormatNumber(transition.Q1())), q3(FormatNumber(transition.Q3())),
          ce(transition.HasCE() ? FormatNumber(transition.CE()) : notAvailable)
    {}

    std::string q1, q3, ce;
};

// The putative names come from the channel and the rest from the item. In the channel table both
// are the same object; in the target table they differ.
struct ItemCells : TransitionCells {
    ItemCells(const IntegrationTarget& item, const IntegrationTarget& channel)
        : TransitionCells(item.Transition()), name(AsOneCell(item.CompoundName())),
          putativeNames(AsOneCell(channel.RelatedReferencesString())), polarity(item.TransitionPolarity()),
          ms2Type(ToString(item.MS2FormulaType())), start(FormatNumber(item.IntegrationTimeWindow()->start())),
          end(FormatNumber(item.IntegrationTimeWindow()->end()))
    {}

    std::string name, putativeNames, polarity, ms2Type, start, end;
};

struct TraceCells : TransitionCells {
    // The item's window is converted with the data file's ToOriginalTime, so the actual start and
    // end can differ from file to file. An empty trace has no first or last time and no maximum,
    // hence the checks. `position` counts the file's traces from 0.
    TraceCells(const SingleTrace& trace, const DataFile& dataFile, const TimeWindow& window, std::size_t position)
        : TransitionCells(trace.Transition()), windowStart(FormatNumber(dataFile.ToOriginalTime(window.start()))),
          windowEnd(FormatNumber(dataFile.ToOriginalTime(window.end()))),
          firstTime(trace.IsEmpty() ? notAvailable : FormatNumber(trace.StartTime())),
          lastTime(trace.IsEmpty() ? notAvailable : FormatNumber(trace.EndTime())),
          totalArea(FormatNumber(trace.TotalArea())),
          maxIntensity(trace.IsEmpty() ? notAvailable : FormatNumber(trace.TraceData().IntensityRange().max)),
          variant(std::to_string(position))
    {}

    std::string windowStart, windowEnd, firstTime, lastTime, totalArea, maxIntensity, variant;
};

/// One chromatogram, integrated for one item.
struct Row {
    // The members refer to objects that live in ForEachRow, partly for a single pass of its loop,
    // so a Row must not be kept after `write` returns.
    const DataFile& dataFile;
    const AreaInformations* record; ///< null if it has not been integrated
    const FileCells& file;
    const ItemCells& item;
    const TraceCells& trace;

    // Without a record the result is empty, which the callers print as "n.a.".
    std::optional<double> Value(double AreaInformations::*field) const
    {
        return record ? std::optional(record->*field) : std::nullopt;
    }
};

template <class Write>
void ForEachRow(const IntegrationTarget& item, const IntegrationTarget& channel, const CellsPerFile& files, Write write)
{
    // Formatted once here, since these cells are the same in all rows of this item and channel.
    const ItemCells itemCells(item, channel);
    for (const auto& dataFile : channel.DataFiles()) {
        const auto traces = channel.KelvorOf(dataFile);
        // Records belong to traces by index. With three traces and two records, the third row gets
        // a null record. The local variable also keeps the records alive while rows point at them.
        const auto records = item.AreasOf(channel, dataFile);
        for (std::size_t i = 0; i < traces.size(); ++i) {
            const TraceCells traceCells(*traces[i], *dataFile, *item.IntegrationTimeWindow(), i);
            // Each data file of the channel must be among the files described beforehand, as its
            // cells are looked up here.
            write(
                Row{*dataFile, i < records.size() ? &records[i] : nullptr, files.At(dataFile), itemCells, traceCells});
        }
    }
}

/// The title line, then what `appendRows` gives for each item. The items are written side by side.
template <class AppendRows>
std::string BuildTable(std::initializer_list<std::string_view> titles, const ItemList& items, AppendRows appendRows)
{
    // One piece per item, placed by index, keeps the rows in item order no matter which step
    // finishes first.
    std::vector<std::string> pieces(items.size());
    Platform::ParallelFor(items.size(), [&](std::size_t i) { appendRows(pieces[i], *items[i]); });

    std::string table;
    TsvBuilder::AppendRow(table, titles);
    // Adding up the lengths first lets the table be allocated once before the pieces are joined.
    std::size_t size = table.size();
    for (const std::string& piece : pieces)
        size += piece.size();
    table.reserve(size);
    for (const std::string& piece : pieces)
        table += piece;
    return table;
}

std::string_view DeisotopingCell(bool isDeisotoped)
{
    return isDeisotoped ? "Deisotoped" : "NotDeisotoped";
}

void AppendChannelRow(std::string& text, bool isDeisotoped, const Row& row)
{
    const auto& [dataFile, record, file, item, trace] = row;
    // Stays empty without a record, so that neither area nor fraction is computed from a null
    // pointer.
    const auto area = row.Value(&AreaInformations::Area);
    // In parts per million of the file's total area: 25 out of 5000000 gives 5.
    const std::string fraction =
        area && *area >= 0 ? FormatNumber(*area * 1000000 / dataFile.TotalArea()) : notAvailable;
    // clang-format off
    TsvBuilder::AppendRow(text, {
        DeisotopingCell(isDeisotoped), file.sampleName, file.fileName, item.name, item.putativeNames,
        item.polarity, item.ms2Type, item.q1, trace.q1, item.q3, trace.q3, item.ce, trace.ce,
        item.start, trace.windowStart, item.end, trace.windowEnd, trace.firstTime, trace.lastTime,
        UnlessNegative(area), file.totalArea, fraction,
        trace.totalArea, file.totalSignal, trace.maxIntensity, trace.variant});
    // clang-format on
}

// Unlike the channel table, this one reports baseline-corrected area and height, and has "n.a."
// throughout under Sample_TotalArea and Fraction(ppm).
void AppendTargetRow(std::string& text, bool isDeisotoped, const std::optional<std::string>& standard, const Row& row)
{
    const auto& [dataFile, record, file, item, trace] = row;
    // Needs both an internal standard and a record.
    const auto normalized = standard && record ? record->NormalizedBaselineCorrectedArea() : std::nullopt;
    // clang-format off
    TsvBuilder::AppendRow(text, {
        DeisotopingCell(isDeisotoped), file.sampleName, file.fileName, item.name, standard.value_or(notAvailable),
        item.putativeNames, item.polarity, item.ms2Type, item.q1, trace.q1, item.q3, trace.q3, item.ce, trace.ce,
        item.start, trace.windowStart, item.end, trace.windowEnd, trace.firstTime, trace.lastTime,
        UnlessNegative(row.Value(&AreaInformations::BaselineCorrectedArea)),
        UnlessNegative(row.Value(&AreaInformations::Height)), UnlessNegative(normalized), notAvailable, notAvailable,
        trace.totalArea, file.totalSignal, trace.maxIntensity, trace.variant});
    // clang-format on
}

} // namespace

std::string Analyzer2::ResultText() const
{
    // clang-format off
    const std::initializer_list<std::string_view> titles = {
        "IsDeisotoped", "SampleName", "FileName", "Target", "PutativeCompoundNames",
        "Polarity", "MS2Type", "Q1", "Q1(actual)", "Q3", "Q3(actual)", "CE", "CE(actual)",
        "Integration_StartTime", "Integration_StartTime(actual)", "Integration_EndTime", "Integration_EndTime(actual)",
        "Chromatogram_StartTime", "Chromatogram_EndTime", "Area", "Sample_TotalArea", "Fraction(ppm)",
        "Chromatogram_TotalArea", "Chromatograms_TotalArea", "Chromatogram_MaxIntensity", "Variant"};
    // clang-format on
    const CellsPerFile files = DescribeFiles(*_dataFiles);
    // Each channel is its own item here, so it is integrated over its own window.
    return BuildTable(
        titles, SortedByTransition(_channels->Items()), [&](std::string& text, const IntegrationTarget& channel) {
            ForEachRow(channel, channel, files, [&](const Row& row) { AppendChannelRow(text, _isDeisotoped, row); });
        });
}

std::string Analyzer2::ResultTargetText() const
{
    // clang-format off
    const std::initializer_list<std::string_view> titles = {
        "IsDeisotoped", "SampleName", "FileName", "Target", "InternalStandard", "PutativeCompoundNames",
        "Polarity", "MS2Type", "Q1", "Q1(actual)", "Q3", "Q3(actual)", "CE", "CE(actual)",
        "Integration_StartTime", "Integration_StartTime(actual)", "Integration_EndTime", "Integration_EndTime(actual)",
        "Chromatogram_StartTime", "Chromatogram_EndTime", "Area", "Height", "Normalized_Area", "Sample_TotalArea",
        "Fraction(ppm)", "Chromatogram_TotalArea", "Chromatograms_TotalArea", "Chromatogram_MaxIntensity", "Variant"};
    // clang-format on
    const CellsPerFile files = DescribeFiles(*_dataFiles);
    // The cells in AppendTargetRow must keep to the order of these titles.
    return BuildTable(titles, SortedByTransition(_targets->Items()),
                      [&](std::string& text, const IntegrationTarget& target) {
                          // Worked out once per target; left empty when there is no standard,
                          // which later prints as "n.a.".
                          std::optional<std::string> standard;
                          if (target.NormalizedByTarget())
                              standard = AsOneCell(target.NormalizedByTargetString());
                          // A target gets a row for each trace in each file of each related
                          // channel.
                          for (const auto& channel : target.RelatedTargets())
                              ForEachRow(target, *channel, files,
                                         [&](const Row& row) { AppendTargetRow(text, _isDeisotoped, standard, row); });
                      });
}

} // namespace Kelvor
