#pragma once

// Internal to platform/drawing.

#include "platform/drawing/CanvasTextLayout.h"

#include <QGlyphRun>
#include <QList>

#include <map>
#include <tuple>

namespace Platform {

struct TypesetText {
    QList<QGlyphRun> glyphs; ///< placed in DIPs from the text's top left
    double firstBaseline = 0;
    std::vector<CanvasLineMetrics> lines;
    std::vector<CanvasClusterMetrics> clusters;
};

/// Turns text into placed glyphs. That costs far more than painting them, and every panel writes the same few tick
/// labels, so recent results are kept.
class Typesetter {
public:
    std::shared_ptr<const TypesetText> Set(std::string_view text, const CanvasTextFormat& format, float maxWidth,
                                           float maxHeight);

    static std::string Shorten(std::string_view text, const CanvasTextFormat& format, float maxWidth);

private:
    using Key = std::tuple<std::string, std::string, int, int, int>;

    std::map<Key, std::shared_ptr<const TypesetText>> _recent;
};

} // namespace Platform
