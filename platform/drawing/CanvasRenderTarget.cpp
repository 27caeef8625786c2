/*
 * Owns a picture in memory, lets a drawing session paint on it, and encodes it as BMP on a pool
 * thread. Both ways of encoding hand a copy of the QImage to the task, so the target may change or
 * go away meanwhile.
 */
#include "platform/drawing/CanvasRenderTarget.h"

#include "platform/core/MemoryStream.h"
#include "platform/core/Task.h"

#include <QBuffer>
#include <QImage>

#include <cmath>

namespace Platform {
namespace {

int ToPixels(float dips, float dpi)
{
    const double pixels = std::round(double(dips) * dpi / DefaultDpi);
    // Negated so that NaN fails as well, and checked before the cast to int. 100 DIPs at 144 dpi
    // give 150 pixels; 0 DIPs pass and become 1.
    if (!(dips >= 0 && dpi > 0 && pixels <= CanvasRenderTarget::MaximumSizeInPixels))
        throw ArgumentError("A picture of this size cannot be made.");
    return std::max(1, static_cast<int>(pixels));
}

void WriteBmp(const QImage& image, Stream& stream)
{
    QBuffer file;
    if (!image.save(&file, "BMP"))
        throw IOError("The picture could not be encoded.");
    stream.Write({file.data().constData(), static_cast<std::size_t>(file.data().size())});
}

} // namespace

CanvasRenderTarget::CanvasRenderTarget(const ICanvasResourceCreator& creator, float width, float height)
    : CanvasRenderTarget(width, height, creator.Dpi())
{}

CanvasRenderTarget::CanvasRenderTarget(float width, float height, float dpi)
    : _size{width, height}, _dpi(dpi),
      _image(std::make_unique<QImage>(ToPixels(width, dpi), ToPixels(height, dpi), QImage::Format_ARGB32_Premultiplied))
{
    if (_image->isNull())
        throw Error("There is not enough memory for the picture.");
    // A new QImage has undefined pixels until it is filled.
    _image->fill(Qt::transparent);
    // So that the picture keeps its size on paper in the program that it is pasted into.
    constexpr double MetresPerInch = 0.0254;
    _image->setDotsPerMeterX(qRound(dpi / MetresPerInch));
    _image->setDotsPerMeterY(qRound(dpi / MetresPerInch));
}

CanvasRenderTarget::CanvasRenderTarget(CanvasRenderTarget&&) noexcept = default;
CanvasRenderTarget& CanvasRenderTarget::operator=(CanvasRenderTarget&&) noexcept = default;
CanvasRenderTarget::~CanvasRenderTarget() = default;

CanvasDrawingSession CanvasRenderTarget::CreateDrawingSession()
{
    return CanvasDrawingSession(*_image, _dpi);
}

Task<> CanvasRenderTarget::SaveAsync(std::shared_ptr<Stream> stream) const
{
    // The copy shares its pixels until one side is written to, so it is cheap and keeps the
    // present picture.
    return Run([image = *_image, stream = std::move(stream)] { WriteBmp(image, *stream); });
}

Task<std::shared_ptr<MemoryStream>> CanvasRenderTarget::EncodeAsync() const
{
    return Run([image = *_image] {
        auto stream = std::make_shared<MemoryStream>();
        WriteBmp(image, *stream);
        // Writing left the position at the end; a reader starts from the beginning.
        stream->set_Position(0);
        return stream;
    });
}

} // namespace Platform
