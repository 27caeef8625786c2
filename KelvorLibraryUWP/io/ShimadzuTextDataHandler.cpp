/*
 * Reads a text export by moving one `index` forward over its lines: first to the data file's path,
 * then for each block to the title with the m/z values, the number of points and the points
 * themselves. Each step starts where the one before stopped, so they must be called in this order.
 * The chromatograms gather in `_dataFile`, which copies of a handler share, and are sorted and, if
 * asked for, combined once all blocks are read.
 */
#include "KelvorLibraryUWP/io/ShimadzuTextDataHandler.h"

#include "KelvorLibraryUWP/io/MrmSchedule.h"
#include "platform/core/Culture.h"
#include "platform/core/Encoding.h"
#include "platform/core/Regex.h"
#include "platform/core/Task.h"
#include "platform/core/Text.h"

#include <cmath>

namespace ShimadzuDataConverter {
namespace {

using namespace Kelvor;
using Platform::Culture;
using Platform::Regex;
using Lines = ShimadzuTextDataHandler::Lines;

// Callers pass `index`, which already stands behind the line just read and is therefore the number
// of that line counted from 1.
Platform::FormatError ErrorInLine(std::size_t lineNumber, const std::string& problem)
{
    return Platform::FormatError("Line " + std::to_string(lineNumber) + ": " + problem);
}

/// A plain search, so that no regular expression has to look at the many lines of points.
std::optional<std::string_view> NextLineWith(std::string_view text, Lines lines, std::size_t& index)
{
    while (index < lines.size()) {
        const std::string_view line = lines[index++];
        if (line.find(text) != line.npos)
            return line;
    }
    return std::nullopt;
}

double ReadNumber(std::string_view text, std::size_t lineNumber)
{
    if (const auto number = Culture::Invariant().TryParse(text))
        return *number;
    throw ErrorInLine(lineNumber, "\"" + std::string(text) + "\" is not a number.");
}

/// What a line such as "m/z⇥1-2MS(E+)m/z 286.10>187.15" says.
struct BlockTitle {
    std::string q1;
    std::string q3;
    std::optional<int> event;
    Polarity polarity;
};

std::optional<BlockTitle> ReadBlockTitle(std::string_view line)
{
    static const Regex title(R"(m/z\t\d+-\d+MS....m/z.\d+\.\d+>\d+\.\d)");
    // Without an anchor at the end, the second group stops after one decimal: "286.10>187.15"
    // gives "286.10" and "187.1".
    static const Regex masses(R"((\d+\.\d+)>(\d+\.\d))");
    // The first match counts, so "1-2MS" gives event 2.
    static const Regex segmentAndEvent(R"(\d+-(\d+))");
    // Takes the second character in the brackets, the "+" of "(E+)".
    static const Regex ionization(R"(\([A-Z](.)\))");

    if (!title.Match(line))
        return std::nullopt;
    const auto mz = masses.Match(line);
    const auto event = segmentAndEvent.Match(line);
    const auto mode = ionization.Match(line);
    if (!mz || !event || !mode)
        return std::nullopt;
    const std::string& sign = mode->at(1);
    const Polarity polarity = sign == "+"   ? Polarity::Positive
                              : sign == "-" ? Polarity::Negative
                                            : Polarity::NotDefined;
    // An event number that cannot be parsed does not spoil the title; `CollisionEnergy` then
    // answers `NoCE`.
    return BlockTitle{mz->at(1), mz->at(2), Platform::TryParseInteger(event->at(1)), polarity};
}

double CollisionEnergy(const BlockTitle& title, const Shimadzu::MrmSchedule* schedule)
{
    // The masses are parsed from their text again, not taken from the doubles, because the
    // schedule compares them as `Decimal` with no tolerance.
    const auto q1 = Decimal::TryParse(title.q1, Culture::Invariant());
    const auto q3 = Decimal::TryParse(title.q3, Culture::Invariant());
    if (!schedule || !title.event || !q1 || !q3)
        return Transition::NoCE;
    return schedule->CollisionEnergyFromEvent(*title.event, *q1, *q3, title.polarity);
}

std::string WithoutFolders(const std::string& path)
{
    // With no separator, `find_last_of` gives `npos`, and adding 1 wraps to 0, so the whole name
    // is kept.
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string WithoutExtension(const std::string& name)
{
    // Only the last extension goes: "run.1.txt" becomes "run.1". Without a dot, `npos` as the
    // length keeps everything.
    return name.substr(0, name.rfind('.'));
}

bool HasSecondDecimal(double mz)
{
    // 286.25 becomes 2862.5, which differs from its floor 2862; 286.5 becomes 2865 and does not.
    return mz * 10 != std::floor(mz * 10);
}

/// From the back, which fixes the weights where three or more chromatograms share a time.
TraceList CombineNeighbours(TraceList sorted)
{
    // The list must not be empty, or `size() - 1` would wrap around; the caller has returned by
    // then if it is.
    for (std::size_t i = sorted.size() - 1; i > 0; --i) {
        if (sorted[i - 1]->Combine(*sorted[i]))
            sorted[i] = nullptr;
    }
    std::erase(sorted, nullptr);
    return sorted;
}

} // namespace

Platform::Task<std::shared_ptr<DataFile>> ShimadzuTextDataHandler::CreateDataFromTextFileAsync(
    std::optional<Platform::StorageFile> storageFile, bool createCompactTrace, bool combineIdenticalTransitions,
    bool doNotIncludeByQ1, std::shared_ptr<const MrmSchedule> mrmSchedule)
{
    // The copy shares the data file, and lets the task outlive this handler.
    return Platform::Run([=, handler = *this]() mutable {
        if (!storageFile)
            throw Platform::ArgumentError("filepath cannot be null", "FilePath");
        // The options carry a bare pointer to the schedule, which the captured `shared_ptr` keeps
        // alive during the conversion. Folders are removed before the extension, so that a dot in
        // a folder's name is not taken for the start of one.
        return handler.CreateDataFromBytes(
            storageFile->OpenForRead()->ReadToEnd(), WithoutExtension(WithoutFolders(storageFile->Path())),
            {createCompactTrace, combineIdenticalTransitions, doNotIncludeByQ1, mrmSchedule.get()});
    });
}

std::shared_ptr<DataFile> ShimadzuTextDataHandler::CreateDataFromBytes(std::string_view bytes,
                                                                       const std::string& sampleName,
                                                                       const Options& options)
{
    const std::string text = Platform::DecodeShiftJis(bytes);
    // These are views into `text`, which must outlive them.
    const std::vector<std::string_view> lines = Platform::SplitLines(text);
    std::size_t index = 0;

    _dataFile->set_SampleName(sampleName);
    const auto path = GetDataFileNameFromTextStream(lines, index);
    if (!path)
        return nullptr;
    _dataFile->set_FileName(WithoutFolders(*path));

    while (const auto transition = GetTransitionFromTextStream(lines, index, options.mrmSchedule)) {
        const int count = GetDataPointsFromTextStream(lines, index);
        const auto points = GetTraceDataFromTextStream(lines, index, count);
        // The filter on Q1 comes after the points have been read, so that `index` is past the
        // block even when it is left out.
        if (!points || (options.doNotIncludeByQ1 && HasSecondDecimal(transition->Q1())))
            continue;
        _dataFile->AddKelvor(
            std::make_shared<SingleTrace>(*transition, TraceData::Cleanup(*points, options.createCompactTrace)));
    }
    if (_dataFile->Kelvor().empty())
        return nullptr;

    // Sorting has to come first, because `CombineNeighbours` only tries adjacent chromatograms.
    _dataFile->SortKelvor();
    if (options.combineIdenticalTransitions)
        _dataFile->set_Kelvor(CombineNeighbours(_dataFile->Kelvor()));
    return _dataFile;
}

std::optional<std::string> ShimadzuTextDataHandler::GetDataFileNameFromTextStream(Lines lines, std::size_t& index)
{
    const std::string label = "Data File Name";
    const auto line = NextLineWith(label, lines, index);
    if (!line)
        return std::nullopt;
    std::string value(*line);
    // `at` is not moved on after an erase, so a label that follows directly is removed as well.
    // What remains of the line is taken as the path.
    for (std::size_t at = 0; (at = value.find(label + '\t', at)) != value.npos;)
        value.erase(at, label.size() + 1);
    return value;
}

std::optional<Transition> ShimadzuTextDataHandler::GetTransitionFromTextStream(Lines lines, std::size_t& index,
                                                                               const MrmSchedule* mrmSchedule)
{
    while (const auto line = NextLineWith("m/z\t", lines, index)) {
        // A line that contains the search text but is no complete block title is passed over.
        if (const auto title = ReadBlockTitle(*line)) {
            const double q1 = ReadNumber(title->q1, index);
            const double q3 = ReadNumber(title->q3, index);
            return Transition::WithOptionalCE(q1, q3, CollisionEnergy(*title, mrmSchedule), title->polarity);
        }
    }
    return std::nullopt;
}

int ShimadzuTextDataHandler::GetDataPointsFromTextStream(Lines lines, std::size_t& index)
{
    static const Regex pointCount(R"(# of Points\t(\d+))");
    while (const auto line = NextLineWith("# of Points\t", lines, index)) {
        if (const auto match = pointCount.Match(*line)) {
            if (const auto count = Platform::TryParseInteger(match->at(1)))
                return *count;
            // The pattern admits only digits, so what fails to parse is a number out of range.
            throw ErrorInLine(index, "The number of points is too large.");
        }
    }
    return 0;
}

std::optional<TraceData> ShimadzuTextDataHandler::GetTraceDataFromTextStream(Lines lines, std::size_t& index,
                                                                             int datapoints)
{
    // Returns before any search, so `index` stays where it was.
    if (datapoints <= 0)
        return std::nullopt;
    const std::size_t count = datapoints;
    // Kept for the error message, since the search below moves `index`, possibly to the end of the
    // text.
    const std::size_t lineOfCount = index;
    if (!NextLineWith("Intensity", lines, index) || count > lines.size() - index)
        throw ErrorInLine(lineOfCount, "The text ends before the " + std::to_string(count) + " points of this block.");

    std::vector<double> times(count);
    std::vector<double> intensities(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Cells after the second are ignored.
        const auto cells = Platform::Split(lines[index++], "\t");
        if (cells.size() < 2)
            throw ErrorInLine(index, "A point needs a time and an intensity.");
        times[i] = ReadNumber(cells[0], index);
        intensities[i] = ReadNumber(cells[1], index);
    }
    return TraceData(std::move(times), std::move(intensities));
}

} // namespace ShimadzuDataConverter
