#pragma once

#include "platform/core/StorageFile.h"

#include <QTemporaryDir>

namespace Testing {

/// An empty folder that goes, with all in it, at the end of the test.
class TemporaryFolder {
public:
    std::string Path() const { return _folder.path().toStdString(); }

    Platform::StorageFile File(const std::string& name) const { return Platform::StorageFile(Path() + "/" + name); }

    Platform::StorageFile Write(const std::string& name, std::string_view bytes) const
    {
        File(name).ReplaceContents(bytes);
        return File(name);
    }

private:
    QTemporaryDir _folder;
};

} // namespace Testing
