#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/core/StorageFile.h"

/// Libraries and target definitions as the commands need them: a whole file or an error. Besides the errors of the file
/// itself, a missing column or a malformed row is a `FormatError`. The items read are not added to the analysis.
namespace Kelvor::ViewModels::TargetFiles {

ItemList ReadLibrary(const Platform::StorageFile& file, Analyzer2& analyzer);

/// The file holds windows on the time axis that was in force when it was written. They come back on the present one, as
/// far as the file has anchors for data files that are open.
ItemList ReadDefinitions(const Platform::StorageFile& file, Analyzer2& analyzer);

/// Writes the targets and the anchors; a failure leaves the old file whole.
void WriteDefinitions(const Platform::StorageFile& file, const Analyzer2& analyzer);

} // namespace Kelvor::ViewModels::TargetFiles
