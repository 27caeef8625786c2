/*
 * Keeps the one current window, which is made on demand and gets its frame, the actual widget,
 * only in `Activate`. Until then content, cursor and freezes are merely stored, and activation
 * hands them to the frame. Freezes are counted: the first raises `ContentFreezing`, and the end of
 * the last token raises `ContentThawed`.
 */
#include "platform/ui/Window.h"

#include "platform/ui/detail/ElementTree.h"
#include "platform/ui/detail/WindowFrame.h"

#include <QApplication>
#include <QThreadPool>

namespace Platform {

namespace {

std::unique_ptr<Window> current;
bool isCleanUpRegistered = false;

void CleanUp()
{
    Window::DestroyCurrent();
    // No event loop is left to carry out pending `deleteLater` calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    isCleanUpRegistered = false;
}

void WaitForThreadPool()
{
    // Work on the pool may itself be waiting for the dispatcher.
    while (!QThreadPool::globalInstance()->waitForDone(5))
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

} // namespace

Window::Window() = default;
Window::~Window() = default;

Window& Window::Current()
{
    if (!current) {
        current.reset(new Window);
        if (!std::exchange(isCleanUpRegistered, true))
            qAddPostRoutine(CleanUp);
    }
    return *current;
}

void Window::DestroyCurrent()
{
    if (!current)
        return;
    WaitForThreadPool();
    // In steps, since whatever goes may still ask for the current window.
    ReportingErrors([] { current->set_Content(nullptr); });
    // The frame goes while `current` is still set, so that code run by its destruction finds this
    // window and does not make a new one.
    current->_frame.reset();
    current.reset();
}

void Window::set_Content(std::shared_ptr<UIElement> content)
{
    if (content == _content)
        return;
    const auto previous = std::exchange(_content, std::move(content));
    if (!_frame)
        return;
    if (previous) {
        previous->Widget().hide();
        // A Qt parent deletes its children, so the old widget must leave the frame, which would
        // otherwise destroy it along with itself.
        previous->Widget().setParent(nullptr);
        ElementTree::Unload(*previous);
    }
    _frame->ShowContent();
}

void Window::Activate()
{
    if (!_frame) {
        _frame = std::make_unique<WindowFrame>(*this);
        _frame->ShowFrozen(IsContentFrozen());
        set_PointerCursor(_cursor);
        _coreTitleBar.LayoutMetricsChanged.Raise(_coreTitleBar);
        _frame->ShowContent();
    }
    _frame->show();
    _frame->raise();
    _frame->activateWindow();
}

QWidget* Window::Widget() const
{
    return _frame.get();
}

void Window::set_PointerCursor(CoreCursor cursor)
{
    _cursor = cursor;
    if (_frame)
        _frame->setCursor(cursor.Type == CoreCursorType::Wait ? Qt::WaitCursor : Qt::ArrowCursor);
}

Window::FreezeToken Window::FreezeContent()
{
    if (!IsContentFrozen()) {
        if (const auto content = _frame ? _content : nullptr) {
            ElementTree::EndInteraction(*content);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->hide();
            // The picture that stays on screen is the present one.
            content->UpdateLayout();
        }
        // Raised before the count goes up, so handlers still see the content as not frozen.
        ContentFreezing.Raise();
    }
    ++_freezes;
    if (_frame)
        _frame->ShowFrozen(true);
    // The token owns nothing; only its deleter matters. It may outlive the window, hence the check
    // before `this` is used.
    return FreezeToken(this, [this, alive = _lifetime.Watch()](const void*) {
        if (!alive.expired())
            Thaw();
    });
}

void Window::Thaw()
{
    // With two tokens out, the first to go takes the count from 2 to 1 and changes nothing; the
    // second thaws.
    if (--_freezes > 0)
        return;
    if (_frame)
        _frame->ShowFrozen(false);
    ReportingErrors([this] { ContentThawed.Raise(); });
}

} // namespace Platform
