/*
 * Shows plain text in a `QLabel` but paints it here, so that it can be trimmed and coloured. The
 * label still holds the text and measures it; painting and the tooltip both compare that measure
 * with the actual width to see whether the text is cut short.
 */
#include "platform/ui/TextBlock.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>

namespace Platform {

namespace {

QLabel& LabelOf(const TextBlock& block)
{
    return static_cast<QLabel&>(block.Widget());
}

bool IsCutShort(const QLabel& label)
{
    return label.width() < label.sizeHint().width();
}

} // namespace

const DependencyProperty<std::string> TextBlock::TextProperty("Text", {}, &TextBlock::OnTextChanged);

TextBlock::TextBlock() : UIElement(new QLabel)
{
    QLabel& label = LabelOf(*this);
    // Otherwise the label would guess the format and could take text with tags for markup.
    label.setTextFormat(Qt::PlainText);
    label.setTextInteractionFlags(Qt::NoTextInteraction);
    // By default a label with a frame indents its text, which `Paint` does not do.
    label.setIndent(0);
}

void TextBlock::set_Foreground(std::shared_ptr<Brush> brush)
{
    _foreground = std::move(brush);
    Widget().update();
}

void TextBlock::set_TextTrimming(TextTrimming trimming)
{
    _trimming = trimming;
    InvalidateMeasure();
}

void TextBlock::set_TextAlignment(TextAlignment alignment)
{
    // Indexed by the value of the enum, so the order here must match it.
    constexpr Qt::AlignmentFlag flags[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    LabelOf(*this).setAlignment(flags[static_cast<int>(alignment)] | Qt::AlignVCenter);
}

double TextBlock::NaturalWidth() const
{
    return Widget().sizeHint().width() + Margin().Left + Margin().Right;
}

void TextBlock::OnTextChanged()
{
    LabelOf(*this).setText(QString::fromStdString(Text()));
    InvalidateMeasure();
}

bool TextBlock::OnWidgetEvent(QEvent& event)
{
    QLabel& label = LabelOf(*this);
    if (event.type() == QEvent::Paint) {
        Paint();
        // Handled here, or the label would paint its own text as well.
        return true;
    }
    if (event.type() == QEvent::ToolTip && CanShrink() && IsCutShort(label)) {
        // The paragraph makes the tooltip rich text, where `pre` prevents wrapping; escaping keeps
        // characters such as < as they are.
        const QString text = "<p style='white-space:pre'>" + label.text().toHtmlEscaped() + "</p>";
        QToolTip::showText(static_cast<QHelpEvent&>(event).globalPos(), text, &label);
        return true;
    }
    return UIElement::OnWidgetEvent(event);
}

// A label neither trims its text nor takes a colour other than the style sheet's.
void TextBlock::Paint()
{
    QLabel& label = LabelOf(*this);
    QPainter painter(&label);
    QStyleOptionFrame frame;
    frame.initFrom(&label);
    // `initFrom` sets only what all widgets share, so the frame's shape and rectangle are added
    // here.
    frame.frameShape = label.frameShape();
    frame.rect = label.frameRect();
    if (label.frameWidth() > 0)
        label.style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, &label);

    const Color* color = _foreground ? &_foreground->Color : nullptr;
    // Without a brush, the colour comes from the label's palette.
    painter.setPen(color ? QColor(color->R, color->G, color->B, color->A)
                         : label.palette().color(label.foregroundRole()));
    const QRect room = label.contentsRect();
    // A text that needs 120 pixels in a label of 80 ends in an ellipsis, if the block can shrink.
    const bool isTrimmed = CanShrink() && IsCutShort(label);
    painter.drawText(room, label.alignment() | (label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine),
                     isTrimmed ? label.fontMetrics().elidedText(label.text(), Qt::ElideRight, room.width())
                               : label.text());
}

} // namespace Platform
