#pragma once

#include "platform/core/Errors.h"

#include <optional>
#include <string>

namespace Platform {

struct ClipboardError : Error {
    using Error::Error;
};

enum class DataPackageOperation { None, Copy };

/// What goes on the clipboard.
class DataPackage {
public:
    DataPackageOperation RequestedOperation() const { return _operation; }
    void set_RequestedOperation(DataPackageOperation operation) { _operation = operation; }

    void SetText(std::string text) { _text = std::move(text); }
    /// The bytes of a BMP file. Other programs get them as "image/bmp", or as an image in a format of their choice.
    void SetBitmap(std::string bmpFile) { _bitmap = std::move(bmpFile); }

private:
    friend struct Clipboard;

    DataPackageOperation _operation = DataPackageOperation::None;
    std::optional<std::string> _text, _bitmap;
};

struct Clipboard {
    /// A `ClipboardError` if the bitmap is no picture or the system refuses the package.
    static void SetContent(const DataPackage& package);
};

} // namespace Platform
