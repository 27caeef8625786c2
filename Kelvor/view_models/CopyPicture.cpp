/*
 * Starts encoding a picture and, once that is done, fills a clipboard package from the bytes.
 */
#include "Kelvor/view_models/CopyPicture.h"

#include "platform/core/MemoryStream.h"
#include "platform/core/Task.h"

namespace Kelvor::ViewModels {

using namespace Platform;

Task<bool> CopyPicture(const CanvasRenderTarget& picture, DataPackageOperation operation, const Lifetime& owner)
{
    return Then(picture.EncodeAsync(), owner, [operation](const Task<std::shared_ptr<MemoryStream>>& file) {
        DataPackage package;
        package.set_RequestedOperation(operation);
        package.SetBitmap(Result(file)->Bytes());
        // Comes after `Result`, which passes on an encoding error, so a failed copy leaves the
        // clipboard's content untouched.
        Clipboard::SetContent(package);
        return true;
    });
}

} // namespace Kelvor::ViewModels
