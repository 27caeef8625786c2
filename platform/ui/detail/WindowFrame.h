#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Window.h"

#include <QWidget>

#include <optional>

namespace Platform {

class Button;
class StackPanel;

/// The top-level widget: holds the content, stands in for the desktop's frame, and sees all input first.
class WindowFrame final : public QWidget {
public:
    static constexpr QSize CaptionButtonSize{46, 32};

    explicit WindowFrame(Window& window);
    ~WindowFrame() override;

    /// Takes in the window's present content and loads it.
    void ShowContent();
    void ShowFrozen(bool isFrozen);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void AddCaptionButtons();
    void PlaceChildren();
    void ToggleMaximized();
    bool IsOnTitle(QPoint position) const;
    void FollowTitleDrag(const QMouseEvent& event);
    bool FilterInput(QObject& receiver, QEvent& event);
    void LeaveBoxOutside(QPoint position);
    void MoveFocus(bool forwards);

    Window& _window;
    QWidget* _shield;          ///< covers frozen content
    QWidget* _edges = nullptr; ///< null inside the desktop's frame
    std::shared_ptr<StackPanel> _captionButtons;
    std::shared_ptr<Button> _maximizeButton;
    std::optional<QPoint> _titlePress;
    /// Where a drag of the title began, on the screen, and where the window was; only while the window follows the
    /// mouse itself.
    std::optional<std::pair<QPoint, QPoint>> _titleDrag;
    Subscriptions _subscriptions;
};

} // namespace Platform
