/*
 * Turns a text file of compounds into targets. `ReadHeader` must run first, as it consumes the
 * title line and yields the column positions by which `ReadTarget` then reads one row after
 * another.
 */
#include "KelvorLibraryUWP/io/TargetImporter.h"

#include "platform/core/StorageFile.h"

namespace Kelvor::TextFileHandler {

std::optional<std::vector<std::shared_ptr<Target>>> TargetImporter::ImportTargets(const std::string& filename)
{
    const Platform::StorageFile file(filename);
    if (!file.Exists())
        return std::nullopt;
    Platform::TextReader reader(*file.OpenForRead());
    const auto header = ReadHeader(reader);
    if (!header)
        return std::nullopt;

    std::vector<std::shared_ptr<Target>> targets;
    while (!reader.EndOfStream()) {
        // Null means only that this line gives no target, so a blank line in the middle does not
        // end the list. A `FormatError` does end the import, and the targets read so far are lost.
        if (auto target = ReadTarget(reader, *header))
            targets.push_back(std::move(target));
    }
    return targets;
}

std::optional<Text::ColumnPositions> TargetImporter::ReadHeader(Platform::TextReader& reader)
{
    return Text::ReadColumnTitles(reader, Text::compoundTitles);
}

std::shared_ptr<Target> TargetImporter::ReadTarget(Platform::TextReader& reader, const Text::ColumnPositions& header)
{
    const auto row = Text::TargetRow::Read(reader, header);
    if (!row)
        return nullptr;

    const Transition transition{row->Number("Q1"), row->Number("Q3"), row->OptionalNumber("CE").value_or(0),
                                row->Polarity()};
    const double start = row->Number("IntegrationStartTime");
    const double end = row->Number("IntegrationEndTime");
    const auto target = std::make_shared<Target>(std::string(row->Cell("Name")), transition, start, end);
    target->set_Formula(row->FormulaText("Formula"));
    target->set_MS2Formula(row->FormulaText("MS2Formula"));
    target->set_MS2FormulaType(row->MS2FormulaType());
    // The masses are judged last, so even a row that is dropped for a Q1 of 0 must have readable
    // cells.
    return transition.Q1() > 0 && transition.Q3() > 0 ? target : nullptr;
}

} // namespace Kelvor::TextFileHandler
