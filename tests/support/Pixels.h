#pragma once

#include "platform/drawing/Color.h"
#include "platform/ui/UIElement.h"

#include <QImage>
#include <QWidget>

#include <ostream>

namespace Testing {

/// The smallest rectangle around the pixels of about this colour, within `area` if one is given; empty if there are
/// none.
inline QRect BoundsOf(const QImage& image, Platform::Color color, int tolerance = 0, QRect area = {})
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    area = area.isNull() ? pixels.rect() : area & pixels.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = area.left(), right = area.right(); x <= right; ++x) {
            if (std::abs(qRed(row[x]) - color.R) <= tolerance && std::abs(qGreen(row[x]) - color.G) <= tolerance &&
                std::abs(qBlue(row[x]) - color.B) <= tolerance && qAlpha(row[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

/// What the element paints now, on white.
inline QImage PictureOf(const Platform::UIElement& element)
{
    QImage image(element.Widget().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    element.Widget().render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace Testing

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << " × " << rect.height() << " at " << rect.x() << ", " << rect.y();
}

inline void PrintTo(const QImage& image, std::ostream* out)
{
    *out << "an image of " << image.width() << " × " << image.height();
}
