/*
 * Gives access to a text set by the shared device's Typesetter. The constructor does the measuring
 * once; the metrics and the drawing session then read the same constant result, which copies of a
 * layout share.
 */
#include "platform/drawing/CanvasTextLayout.h"

#include "platform/drawing/CanvasDevice.h"
#include "platform/drawing/Typesetter.h"

namespace Platform {

CanvasTextLayout::CanvasTextLayout(const ICanvasResourceCreator& creator, std::string_view text,
                                   const CanvasTextFormat& format, float maxWidth, float maxHeight)
    : _text(creator.Device()->Typesetter().Set(text, format, maxWidth, maxHeight))
{}

std::string CanvasTextLayout::Shorten(std::string_view text, const CanvasTextFormat& format, float maxWidth)
{
    return Typesetter::Shorten(text, format, maxWidth);
}

const std::vector<CanvasLineMetrics>& CanvasTextLayout::LineMetrics() const
{
    return _text->lines;
}

const std::vector<CanvasClusterMetrics>& CanvasTextLayout::ClusterMetrics() const
{
    return _text->clusters;
}

float CanvasTextLayout::Width() const
{
    // Adds up all clusters without regard to the line they are on.
    float width = 0;
    for (const auto& cluster : ClusterMetrics())
        width += cluster.Width;
    return width;
}

} // namespace Platform
