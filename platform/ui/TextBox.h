#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

/// A line of text to edit. `Text` follows every keystroke.
///
/// `LostFocus` is the commit: it is also raised, with the focus staying, by Enter, by a press anywhere else in the
/// window, by any button's click, and before the box's list container or the window's content is taken from the user.
class TextInput : public Control {
public:
    static const DependencyProperty<std::string> TextProperty;
    std::string Text() const { return GetValue(TextProperty); }
    void set_Text(std::string text) { SetValue(TextProperty, std::move(text)); }

    bool IsReadOnly() const;
    void set_IsReadOnly(bool isReadOnly);
    void set_PlaceholderText(const std::string& text);

    /// Whether the user has changed the text since it was last set or committed; still so during `LostFocus`.
    /// An unchanged box must not be written back, as its text may be a rounded form of the stored number.
    bool IsModified() const;

    /// Commits the box that has the focus, if the user has changed it.
    static void CommitEditedBox();

protected:
    TextInput();

    bool OnWidgetEvent(QEvent& event) override;

private:
    void OnTextChanged();
    void Commit();

    std::string _committedText;
    bool _isCommitting = false;
    bool _isShowingText = false;
};

class TextBox : public TextInput {};

/// A box whose text takes effect as it is typed.
class AutoSuggestBox : public TextInput {
public:
    /// Shown at the start of the box; Theme.h lists the names.
    void set_Icon(const std::string& name);
    void set_HasClearButton(bool hasButton);
};

} // namespace Platform
