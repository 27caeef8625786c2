#pragma once

#include "platform/core/Lifetime.h"
#include "platform/ui/CoreCursor.h"
#include "platform/ui/CoreDispatcher.h"
#include "platform/ui/TitleBar.h"

#include <memory>

class QWidget;

namespace Platform {

class UIElement;
class WindowFrame;

/// The program's one window. It needs no display until it is activated. UI thread only.
class Window {
public:
    /// Ends a freeze when its last copy goes, which must happen on the UI thread.
    using FreezeToken = std::shared_ptr<const void>;

    ~Window();

    /// Made at first use.
    static Window& Current();
    /// Waits for the thread pool, which may be working for the content, and destroys the window with its content. The
    /// next `Current` is a new one. Also happens when the Qt application ends.
    static void DestroyCurrent();

    const std::shared_ptr<UIElement>& Content() const { return _content; }
    void set_Content(std::shared_ptr<UIElement> content);

    /// Loads the content and shows the window.
    void Activate();
    bool IsActivated() const { return _frame != nullptr; }
    /// For the platform layer and for test drivers; null before activation.
    QWidget* Widget() const;

    CoreApplicationViewTitleBar& CoreTitleBar() { return _coreTitleBar; }
    ApplicationViewTitleBar& TitleBar() { return _titleBar; }
    /// Dragging this element moves the window, and a double click on it maximises or restores it.
    void SetTitleBar(const std::shared_ptr<UIElement>& element) { _titleElement = element; }

    CoreDispatcher Dispatcher() const { return {}; }
    CoreCursor PointerCursor() const { return _cursor; }
    void set_PointerCursor(CoreCursor cursor);

    /// Keeps the content from touching the model, so that another thread can have it. The box being edited is committed
    /// and pop-ups are closed first. Until the token goes, no input reaches the content, lists leave their containers
    /// alone and canvases repeat their last picture; the window can still be moved, resized and closed.
    [[nodiscard]] FreezeToken FreezeContent();
    bool IsContentFrozen() const { return _freezes > 0; }

    /// What pickers, dialogs and menus go on to do is dropped once the window has gone.
    const Platform::Lifetime& Lifetime() const { return _lifetime; }

    Event<> ContentFreezing; ///< just before the content freezes, while it may still read the model
    Event<> ContentThawed;

private:
    friend class WindowFrame;

    Window();

    void Thaw();

    std::shared_ptr<UIElement> _content;
    std::weak_ptr<UIElement> _titleElement;
    std::unique_ptr<WindowFrame> _frame;
    CoreApplicationViewTitleBar _coreTitleBar;
    ApplicationViewTitleBar _titleBar;
    CoreCursor _cursor;
    int _freezes = 0;
    Platform::Lifetime _lifetime;
};

} // namespace Platform
