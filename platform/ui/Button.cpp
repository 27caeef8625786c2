/*
 * Wraps a QPushButton so that mouse and keyboard clicks take one path: Qt's clicked signal commits
 * the box being edited, then calls the virtual OnClick, which raises Click. A toggle steps in at
 * OnClick to change its IsChecked property first, and the property's change handler passes the
 * state on to the widget.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Flyout.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Theme.h"

#include <QKeyEvent>
#include <QPushButton>

namespace Platform {

namespace {

constexpr int IconSize = 16;
constexpr int GapAfterIcon = 3; ///< added to the narrow one that Qt leaves before the caption

// The cast relies on the constructor below, which always creates a QPushButton.
QPushButton& ButtonOf(const ButtonBase& button)
{
    return static_cast<QPushButton&>(button.Widget());
}

} // namespace

ButtonBase::ButtonBase() : Control(new QPushButton)
{
    // A click leaves the focus in the list that the user is working in, and draws no focus ring.
    Widget().setFocusPolicy(Qt::TabFocus);
    ButtonOf(*this).setFlat(true);
    QObject::connect(&ButtonOf(*this), &QPushButton::clicked, Callback([this] {
        TextInput::CommitEditedBox();
        OnClick();
    }));
}

std::string ButtonBase::Content() const
{
    return ButtonOf(*this).text().replace("&&", "&").toStdString();
}

void ButtonBase::set_Content(const std::string& caption)
{
    // Qt takes a single "&" as the mark of a shortcut letter, so it is doubled here and halved
    // again in Content.
    ButtonOf(*this).setText(QString::fromStdString(caption).replace("&", "&&"));
    FitIcon();
}

void ButtonBase::set_Icon(const std::string& name)
{
    ButtonOf(*this).setIcon(ThemeIcon(name));
    FitIcon();
}

// Runs after each change of caption or icon. With a caption the icon's room is 16 + 3 = 19 wide,
// without one 16.
void ButtonBase::FitIcon()
{
    QPushButton& button = ButtonOf(*this);
    const bool hasCaption = !button.text().isEmpty();
    button.setIconSize({IconSize + (hasCaption ? GapAfterIcon : 0), IconSize});
    SetStyleFlag(button, "iconOnly", !hasCaption);
    InvalidateMeasure();
}

bool ButtonBase::OnWidgetEvent(QEvent& event)
{
    // The button's row may have been given another item since the press.
    if (event.type() == QEvent::MouseButtonRelease && !IsPressed())
        ButtonOf(*this).setDown(false);
    // click() emits the same signal as the mouse does. Without a flyout, Down and Menu go on to
    // the base class.
    if (event.type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent&>(event).key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ButtonOf(*this).click();
            return true;
        case Qt::Key_Menu:
        case Qt::Key_Down:
            if (!AttachedFlyout())
                break;
            Flyout::ShowAttachedFlyout(*this);
            return true;
        }
    }
    return Control::OnWidgetEvent(event);
}

const DependencyProperty<std::optional<bool>> ToggleButton::IsCheckedProperty("IsChecked", false,
                                                                              &ToggleButton::OnIsCheckedChanged);

ToggleButton::ToggleButton()
{
    ButtonOf(*this).setCheckable(true);
}

// OnClick leaves IsChecked alone when the widget is not checkable.
void ToggleButton::set_IsMomentary(bool isMomentary)
{
    ButtonOf(*this).setCheckable(!isMomentary);
}

void ToggleButton::OnClick()
{
    // The property decides, not the state that Qt has just toggled: no value and false become
    // true, true becomes false.
    if (ButtonOf(*this).isCheckable())
        set_IsChecked(IsChecked() != true);
    ButtonBase::OnClick();
}

void ToggleButton::OnIsCheckedChanged()
{
    ButtonOf(*this).setChecked(IsChecked() == true);
}

} // namespace Platform
