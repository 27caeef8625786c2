#pragma once

#include "platform/ui/Brush.h"
#include "platform/ui/UIElement.h"

namespace Platform {

enum class TextTrimming { None, CharacterEllipsis };
enum class TextAlignment { Left, Center, Right };

/// One line of plain text, centred vertically. Set `IsTabStop` on one that is meant to be tapped: it then shows a hand
/// cursor and works from the keyboard.
class TextBlock : public UIElement {
public:
    TextBlock();

    static const DependencyProperty<std::string> TextProperty;
    std::string Text() const { return GetValue(TextProperty); }
    void set_Text(std::string text) { SetValue(TextProperty, std::move(text)); }

    /// Null for the style's colour.
    const std::shared_ptr<Brush>& Foreground() const { return _foreground; }
    void set_Foreground(std::shared_ptr<Brush> brush);
    /// A trimmed text gives way first when room is short, and shows itself whole as its tool tip.
    void set_TextTrimming(TextTrimming trimming);
    void set_TextAlignment(TextAlignment alignment);

    /// The width, with padding and margin, at which the whole text shows.
    double NaturalWidth() const;

protected:
    bool OnWidgetEvent(QEvent& event) override;
    bool CanShrink() const override { return _trimming != TextTrimming::None; }

private:
    void OnTextChanged();
    void Paint();

    std::shared_ptr<Brush> _foreground;
    TextTrimming _trimming = TextTrimming::None;
};

} // namespace Platform
