#pragma once

#include "platform/core/Stream.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A file on disk, which need not exist yet. Operations fail with an `AccessError` where the system refuses access
/// and with an `IOError` otherwise; the message is the system's reason.
class StorageFile {
public:
    explicit StorageFile(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }

    /// The last part of the path, with its extension.
    std::string Name() const;

    /// False for a folder too.
    bool Exists() const;

    std::unique_ptr<Stream> OpenForRead() const;

    /// Writes the bytes beside the file and then puts them in its place: a failure leaves the old file whole.
    void ReplaceContents(std::string_view bytes) const;

private:
    std::string _path;
};

} // namespace Platform
