/*
 * Translates a package into Qt's clipboard data, offering a bitmap both as its original bytes and
 * as a decoded image. The picture is decoded before the clipboard is touched, so a bad one leaves
 * the previous contents in place.
 */
#include "platform/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

namespace Platform {

void Clipboard::SetContent(const DataPackage& package)
{
    auto data = std::make_unique<QMimeData>();
    if (package._text)
        data->setText(QString::fromStdString(*package._text));
    if (package._bitmap) {
        const QByteArray bytes = QByteArray::fromStdString(*package._bitmap);
        // Qt's limit guards against foreign files; the picture of a large study is our own, and exceeds it.
        QImageReader::setAllocationLimit(0);
        const QImage image = QImage::fromData(bytes, "BMP");
        if (image.isNull())
            throw ClipboardError("The picture could not be placed on the clipboard.");
        data->setData("image/bmp", bytes);
        data->setImageData(image);
    }

    QClipboard& clipboard = *QGuiApplication::clipboard();
    // The clipboard takes ownership in the next call. This pointer is only compared afterwards,
    // never followed, to see whether the clipboard now holds our data.
    const QMimeData* offered = data.get();
    clipboard.setMimeData(data.release());
    if (clipboard.mimeData() != offered)
        throw ClipboardError("The system did not accept the data for the clipboard.");
}

} // namespace Platform
