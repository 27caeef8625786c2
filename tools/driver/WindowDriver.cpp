/*
 * Finds elements of the current window by accessible name and operates them with synthetic Qt
 * events. A name is resolved to an element when a `Target` is built, so a failed lookup throws
 * before the action begins. Mouse actions then pass through `SendMouse`, which converts positions
 * to window coordinates, while keys go to whichever window holds the keyboard. Actions end by
 * running the event loop through `Settle`, so the next lookup sees their effects.
 */
#include "tools/driver/WindowDriver.h"

#include "platform/ui/Flyout.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/ElementTree.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QThread>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

/// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this hook by its fixed name, hence the C linkage, and drops reports
    // whose stack matches the pattern.
    return "leak:libfontconfig\n";
}

namespace Driver {

using namespace Platform;

namespace {

QWidget& MainWindow()
{
    QWidget* window = Window::Current().Widget();
    if (!window)
        throw InvalidOperationError("The window has not been activated.");
    return *window;
}

QWindow* KeyboardWindow()
{
    const QWidget* popup = QApplication::activePopupWidget();
    const QWidget* dialog = QApplication::activeModalWidget();
    // A pop-up may be open above a modal dialog, so it is preferred; the main window gets the keys
    // only when neither is there.
    return (popup ? popup : dialog ? dialog : &MainWindow())->windowHandle();
}

void AppendVisible(UIElement& root, std::vector<Element>& elements)
{
    for (const auto& element : ElementTree::InReadingOrder(root)) {
        elements.push_back(element);
        // The content of an open flyout is listed right after the element it is attached to. The
        // recursion also reaches flyouts opened from within flyouts.
        if (const auto flyout = element->AttachedFlyout(); flyout && flyout->IsOpen())
            AppendVisible(*flyout->Content(), elements);
    }
}

QPoint InWindow(const QWidget& widget, std::optional<Point> at)
{
    if (!widget.isVisible())
        throw InvalidOperationError("The element is not visible.");
    const QRect inView = widget.visibleRegion().boundingRect();
    // By default the centre of the part in view is used, so that the mouse hits a half-scrolled
    // element: if only the top 20 of 100 pixels show, y is 9 rather than 49. If no part is in
    // view, the centre of the whole widget serves. A given point is rounded to whole pixels but
    // not clipped.
    const QPoint point = at ? QPointF(at->X, at->Y).toPoint() : (inView.isEmpty() ? widget.rect() : inView).center();
    return widget.mapTo(widget.window(), point);
}

void SendMouse(QTest::MouseAction action, const QWidget& widget, Mouse mouse)
{
    const Qt::MouseButton button = action == QTest::MouseMove          ? Qt::NoButton
                                   : mouse.button == MouseButton::Left ? Qt::LeftButton
                                                                       : Qt::RightButton;
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, mouse.control).setFlag(Qt::ShiftModifier, mouse.shift);
    // The event goes to the top-level window rather than to the widget, so Qt itself works out
    // which control receives it.
    QTest::mouseEvent(action, widget.window()->windowHandle(), button, modifiers, InWindow(widget, mouse.at));
    Settle();
}

void RunPendingEvents()
{
    // Each turn may post more; an animation never stops doing so.
    for (int turn = 0; turn < 50; ++turn) {
        const bool hadEvents = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        // Objects released with `deleteLater` wait for a deferred event that `processEvents` may
        // leave in the queue, so it is delivered explicitly. Otherwise stale widgets could still
        // be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // At least nine turns run, even if some are idle, and the limit of 50 ends the loop when
        // events never run out.
        if (!hadEvents && turn >= 8)
            break;
    }
}

} // namespace

void UseOffScreenDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Being static, `usual` can be read by a lambda without captures, and the handler is installed
    // only once. A second installation would return this same handler as the usual one, and it
    // would then call itself without end.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) -> void {
            if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
                usual(type, context, message);
        });
}

std::vector<Element> FindAll(const std::string& name)
{
    Settle();
    std::vector<Element> elements;
    // Elements are collected from the top of the tree, so only direct children of the window that
    // belong to an element serve as roots.
    for (const QWidget* child : MainWindow().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (const auto root = ElementTree::OwnerOf(child))
            AppendVisible(*root, elements);
    }
    std::erase_if(elements, [&](const Element& element) { return element->AccessibleName() != name; });
    const auto isLabel = [](const Element& element) { return element->As<TextBlock>() && !element->IsTabStop(); };
    // A caption often shares its name with the control beside it: a text "Sort" next to a button
    // "Sort" leaves just the button. If all matches are labels they stay, and if there are no
    // matches the list stays empty.
    if (!std::ranges::all_of(elements, isLabel))
        std::erase_if(elements, isLabel);
    return elements;
}

Element Find(const std::string& name, std::size_t index)
{
    const auto elements = FindAll(name);
    if (index >= elements.size())
        throw LookupError("The window shows " + std::to_string(elements.size()) + " elements named \"" + name + "\".");
    return elements[index];
}

void Settle()
{
    RunPendingEvents();
    // Without a window manager, nothing gives the window the keyboard back after a pop-up or a dialog.
    QWidget* window = Window::Current().Widget();
    // The order matters: `KeyboardWindow` throws when there is no window, so that is tested first.
    // Comparing the handles makes sure that no pop-up or dialog is open, from which activation
    // would take the keyboard.
    if (window && window->isVisible() && KeyboardWindow() == window->windowHandle() &&
        QApplication::activeWindow() != window) {
        window->activateWindow();
        RunPendingEvents();
    }
}

void WaitUntil(const std::function<bool()>& isDone)
{
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    // The condition is tested before the deadline, so one that has come true is accepted even if
    // time has just run out. The short sleep leaves the processor to worker threads between turns.
    for (Settle(); !isDone(); Settle()) {
        if (deadline.hasExpired())
            throw Error("What the driver waits for did not happen.");
        QThread::usleep(200);
    }
    Settle();
}

void Resize(int width, int height)
{
    MainWindow().resize(width, height);
    Settle();
}

void Click(const Target& target, Mouse mouse)
{
    SendMouse(QTest::MouseClick, target.element->Widget(), mouse);
}

void DoubleClick(const Target& target, Mouse mouse)
{
    SendMouse(QTest::MouseDClick, target.element->Widget(), mouse);
}

void Press(const Target& target, Mouse mouse)
{
    SendMouse(QTest::MousePress, target.element->Widget(), mouse);
}

void MoveTo(const Target& target, Point point)
{
    SendMouse(QTest::MouseMove, target.element->Widget(), {point});
}

void Release(const Target& target, Mouse mouse)
{
    SendMouse(QTest::MouseRelease, target.element->Widget(), mouse);
}

void Drag(const Target& target, Point from, Point to)
{
    // In window coordinates, since the element may move with the mouse.
    const QWidget& window = *target.element->Widget().window();
    // Taken once, before the press, so that all steps lie on one fixed line even if the element
    // moves. For a drag from X 100 to X 300, the moves are at 150, 200, 250 and 300 in the
    // element's coordinates before the transform.
    const GeneralTransform toWindow = target.element->TransformToVisual(nullptr);
    const auto along = [&](double share) {
        return Mouse{toWindow.TransformPoint({std::lerp(from.X, to.X, share), std::lerp(from.Y, to.Y, share)})};
    };
    SendMouse(QTest::MousePress, window, along(0));
    for (const double share : {0.25, 0.5, 0.75, 1.0})
        SendMouse(QTest::MouseMove, window, along(share));
    SendMouse(QTest::MouseRelease, window, along(1));
}

void Wheel(const Target& target, int notches)
{
    const QWidget& widget = target.element->Widget();
    // Computed once, so that all notches hit the same spot of the window although the content
    // scrolls under it.
    const QPoint position = InWindow(widget, std::nullopt);
    // Qt counts turns away from the user, which scroll up, as positive, so the sign is reversed: 3
    // notches send three events with a negative vertical step. With 0 notches the loop sends
    // nothing.
    const QPoint turn(0, (notches > 0 ? -1 : 1) * QWheelEvent::DefaultDeltasPerStep);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(position, widget.window()->mapToGlobal(position), {}, turn, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Qt passes a wheel event on to the parents only if it comes from the window system.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(widget.window()->windowHandle(), &event);
    }
    Settle();
}

void PressKey(const std::string& key)
{
    const QKeySequence sequence(QString::fromStdString(key));
    // Accepts exactly one key with its modifiers. An empty text has a count of 0, and a chord such
    // as "Ctrl+K, Ctrl+C" has 2, so both are refused.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw ArgumentError("There is no such key.", key);
    QTest::keyClick(KeyboardWindow(), sequence[0].key(), sequence[0].keyboardModifiers());
    Settle();
}

void Type(const std::string& text)
{
    // Split by code point, so that a character outside the basic plane is one key stroke and not
    // two halves of a surrogate pair.
    for (const char32_t character : QString::fromStdString(text).toUcs4()) {
        // Qt's key codes for ASCII letters are those of the capitals, so "a" is sent as `Key_A`.
        // The text sent along keeps the case. Other characters have no such code and arrive
        // through their text alone.
        const auto key = static_cast<Qt::Key>(character < 128 ? QChar::toUpper(character) : char32_t{Qt::Key_unknown});
        QTest::sendKeyEvent(QTest::Click, KeyboardWindow(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
        Settle();
    }
}

void ReplaceText(const Target& box, const std::string& text)
{
    Click(box);
    PressKey("Ctrl+A");
    // Typing replaces the selection, but an empty text would send no key and leave the old
    // content, so it is deleted instead.
    text.empty() ? PressKey("Del") : Type(text);
}

void Choose(const Target& comboBox, const std::string& text)
{
    auto* box = qobject_cast<QComboBox*>(&comboBox.element->Widget());
    if (!box)
        throw ArgumentError("The element is no combo box.");
    Click(comboBox);
    const int index = box->findText(QString::fromStdString(text));
    // The list must really have opened, since a box that ignores the click, such as a disabled
    // one, may still contain the text.
    if (index < 0 || !box->view()->isVisible())
        throw LookupError("The box does not offer \"" + text + "\".");
    const QModelIndex entry = box->model()->index(index, 0);
    // Scrolling comes first, because `visualRect` depends on the scroll position. Its result is in
    // viewport coordinates, so the mouse events below go to the viewport and not to the view.
    box->view()->scrollTo(entry);
    const QPoint centre = box->view()->visualRect(entry).center();
    const Mouse mouse{Point{static_cast<double>(centre.x()), static_cast<double>(centre.y())}};
    SendMouse(QTest::MouseMove, *box->view()->viewport(), mouse);
    SendMouse(QTest::MouseClick, *box->view()->viewport(), mouse);
}

std::string TextOf(const Target& target)
{
    const QWidget& widget = target.element->Widget();
    // The text is read as a Qt property, which works for different widget classes alike. A widget
    // without that property gives an invalid value and so an error, whereas an empty text is
    // valid.
    const QVariant text = widget.property(qobject_cast<const QComboBox*>(&widget) ? "currentText" : "text");
    if (!text.isValid())
        throw ArgumentError("The element shows no text.");
    return text.toString().toStdString();
}

std::vector<std::string> TextsIn(const Target& target)
{
    Settle();
    std::vector<Element> elements;
    AppendVisible(*target.element, elements);
    std::vector<std::string> texts;
    for (const Element& element : elements) {
        if (element->As<TextBlock>() || element->As<TextInput>())
            texts.push_back(TextOf(element));
    }
    return texts;
}

Element FocusedElement()
{
    return ElementTree::OwnerOf(QApplication::focusWidget());
}

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

std::string ClipboardBytes(const std::string& mimeType)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(QString::fromStdString(mimeType)).toStdString() : "";
}

void Repaint()
{
    MainWindow().repaint();
}

void SaveScreenshot(const std::string& path)
{
    Settle();
    // `save` also returns false if Qt cannot write the format that the extension names, so that
    // ends in the same error as an unwritable path.
    if (!MainWindow().grab().save(QString::fromStdString(path)))
        throw IOError("The screenshot could not be written to " + path + ".");
}

} // namespace Driver
