#pragma once

#include "platform/core/Lifetime.h"
#include "platform/drawing/CanvasRenderTarget.h"
#include "platform/ui/Clipboard.h"

namespace Kelvor::ViewModels {

/// Encodes the picture on a pool thread and puts it on the clipboard, unless `owner` is gone by then.
/// The task holds true, or the error.
Platform::Task<bool> CopyPicture(const Platform::CanvasRenderTarget& picture, Platform::DataPackageOperation operation,
                                 const Platform::Lifetime& owner);

} // namespace Kelvor::ViewModels
