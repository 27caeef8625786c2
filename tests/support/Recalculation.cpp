/*
 * Recomputes areas, calibration lines and table cells from the traces and compares them with the
 * analyzer's records or a table's text. The Recalculation constructor indexes the traces by file
 * and transition; TransitionsOf picks the transitions an item covers, Integrals integrates their
 * traces, and Results pairs each integral with the area of the item's standard. The record,
 * calibration and table checks build on Results. A mismatch is thrown as a Difference, which ends
 * the check, and FirstDifference hands its text to the public functions.
 */
#include "tests/support/Recalculation.h"

#include "platform/core/Culture.h"
#include "tests/support/Table.h"

#include <cmath>
#include <set>

namespace Testing {
namespace {

using namespace Kelvor;
using Platform::FormatNumber;

// A type of its own, so that FirstDifference catches mismatches only; the plain std::runtime_error
// that ParseTable throws for a malformed table passes through to the caller.
struct Difference : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const std::string& problem)
{
    if (!condition)
        throw Difference(problem);
}

// Equality is tested before the distance because two equal infinities have NaN as their
// difference, which no tolerance admits. Two NaN values agree as well, although they do not
// compare equal.
void RequireEqual(double actual, double expected, const std::string& what, double tolerance = 0)
{
    const bool agree =
        actual == expected || std::abs(actual - expected) <= tolerance || (std::isnan(actual) && std::isnan(expected));
    if (!agree)
        throw Difference(what + " is " + FormatNumber(actual) + " instead of " + FormatNumber(expected));
}

template <class Check>
std::string FirstDifference(Check check)
{
    try {
        check();
        return "";
    } catch (const Difference& difference) {
        return difference.what();
    }
}

// An item has one window for all files, while a trace is integrated in the time of its own file;
// the file's anchor points translate between the two.
double ToOwnTime(double time, const DataFile& dataFile)
{
    return Utility::Points::Lerp_Inv(time, dataFile.RetentionTimeAnchorPoints(), true);
}

// A missing or negative value becomes "n.a.", and so does NaN, for which the comparison is false.
// Zero is printed as a number.
std::string Cell(std::optional<double> value)
{
    return value && *value >= 0 ? FormatNumber(*value) : "n.a.";
}

std::string OnOneLine(std::string name)
{
    // Dropping the \r of each pair leaves one \n, so a Windows line end turns into one space
    // rather than two: "A\r\nB\tC" becomes "A B C".
    for (std::size_t at; (at = name.find("\r\n")) != std::string::npos;)
        name.erase(at, 1);
    std::ranges::replace_if(
        name, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return name;
}

ItemList ByTransition(ItemList items)
{
    std::ranges::stable_sort(
        items, [](const auto& a, const auto& b) { return a->Transition().CompareTo(b->Transition()) < 0; });
    return items;
}

// What one trace yields for an item. A standardArea of 0 stands for an item without a standard as
// well as for a standard without an integral in the file.
struct Result {
    PeakIntegral integral;
    double standardArea = 0;

    // The item's own area is tested first, so an area of 0 gives 0 even if the standard has none
    // either; only a nonzero area over a zero standard has no ratio. 300 above the baseline
    // against a standard of 1200 gives 0.25.
    std::optional<double> Normalized() const
    {
        if (integral.area == 0)
            return 0;
        return standardArea == 0 ? std::nullopt : std::optional(integral.areaAboveBaseline / standardArea);
    }
};

// Holds references to the analyzer and its file list, so both must outlive it. The index is built
// once, in the constructor, and misses traces added later.
class Recalculation {
public:
    explicit Recalculation(const Analyzer2& analyzer) : _analyzer(analyzer), _dataFiles(*analyzer.DataFiles())
    {
        for (const auto& dataFile : _dataFiles) {
            for (const auto& trace : dataFile->Kelvor()) {
                _transitions.Add(trace->Transition());
                // A file may hold several traces of one transition; all are kept in file order,
                // and their positions become the variants.
                _traces[dataFile.get()][trace->Transition()].push_back(trace.get());
            }
        }
    }

    void CheckRecords() const
    {
        const ItemList& channels = _analyzer.Channels()->Items();
        RequireEqual(channels.size(), _transitions.size(), "The number of channels");
        for (std::size_t i = 0; i < channels.size(); ++i) {
            Require(channels[i]->Transition() == _transitions.Items()[i],
                    channels[i]->CompoundName() + " is out of place");
            CheckAreas(*channels[i]);
        }
        for (const auto& target : *_analyzer.Targets()) {
            const auto standard = target->NormalizedByTarget();
            // A count of exactly 1 rejects a standard that has left the list as well as one that
            // is listed twice.
            Require(!standard || std::ranges::count(*_analyzer.Targets(), standard) == 1,
                    "The standard of " + target->CompoundName() + " is not among the targets");
            CheckAreas(*target);
            CheckCalibration(*target);
        }
    }

    void CheckChannelTable(std::string_view table) const
    {
        // A file's total spans all channels and variants, so it must be complete before the first
        // row is checked. A negative area lowers it, although its own cells read "n.a.".
        std::map<const DataFile*, double> totals;
        for (const auto& dataFile : _dataFiles) {
            for (const auto& channel : *_analyzer.Channels()) {
                double sum = 0;
                for (const Result& result : Results(*channel, channel->Transition(), *dataFile))
                    sum += result.integral.area;
                totals[dataFile.get()] += sum;
            }
        }
        CheckTable(table, _analyzer.Channels()->Items(),
                   [&](const auto&, const DataFile& dataFile, const Result& result) {
                       // An area of 250 in a file total of 1000 gives 250 * 1e6 / 1000 = 250000
                       // ppm.
                       const double area = result.integral.area, total = totals.at(&dataFile);
                       return TableRow{{"Area", Cell(area)},
                                       {"Sample_TotalArea", FormatNumber(total)},
                                       {"Fraction(ppm)", area >= 0 ? FormatNumber(area * 1e6 / total) : "n.a."}};
                   });
    }

    void CheckTargetTable(std::string_view table) const
    {
        CheckTable(table, _analyzer.Targets()->Items(),
                   [](const IntegrationTarget& target, const auto&, const Result& result) {
                       // The area here is the one above the baseline, unlike in the channel table.
                       // Normalized_Area is "n.a." without a standard, and also when a nonzero
                       // area meets a standard of 0.
                       const auto standard = target.NormalizedByTarget();
                       return TableRow{{"Area", Cell(result.integral.areaAboveBaseline)},
                                       {"Height", Cell(result.integral.height)},
                                       {"InternalStandard", standard ? OnOneLine(standard->CompoundName()) : "n.a."},
                                       {"Normalized_Area", standard ? Cell(result.Normalized()) : "n.a."}};
                   });
    }

private:
    /// Those that the item is integrated over, in the order in which they appear in the files.
    std::vector<Transition> TransitionsOf(const IntegrationTarget& item) const
    {
        std::vector<Transition> matching;
        for (const Transition& transition : _transitions) {
            if (transition.IsSimilarTo(item.Transition(), item.Tolerance(), true))
                matching.push_back(transition);
        }
        return matching;
    }

    std::vector<PeakIntegral> Integrals(const IntegrationTarget& item, const Transition& transition,
                                        const DataFile& dataFile) const
    {
        const TimeWindow& window = *item.IntegrationTimeWindow();
        std::vector<PeakIntegral> integrals;
        // operator[] adds an empty entry for a transition that the file lacks, so the result is
        // then empty; this insertion is why _traces is mutable.
        for (const SingleTrace* trace : _traces[&dataFile][transition])
            integrals.push_back(
                trace->TraceData().Integrate(ToOwnTime(window.start(), dataFile), ToOwnTime(window.end(), dataFile)));
        return integrals;
    }

    // Each integral of the item gets the same standard area, that of the first trace of the
    // standard's first matching transition in the same file. If the standard matches no
    // transition, or the file has no such trace, the area is 0.
    std::vector<Result> Results(const IntegrationTarget& item, const Transition& transition,
                                const DataFile& dataFile) const
    {
        double standardArea = 0;
        if (const auto standard = item.NormalizedByTarget()) {
            const auto transitions = TransitionsOf(*standard);
            const auto integrals =
                transitions.empty() ? std::vector<PeakIntegral>() : Integrals(*standard, transitions[0], dataFile);
            standardArea = integrals.empty() ? 0 : integrals[0].area;
        }
        std::vector<Result> results;
        for (const PeakIntegral& integral : Integrals(item, transition, dataFile))
            results.push_back({integral, standardArea});
        return results;
    }

    void CheckAreas(const IntegrationTarget& item) const
    {
        const auto transitions = TransitionsOf(item);
        // The iterator below steps through the transitions in parallel with the item's channels,
        // so equal counts keep it from running past the end.
        RequireEqual(item.AreasOfRegionOfInterests().size(), transitions.size(),
                     "The number of channels of " + item.CompoundName());
        auto transition = transitions.begin();
        for (const auto& [channel, perFile] : item.AreasOfRegionOfInterests()) {
            const std::string where = item.CompoundName() + " on " + transition->TransitionString();
            Require(channel->Transition() == *transition, where + " is out of place");
            RequireEqual(perFile.size(), _dataFiles.size(), "The number of files of " + where);
            for (const auto& dataFile : _dataFiles)
                CheckAreas(item.AreasOf(*channel, dataFile), Results(item, *transition, *dataFile),
                           where + " in " + dataFile->SampleName());
            ++transition;
        }
    }

    // Records and results are matched by position, so the records must follow the order of the
    // traces in the file. No tolerance is given: each stored number must be reproduced exactly.
    static void CheckAreas(std::span<const AreaInformations> records, const std::vector<Result>& results,
                           const std::string& where)
    {
        RequireEqual(records.size(), results.size(), "The number of records of " + where);
        for (std::size_t i = 0; i < records.size(); ++i) {
            RequireEqual(records[i].Area, results[i].integral.area, "The area of " + where);
            RequireEqual(records[i].Height, results[i].integral.height, "The height of " + where);
            RequireEqual(records[i].BaselineCorrectedArea, results[i].integral.areaAboveBaseline,
                         "The corrected area of " + where);
            RequireEqual(records[i].InternalStandardArea, results[i].standardArea, "The standard's area of " + where);
        }
    }

    // Gives at most one point for each file, in file order, taken from the target's first
    // transition and the first trace of it.
    std::vector<CalibrationCurve::Point> CalibrationPoints(const IntegrationTarget& target) const
    {
        std::vector<CalibrationCurve::Point> points;
        const auto transitions = TransitionsOf(target);
        for (const auto& dataFile : _dataFiles) {
            // Only standards with a level count; a level of 0 would make the weight 1 / level
            // infinite.
            if (transitions.empty() || dataFile->DataFileType() != DataFileType::Standard || dataFile->Level() == 0)
                continue;
            const auto results = Results(target, transitions[0], *dataFile);
            if (results.empty())
                continue;
            // A missing ratio is turned into 0, which the test below drops together with true
            // zeros.
            const double area = target.NormalizedByTarget() ? results[0].Normalized().value_or(0)
                                                            : results[0].integral.areaAboveBaseline;
            if (area != 0)
                points.emplace_back(dataFile->Level(), area);
        }
        return points;
    }

    /// The line through the weighted centroid, with weights 1 / level.
    void CheckCalibration(const IntegrationTarget& target) const
    {
        const CalibrationCurve& curve = target.CalibrationCurve();
        const std::string ofCurve = " of the curve of " + target.CompoundName();
        const auto points = CalibrationPoints(target);
        Require(curve.Points() == points, "The points" + ofCurve + " are stale");

        std::set<double> levels;
        long double weight = 0, meanLevel = 0, meanArea = 0, largestArea = 0;
        // The weight 1 / level times the level is 1, hence the plain increment of meanLevel. The
        // points (1, 10) and (2, 20) give a weight of 1.5 and, after the divisions below, a mean
        // level of 2 / 1.5 = 1.333 and a mean area of 20 / 1.5 = 13.333.
        for (const auto& [level, area] : points) {
            levels.insert(level);
            weight += 1.0L / level;
            meanLevel += 1;
            meanArea += static_cast<long double>(area) / level;
            largestArea = std::max<long double>(largestArea, std::abs(area));
        }
        // A single distinct level makes the variance 0, and no points make the weight 0, so no
        // line can be fitted and the curve must not keep an earlier one.
        if (levels.size() < 2) {
            Require(!curve.AreaToConc() && !curve.ConcToArea() && curve.slope() == 0 && curve.intercept() == 0,
                    "The line" + ofCurve + " is stale");
            return;
        }
        meanLevel /= weight;
        meanArea /= weight;
        // For the two points above, the covariance is 3.333 and the variance 0.333, so the slope
        // is 10 and the value at level 1 is 13.333 + 10 * (1 - 1.333) = 10.
        long double covariance = 0, variance = 0;
        for (const auto& [level, area] : points) {
            covariance += (level - meanLevel) * (area - meanArea) / level;
            variance += (level - meanLevel) * (level - meanLevel) / level;
        }
        Require(curve.ConcToArea() != nullptr, "The line" + ofCurve + " is missing");
        // The allowance for rounding scales with the data: a largest area of 2,000,000 permits a
        // deviation of 0.2.
        for (const double level : levels) {
            RequireEqual(curve.ConcToArea()(level), meanArea + covariance / variance * (level - meanLevel),
                         "A value" + ofCurve, 1e-7 * largestArea);
        }
    }

    // Rows are expected by item, then transition, file and variant. Each is compared at its
    // running position, so a row out of order shows up as a wrong cell.
    template <class NumbersOf>
    void CheckTable(std::string_view table, const ItemList& items, NumbersOf numbersOf) const
    {
        const auto rows = ParseTable(table);
        std::size_t count = 0;
        for (const auto& item : ByTransition(items)) {
            for (const Transition& transition : TransitionsOf(*item)) {
                for (const auto& dataFile : _dataFiles) {
                    int variant = 0;
                    for (const Result& result : Results(*item, transition, *dataFile)) {
                        TableRow expected = numbersOf(*item, *dataFile, result);
                        expected.merge(Heading(*item, transition, *dataFile, variant++));
                        CheckRow(rows, count++, expected);
                    }
                }
            }
        }
        // Missing rows have already failed in CheckRow, so this finds surplus ones.
        RequireEqual(rows.size(), count, "The number of rows");
    }

    static TableRow Heading(const IntegrationTarget& item, const Transition& transition, const DataFile& dataFile,
                            int variant)
    {
        const TimeWindow& window = *item.IntegrationTimeWindow();
        return {{"Target", OnOneLine(item.CompoundName())},
                {"SampleName", OnOneLine(dataFile.SampleName())},
                {"Q1(actual)", FormatNumber(transition.Q1())},
                {"Integration_StartTime(actual)", FormatNumber(ToOwnTime(window.start(), dataFile))},
                {"Integration_EndTime(actual)", FormatNumber(ToOwnTime(window.end(), dataFile))},
                {"Variant", std::to_string(variant)}};
    }

    // Only the expected titles are compared, so the table may have further columns. A title that
    // the table lacks makes at() throw std::out_of_range, which FirstDifference does not catch.
    static void CheckRow(const std::vector<TableRow>& rows, std::size_t index, const TableRow& expected)
    {
        const std::string where = "Row " + std::to_string(index + 1) + " (" + expected.at("Target") + ")";
        Require(index < rows.size(), where + " is missing");
        for (const auto& [title, cell] : expected) {
            if (const std::string& actual = rows[index].at(title); actual != cell)
                throw Difference(where + " has " + actual + " instead of " + cell + " under " + title);
        }
    }

    const Analyzer2& _analyzer;
    const DataFileList& _dataFiles;
    Platform::OrderedSet<Transition> _transitions;
    mutable std::map<const DataFile*, std::unordered_map<Transition, std::vector<const SingleTrace*>>> _traces;
};

} // namespace

std::string Discrepancy(const Analyzer2& analyzer)
{
    return FirstDifference([&] {
        const Recalculation recalculation(analyzer);
        recalculation.CheckRecords();
        // Comes after the record checks, which judge the records as the analysis left them, and
        // before the tables are built.
        for (const auto& dataFile : *analyzer.DataFiles())
            dataFile->CalculateTotalArea();
        recalculation.CheckChannelTable(analyzer.ResultText());
        recalculation.CheckTargetTable(analyzer.ResultTargetText());
    });
}

std::string ChannelTableDiscrepancy(const Analyzer2& analyzer, std::string_view table)
{
    return FirstDifference([&] { Recalculation(analyzer).CheckChannelTable(table); });
}

std::string TargetTableDiscrepancy(const Analyzer2& analyzer, std::string_view table)
{
    return FirstDifference([&] { Recalculation(analyzer).CheckTargetTable(table); });
}

} // namespace Testing
