/*
 * Keeps a QLineEdit and the `Text` property equal, and raises `LostFocus` as the commit. Typing
 * goes from the edit through `textChanged` into the property; a text set by code goes from the
 * property into the edit, with `_isShowingText` stopping the echo. `_committedText` is the text
 * that `IsModified` compares with.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Theme.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/ElementTree.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace Platform {

namespace {

QLineEdit& EditOf(const TextInput& box)
{
    return static_cast<QLineEdit&>(box.Widget());
}

bool IsEnterKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

const DependencyProperty<std::string> TextInput::TextProperty("Text", {}, &TextInput::OnTextChanged);

TextInput::TextInput() : Control(new QLineEdit)
{
    QObject::connect(&EditOf(*this), &QLineEdit::textChanged, Callback([this] {
        if (!_isShowingText)
            set_Text(EditOf(*this).text().toStdString());
    }));
}

bool TextInput::IsReadOnly() const
{
    return EditOf(*this).isReadOnly();
}

void TextInput::set_IsReadOnly(bool isReadOnly)
{
    EditOf(*this).setReadOnly(isReadOnly);
}

void TextInput::set_PlaceholderText(const std::string& text)
{
    EditOf(*this).setPlaceholderText(QString::fromStdString(text));
}

bool TextInput::IsModified() const
{
    return Text() != _committedText;
}

void TextInput::OnTextChanged()
{
    QLineEdit& edit = EditOf(*this);
    const QString text = QString::fromStdString(Text());
    if (edit.text() == text)
        return; // the user typed it
    // Only a text that the edit does not hold yet gets here, so setting one from code leaves the
    // box unmodified.
    _committedText = Text();
    const QScopedValueRollback showing(_isShowingText, true);
    edit.setText(text);
    // Of a text that is too long, the start says more than the end.
    if (!edit.hasFocus())
        edit.setCursorPosition(0);
}

void TextInput::CommitEditedBox()
{
    const auto box = std::dynamic_pointer_cast<TextInput>(ElementTree::OwnerOf(QApplication::focusWidget()));
    if (box && box->IsModified())
        box->Commit();
}

void TextInput::Commit()
{
    // A `LostFocus` handler may move the focus, and the resulting FocusOut would commit a second
    // time.
    if (_isCommitting || Window::Current().IsContentFrozen())
        return;
    const QScopedValueRollback committing(_isCommitting, true);
    ReportingErrors([this] { Raise(LostFocus); });
    // Only after the handlers, so that `IsModified` still holds while they run; a text they set
    // counts as committed too.
    _committedText = Text();
}

bool TextInput::OnWidgetEvent(QEvent& event)
{
    if (event.type() == QEvent::FocusOut) {
        Commit();
        // The line edit still needs the event, but the base must not see it, or `LostFocus` would
        // be raised twice.
        return false;
    }
    if (IsEnterKey(event)) {
        Commit();
        EditOf(*this).selectAll();
        return true;
    }
    return Control::OnWidgetEvent(event);
}

void AutoSuggestBox::set_Icon(const std::string& name)
{
    EditOf(*this).addAction(ThemeIcon(name), QLineEdit::LeadingPosition);
}

void AutoSuggestBox::set_HasClearButton(bool hasButton)
{
    EditOf(*this).setClearButtonEnabled(hasButton);
}

} // namespace Platform
