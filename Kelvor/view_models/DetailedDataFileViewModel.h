/*
 * Pairs a data file with a selection flag that a table can watch. The file is fixed at
 * construction; only the flag changes.
 */
#pragma once

#include "KelvorLibraryUWP/model/DataFile.h"
#include "platform/ui/DependencyObject.h"

#include <utility>

namespace Kelvor::ViewModels {

/// One row of the data-file table.
class DetailedDataFileViewModel : public Platform::DependencyObject {
public:
    explicit DetailedDataFileViewModel(std::shared_ptr<Kelvor::DataFile> dataFile) : _dataFile(std::move(dataFile)) {}

    const std::shared_ptr<Kelvor::DataFile>& DataFile() const { return _dataFile; }

    bool IsSelected() const { return _isSelected; }
    void set_IsSelected(bool value)
    {
        // Raises only on a real change, because the list's selection handler sets the flag on
        // every row each time.
        if (std::exchange(_isSelected, value) != value)
            PropertyChanged.Raise("IsSelected");
    }

    Platform::PropertyChangedEvent PropertyChanged; ///< "IsSelected"

private:
    std::shared_ptr<Kelvor::DataFile> _dataFile;
    bool _isSelected = false;
};

} // namespace Kelvor::ViewModels
