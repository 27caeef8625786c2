#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/core/StorageFile.h"
#include "platform/core/TaskFwd.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Kelvor::Shimadzu {
class MrmSchedule;
}

namespace ShimadzuDataConverter {

/// Turns the instrument's text export (Shift_JIS, numbers with a decimal point) into a data file.
/// A handler fills one data file: a second conversion adds its chromatograms to the first's and replaces the names.
class ShimadzuTextDataHandler {
public:
    using Lines = std::span<const std::string_view>;
    using MrmSchedule = Kelvor::Shimadzu::MrmSchedule;

    struct Options {
        bool createCompactTrace = false;          ///< drop the inner points of flat stretches
        bool combineIdenticalTransitions = false; ///< blend the chromatograms of one transition into one
        bool doNotIncludeByQ1 = false;            ///< leave out those whose Q1 has more than one decimal
        const MrmSchedule* mrmSchedule = nullptr; ///< gives the collision energies, which the export lacks
    };

    /// `CreateDataFromBytes` on a pool thread, with the file's name as the sample's. Until the task has finished,
    /// nobody may change the schedule, use the data file or start another conversion with this handler.
    Platform::Task<std::shared_ptr<Kelvor::DataFile>>
    CreateDataFromTextFileAsync(std::optional<Platform::StorageFile> storageFile, bool createCompactTrace,
                                bool combineIdenticalTransitions, bool doNotIncludeByQ1,
                                std::shared_ptr<const MrmSchedule> mrmSchedule);

    /// The data file, its chromatograms sorted; null if the export names no data file or holds no chromatogram.
    /// A block that is broken is a `FormatError`, which names the line.
    std::shared_ptr<Kelvor::DataFile> CreateDataFromBytes(std::string_view bytes, const std::string& sampleName,
                                                          const Options& options);

    // The steps. Each looks from line `index` on for what it reads, and leaves `index` behind the last line it saw.

    static bool CheckDataFileHeader(Lines, std::size_t&) { return true; }

    /// The path of the instrument's own data file.
    static std::optional<std::string> GetDataFileNameFromTextStream(Lines lines, std::size_t& index);

    /// Q3 is cut off behind its first decimal.
    static std::optional<Kelvor::Transition> GetTransitionFromTextStream(Lines lines, std::size_t& index,
                                                                         const MrmSchedule* mrmSchedule);

    /// The number of points; 0 if no line gives one.
    static int GetDataPointsFromTextStream(Lines lines, std::size_t& index);

    /// Nothing unless `datapoints` is positive.
    static std::optional<Kelvor::TraceData> GetTraceDataFromTextStream(Lines lines, std::size_t& index, int datapoints);

private:
    std::shared_ptr<Kelvor::DataFile> _dataFile = std::make_shared<Kelvor::DataFile>();
};

} // namespace ShimadzuDataConverter
