#pragma once

#include "platform/core/TaskFwd.h"
#include "platform/drawing/CanvasDrawingSession.h"
#include "platform/drawing/Coordinates.h"

class QImage;

namespace Platform {

class MemoryStream;
class Stream;

/// An off-screen picture, transparent at first.
class CanvasRenderTarget {
public:
    /// The most pixels that a side can have.
    static constexpr int MaximumSizeInPixels = 16384;

    /// `width` × `height` DIPs, at least one pixel each way. A size that is negative, not a number or above the
    /// maximum is an `ArgumentError`.
    CanvasRenderTarget(const ICanvasResourceCreator& creator, float width, float height);
    CanvasRenderTarget(float width, float height, float dpi);
    CanvasRenderTarget(CanvasRenderTarget&&) noexcept;
    CanvasRenderTarget& operator=(CanvasRenderTarget&&) noexcept;
    ~CanvasRenderTarget();

    /// In DIPs.
    Platform::Size Size() const { return _size; }
    float Dpi() const { return _dpi; }

    /// One session at a time; it must end before the target is read, drawn or destroyed.
    CanvasDrawingSession CreateDrawingSession();

    /// Writes the picture as it is now into `stream` as a 24-bit BMP file, on a pool thread.
    Task<> SaveAsync(std::shared_ptr<Stream> stream) const;

    /// The same into a new stream, positioned at its start.
    Task<std::shared_ptr<MemoryStream>> EncodeAsync() const;

    const QImage& Pixels() const { return *_image; }

private:
    Platform::Size _size;
    float _dpi;
    std::unique_ptr<QImage> _image;
};

} // namespace Platform
