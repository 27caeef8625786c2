#pragma once

#include "platform/drawing/CanvasTextFormat.h"
#include "platform/drawing/ICanvasResourceCreator.h"

#include <string_view>
#include <vector>

namespace Platform {

struct TypesetText;

struct CanvasLineMetrics {
    float Height = 0;
};

struct CanvasClusterMetrics {
    float Width = 0;
};

/// A text that has been measured and is ready to draw. Its sizes are DIPs, the same at every resolution.
/// Cheap to copy.
class CanvasTextLayout {
public:
    /// Lines wrap at `maxWidth`; those that would start below `maxHeight` are left out.
    CanvasTextLayout(const ICanvasResourceCreator& creator, std::string_view text, const CanvasTextFormat& format,
                     float maxWidth = 1000, float maxHeight = 1000);

    /// `text` with as much of its middle replaced by an ellipsis as it takes to fit into `maxWidth`.
    static std::string Shorten(std::string_view text, const CanvasTextFormat& format, float maxWidth);

    /// At least one, even for an empty text.
    const std::vector<CanvasLineMetrics>& LineMetrics() const;

    /// One for each character as the reader sees it.
    const std::vector<CanvasClusterMetrics>& ClusterMetrics() const;

    float LineHeight() const { return LineMetrics().front().Height; }

    /// The sum of the clusters' widths.
    float Width() const;

private:
    friend class CanvasDrawingSession;

    std::shared_ptr<const TypesetText> _text;
};

} // namespace Platform
