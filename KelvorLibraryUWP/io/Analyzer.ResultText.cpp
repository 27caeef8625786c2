/*
 * Builds a tab-separated table with one row per data file of each target that has trace data,
 * matching a target's files and areas by index.
 */
#include "KelvorLibraryUWP/analysis/Analyzer.h"

#include "KelvorLibraryUWP/io/TsvBuilder.h"
#include "platform/core/Culture.h"

namespace Kelvor {

std::string Analyzer::ResultText() const
{
    using Platform::FormatNumber;
    using Text::AsOneCell;

    // The titles stand in the order of the cells appended below and end in the same "\r\n" as the
    // rows.
    std::string text = "IsDeisotoped\tSample\tMetabolite\tQ1\tQ3\tCE\tArea\tTotalArea\tFraction(ppm)\r\n";
    for (const auto& target : _targets) {
        if (!target->HasTraceData())
            continue;
        const Transition& transition = target->Transition();
        for (std::size_t i = 0; i < target->DataFiles().size(); ++i) {
            const DataFile& sample = *target->DataFiles()[i];
            // A negative area counts as missing, so area and fraction both become "NA"; 50 out of
            // a total of 1000000 gives 50 ppm.
            const double area = target->Areas()[i];
            Text::TsvBuilder::AppendRow(
                text,
                {_isDeisotoped ? "Deisotoped" : "NotDeisotoped", AsOneCell(sample.SampleName()),
                 AsOneCell(target->CompoundName()), FormatNumber(transition.Q1()), FormatNumber(transition.Q3()),
                 transition.HasCE() ? FormatNumber(transition.CE()) : "n.a.", area < 0 ? "NA" : FormatNumber(area),
                 FormatNumber(sample.TotalArea()), area < 0 ? "NA" : FormatNumber(area * 1e6 / sample.TotalArea())},
                "\r\n");
        }
    }
    return text;
}

} // namespace Kelvor
