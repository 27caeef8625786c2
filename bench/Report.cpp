/*
 * Turns the medians of all rounds into a table of ratios. Commands are related to the floor,
 * responses to a plain repaint, and memory to the size of the files, so that the bars depend less
 * on the machine than plain times would. Each part first adds its yardstick as a row without a
 * bar, then the rows measured against it. A figure that was not measured ends the report with the
 * error that Median throws.
 */
#include "bench/Report.h"

#include "platform/core/Culture.h"
#include "platform/core/Text.h"

namespace Kelvor::Bench {
namespace {

using namespace Figure;

/// A command, and the multiple of the floor that it may take.
struct Command {
    const char* figure;
    std::string work;
    double bar;
};

// With a floor of 2 seconds, opening all files may take 4 seconds and loading the library 0.4.
const Command Commands[] = {{Open, "open all files", 2},
                            {LoadTargets, "load the targets", 0.5},
                            {LoadLibrary, "load the library", 0.2},
                            {Deisotope, "switch deisotoping on", 3},
                            {Anchor, "add an anchor", 2},
                            {ChannelTable, "copy the channel results", 1.5},
                            {TargetTable, "copy the target results", 1.5}};

// Leaves a fifth above proportional growth: from 1 second to 2.3 passes, while quadratic growth,
// to 4 seconds, does not.
constexpr double BarForTwiceTheWork = 2.4;

std::string Milliseconds(double seconds)
{
    // Short times keep a decimal: 0.0456 seconds become 45.6 ms, but 0.25 seconds 250 ms.
    return Platform::Culture::Invariant().FormatFixed(seconds * 1000, seconds < 0.1 ? 1 : 0) + " ms";
}

std::string Megabytes(double bytes)
{
    // Counts in millions of bytes, not in units of 1024 × 1024.
    return Platform::Culture::Invariant().FormatFixed(bytes / 1e6, 0) + " MB";
}

class Table {
public:
    // Five columns, so every row needs five cells, if need be empty ones.
    Table() : _text("| work | median | ratio | bar | met |\n|---|--:|---|---|---|\n") {}

    /// A figure that others are compared with.
    void AddYardstick(const std::string& work, const std::string& median) { AddRow({work, median, "", "", ""}); }

    void Add(const std::string& work, const std::string& median, double ratio, const std::string& unit, double bar)
    {
        const Platform::Culture& culture = Platform::Culture::Invariant();
        // The bar is held against the exact ratio, not the rounded one shown: 2.004 appears as
        // 2.00 and still misses a bar of 2.
        AddRow({work, median, culture.FormatFixed(ratio, 2) + " " + unit, "≤ " + culture.Format(bar),
                ratio <= bar ? "yes" : "**no**"});
    }

    void AddTime(const std::string& work, double seconds, double yardstick, const std::string& unit, double bar)
    {
        // Both times are in seconds, so the ratio has no unit of its own; the unit passed in names
        // the yardstick.
        Add(work, Milliseconds(seconds), seconds / yardstick, unit, bar);
    }

    const std::string& Text() const { return _text; }

private:
    void AddRow(const std::vector<std::string>& cells) { _text += "| " + Platform::Join(cells, " | ") + " |\n"; }

    std::string _text;
};

void AddCommands(Table& table, const Results& results)
{
    // Only the reference has a floor; the larger studies are compared with the reference's time
    // for the same command instead.
    const double floor = results.reference.Median(Floor);
    table.AddYardstick("**F**: read the files into fresh memory and take their MD5", Milliseconds(floor));
    for (const auto& [figure, work, bar] : Commands) {
        const double seconds = results.reference.Median(figure);
        table.AddTime(work, seconds, floor, "F", bar);
        table.AddTime("… with twice the files", results.twiceTheFiles.Median(figure), seconds, "× as long",
                      BarForTwiceTheWork);
        table.AddTime("… with twice the transitions and targets", results.twiceTheTransitions.Median(figure), seconds,
                      "× as long", BarForTwiceTheWork);
    }
}

void AddResponses(Table& table, const Results& results)
{
    // With a repaint of 10 ms, a step of the drag may take 30 ms and choosing a channel 100 ms.
    const double repaint = results.reference.Median(Repaint);
    table.AddYardstick("**R**: a plain repaint of the window, 1920 × 1080", Milliseconds(repaint));
    table.AddTime("one step of a drag", results.reference.Median(DragStep), repaint, "R", 3);
    table.AddTime("one keystroke in the channel filter", results.reference.Median(Keystroke), repaint, "R", 3);
    table.AddTime("choose another channel", results.reference.Median(ChooseChannel), repaint, "R", 10);

    // Has its own yardstick, since a repaint at double scale fills four times the pixels.
    const double scaledRepaint = results.doubleScale.Median(Repaint);
    table.AddYardstick("**R₂**: a plain repaint at 200 % scale", Milliseconds(scaledRepaint));
    table.AddTime("choose another channel at 200 % scale", results.doubleScale.Median(ChooseChannel), scaledRepaint,
                  "R₂", 10);
}

void AddMemory(Table& table, const Figures& figures)
{
    // PeakMemory is the name of the figure here. Including Meters.h would make it ambiguous with
    // the function of that name.
    const double files = figures.Median(FileBytes), peak = figures.Median(PeakMemory);
    const double left = figures.Median(HeapAfterClosing);
    table.AddYardstick("the files", Megabytes(files));
    table.Add("peak memory with files and targets loaded", Megabytes(peak), peak / files, "× the files", 1.7);
    // In percent, like its bar: 40 MB left of a peak of 1000 MB give 4.
    table.Add("heap in use after closing every file", Megabytes(left), 100 * left / peak, "% of that peak", 5);
}

} // namespace

std::string Report(const Results& results)
{
    Table table;
    AddCommands(table, results);
    AddResponses(table, results);
    AddMemory(table, results.reference);
    return table.Text();
}

} // namespace Kelvor::Bench
