/*
 * Lays out UTF-8 text with Qt and hands back placed glyph runs together with line and cluster
 * metrics. Set rounds the font size and the bounds to whole DIPs, looks in its map for a result
 * under those values and runs the layout only on a miss. Shorten needs no layout: it works from
 * font metrics and keeps nothing.
 */
#include "platform/drawing/Typesetter.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// At this count the whole map is emptied. Results already handed out live on through their shared
// pointers.
constexpr std::size_t MaxRecentTexts = 2000;

/// Whole DIPs within what a font engine can cope with; NaN counts as the least.
int WholeSize(float size)
{
    // NaN fails the comparison and gives 1, as does 0.4. The cap comes before the rounding, so an
    // infinity becomes 16384 and does not overflow.
    return size >= 1 ? static_cast<int>(std::lround(std::min(size, 16384.0f))) : 1;
}

QFont MakeFont(const CanvasTextFormat& format)
{
    QFont font({QString::fromStdString(format.FontFamily), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(WholeSize(format.FontSize));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    // Hinting across would make a text's width depend on the resolution that it is drawn at.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void AddClusters(const QTextLayout& layout, const QTextLine& line, std::vector<CanvasClusterMetrics>& clusters)
{
    const int end = line.textStart() + line.textLength();
    for (int position = line.textStart(); position < end;) {
        // The clamp forces a step of at least one position, so the loop ends, and keeps the last
        // cluster inside this line.
        const int next = std::clamp(layout.nextCursorPosition(position), position + 1, end);
        // In right-to-left text x falls as the position grows, hence the absolute value.
        clusters.push_back({static_cast<float>(std::abs(line.cursorToX(next) - line.cursorToX(position)))});
        position = next;
    }
}

TypesetText Typeset(std::string_view text, const QFont& font, int maxWidth, int maxHeight)
{
    QTextLayout layout(QString::fromUtf8(text.data(), std::ssize(text)), font);
    layout.setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    // The font's own line, not the tallest fallback's: texts of one format line up whatever their script.
    const QFontMetricsF metrics(font);
    TypesetText result;
    result.firstBaseline = metrics.ascent();
    layout.beginLayout();
    for (double top = 0; top < maxHeight; top += metrics.height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(maxWidth);
        line.setPosition({0, top + metrics.ascent() - line.ascent()});
        result.lines.push_back({static_cast<float>(metrics.height())});
    }
    layout.endLayout();

    for (int i = 0; i < layout.lineCount(); ++i)
        AddClusters(layout, layout.lineAt(i), result.clusters);
    result.glyphs = layout.glyphRuns();
    return result;
}

} // namespace

std::shared_ptr<const TypesetText> Typesetter::Set(std::string_view text, const CanvasTextFormat& format,
                                                   float maxWidth, float maxHeight)
{
    if (_recent.size() >= MaxRecentTexts)
        _recent.clear();
    const int width = WholeSize(maxWidth), height = WholeSize(maxHeight);
    // The key holds rounded sizes, so widths 99.8 and 100.2 share an entry. An entry left null
    // because the layout threw is tried again at the next call.
    auto& result = _recent[Key(text, format.FontFamily, WholeSize(format.FontSize), width, height)];
    if (!result)
        result = std::make_shared<TypesetText>(Typeset(text, MakeFont(format), width, height));
    return result;
}

std::string Typesetter::Shorten(std::string_view text, const CanvasTextFormat& format, float maxWidth)
{
    // Taking off a half before rounding keeps the result within the width: 100.7 gives 100, not
    // 101.
    return QFontMetricsF(MakeFont(format))
        .elidedText(QString::fromUtf8(text.data(), std::ssize(text)), Qt::ElideMiddle, WholeSize(maxWidth - 0.5f))
        .toStdString();
}

} // namespace Platform
