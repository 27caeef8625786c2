/*
 * Drives the platform's user-facing services and checks what a user would see: file pickers, a
 * popup menu, error dialogs, the clipboard, and a window whose title bar is drawn by the program.
 * The save picker is answered by scripted prompts; the open picker and the menu are real, so a
 * test starts them, lets the driver play keys, and awaits the result last. The window tests work
 * on the current window and destroy it, so that their title bar setting does not reach a later
 * test.
 */
#include "platform/ui/Clipboard.h"
#include "platform/ui/FilePickers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PopupMenu.h"
#include "tests/platform/ui/UiTesting.h"
#include "tests/support/Await.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/driver/ScriptedPrompts.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QWidget>

namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

TEST(FileSavePicker, AddsTheExtensionAndAsksBeforeReplacing)
{
    const TemporaryFolder folder;
    // The folder holds "old.tdf" but no "old", so the typed "old" can raise the question only if
    // the extension is added before the check for an existing file.
    folder.Write("old.tdf", "targets");
    const struct {
        std::string typed;
        bool allowsReplacing;
        // Empty where replacing is refused, since the picker then gives no file.
        std::string picked;
        std::size_t questions;
    } cases[] = {{"new", false, "new.tdf", 0},
                 {"new.txt", false, "new.txt", 0},
                 {"old", true, "old.tdf", 1},
                 {"old", false, "", 1},
                 {"old.tdf", false, "", 1}};
    for (const auto& c : cases) {
        // New for each case, so that askedToReplace counts from zero.
        Driver::ScriptedPrompts prompts;
        prompts.allowsReplacing = c.allowsReplacing;
        prompts.WillPick({folder.File(c.typed).Path()});
        const auto file = Await(FileSavePicker{{{"Targets", {".tdf"}}}}.PickSaveFileAsync());
        EXPECT_EQ(file ? file->Name() : "", c.picked) << c.typed;
        EXPECT_EQ(prompts.askedToReplace.size(), c.questions) << c.typed;
    }
}

TEST(UserPrompts, RealWindowsAnswerWithoutBlocking)
{
    const TemporaryFolder folder;
    const std::string path = folder.Write("試料 1.kvd", "").Path();
    Show({});

    // Awaiting here would block for good: the answer comes from the keys played further down.
    const auto picked = FileOpenPicker{{".kvd"}}.PickSingleFileAsync();
    Driver::Settle();
    Driver::Type(path);
    Driver::PressKey("Return");
    EXPECT_EQ(Await(picked).value().Path(), path);

    std::string chosen;
    const PopupMenu menu{{{"First", [&] { chosen += "1"; }}, {"Second", [&] { chosen += "2"; }}}};
    // Two Downs reach the second entry. Return then runs its handler and Esc runs none, so "2" is
    // added once in two rounds.
    for (const char* last : {"Return", "Esc"}) {
        const auto closed = menu.ShowForSelectionAsync({100, 100, 1, 1});
        for (const char* key : {"Down", "Down", last})
            Driver::PressKey(key);
        Await(closed);
    }
    EXPECT_EQ(chosen, "2");
}

TEST(ErrorDialogs, ComeOneAtATimeAndNotAgainForARepeatedError)
{
    Show({});
    ShowErrorsInDialogs();
    // The four errors are reported before the event loop runs again, so the repeated "First."
    // comes while the earlier one is still pending.
    for (const char* message : {"First.", "First.", "Second.", "First."})
        ReportError(std::make_exception_ptr(Error(message)));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    std::vector<std::string> shown;
    // Each Return closes the dialog just read, and the next one must then be up, or the loop ends
    // early.
    for (Driver::Settle(); QApplication::activeModalWidget(); Driver::PressKey("Return"))
        shown.push_back(QApplication::activeModalWidget()->property("informativeText").toString().toStdString());
    EXPECT_THAT(shown, ElementsAre("First.", "Second."));
}

TEST(Clipboard, OffersABitmapAsAFileAndAsAnImageAndRefusesOtherBytes)
{
    // QImage compares formats as well as pixels, and RGB32 has no alpha channel that BMP could
    // lose.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer bmp;
    picture.save(&bmp, "BMP");
    DataPackage package;
    package.SetBitmap(bmp.data().toStdString());
    Clipboard::SetContent(package);

    package.SetBitmap("not a picture");
    EXPECT_THROW(Clipboard::SetContent(package), ClipboardError);

    // Checked after the refused package, which must have left the earlier content in place.
    EXPECT_EQ(Driver::ClipboardBytes("image/bmp"), bmp.data().toStdString());
    EXPECT_EQ(QGuiApplication::clipboard()->image(), picture);
}

TEST(Window, CanBeMaximisedAndClosedWhileAPoolThreadHasTheModel)
{
    Window& window = Window::Current();
    const auto title = std::make_shared<Grid>();
    window.CoreTitleBar().set_ExtendViewIntoTitleBar(true);
    window.SetTitleBar(title);
    Show({title, std::make_shared<Grid>()});
    const auto frozen = window.FreezeContent();

    Driver::DoubleClick(title);
    EXPECT_TRUE(window.Widget()->isMaximized());
    Driver::Click("Restore");
    EXPECT_FALSE(window.Widget()->isMaximized());
    Driver::Click("Close");
    EXPECT_FALSE(window.Widget()->isVisible());

    // The pool thread blocks until the dispatcher has run its call, while this thread goes on to
    // destroy the window. DestroyCurrent must therefore let that work end before it returns.
    const auto work = Platform::Run([dispatcher = window.Dispatcher()] { Result(dispatcher.RunAsync([] {})); });
    Window::DestroyCurrent();
    EXPECT_TRUE(work.isFinished());
    // The guard from FreezeContent is still alive here, yet it must not freeze the window that
    // follows.
    EXPECT_FALSE(Window::Current().IsContentFrozen());
}

// The off-screen display, like a desktop without a window manager, moves and resizes no window itself.
TEST(Window, FollowsTheMouseByItsTitleAndEdgesWhereTheDesktopDoesNot)
{
    Window& window = Window::Current();
    const auto title = std::make_shared<Grid>();
    window.CoreTitleBar().set_ExtendViewIntoTitleBar(true);
    window.SetTitleBar(title);
    const auto root = Show({title, std::make_shared<Grid>()});
    QWidget& frame = *window.Widget();
    const QRect start = frame.geometry();

    Driver::Press(title, {Point{200, 100}});
    Driver::MoveTo(title, {230, 120});
    // Under the mouse again, or Qt would see it move once more.
    Driver::Release(title, {Point{200, 100}});
    EXPECT_EQ(frame.geometry(), start.translated(30, 20));

    const QRect moved = frame.geometry();
    // Two pixels inside the right edge of the 1000 wide window. Moving to 958 takes 40 off the
    // width, and the 40 downwards count for nothing at this edge.
    Driver::Press(root, {Point{998, 300}});
    Driver::MoveTo(root, {958, 340});
    EXPECT_EQ(frame.geometry(), moved.adjusted(0, 0, -40, 0));
    Driver::MoveTo(root, {500, 340});
    EXPECT_EQ(frame.width(), frame.minimumWidth());
    Driver::Release(root, {Point{500, 340}});

    const QRect narrowed = frame.geometry();
    // The upper left corner would move by 20 and 10, but the width is already at its minimum, so
    // the top alone gives way. It sinks by 10, which puts the resting pointer at 11 - 10 = 1
    // within the window, the point of the release.
    Driver::Press(root, {Point{1, 1}});
    Driver::MoveTo(root, {21, 11});
    Driver::Release(root, {Point{21, 1}});
    EXPECT_EQ(frame.geometry(), narrowed.adjusted(0, 10, 0, 0));
    Window::DestroyCurrent();
}

} // namespace
