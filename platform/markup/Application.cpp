/*
 * Runs the program around a single application object, which a file-wide pointer makes reachable.
 * Start sets up Qt first, then creates and launches the object and handles events. After the event
 * loop it waits for the suspension deferrals and destroys the window while the application object
 * still exists.
 */
#include "platform/markup/Application.h"

#include "platform/markup/IXamlMetadataProvider.h"
#include "platform/markup/Loader.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Window.h"

#include <QApplication>

#include <cerrno>
#include <iostream>

namespace Platform {
namespace {

Application* current = nullptr;

void Suspend(Application& application)
{
    // The deferrals point into these arguments, which therefore stay on the stack until the last
    // one is complete. Their count is a plain int, so they must be completed on this thread.
    SuspendingEventArgs args;
    application.Suspending.Raise(application, args);
    while (args.SuspendingOperation.IsDeferred())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void PrintWithCause(const std::exception& error)
{
    std::cerr << error.what() << '\n';
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    if (nested && nested->nested_ptr())
        std::cerr << Describe(nested->nested_ptr()) << '\n';
}

} // namespace

Application::Application()
{
    if (current)
        throw InvalidOperationError("There is an application object already.");
    ApplyTheme();
    // Set last: if the theme throws, no destructor will run to clear the pointer.
    current = this;
}

Application::~Application()
{
    Window::DestroyCurrent();
    // No event loop may be running by now to carry out deferred deletions, so they are forced
    // here, while Current still answers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    current = nullptr;
}

int Application::Start(const ApplicationInitializationCallback& create)
{
    // The program has no options, so Qt is shown none either.
    int argumentCount = 1;
    // Qt keeps referring to the count and the array, so both must outlive the Qt application.
    char* arguments[] = {program_invocation_name, nullptr};
    const QApplication qtApplication(argumentCount, arguments);
    try {
        // Declared inside the try block, so that a failed launch destroys it before the error is
        // printed and while Qt is still up.
        const auto application = create();
        ShowErrorsInDialogs();
        application->OnLaunched({});
        QApplication::exec();

        // Pool threads may still be at work for the window's content, which must go before the application does.
        SetErrorReporter(nullptr);
        Suspend(*application);
        Window::DestroyCurrent();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        PrintWithCause(error);
        return EXIT_FAILURE;
    }
}

Application& Application::Current()
{
    if (!current)
        throw InvalidOperationError("There is no application object.");
    return *current;
}

IXamlMetadataProvider& Application::MetadataProvider()
{
    // Throws std::bad_cast if the application class does not implement the interface.
    return dynamic_cast<IXamlMetadataProvider&>(*this);
}

void Application::LoadComponent(ContentControl& root, Component& component, const std::string& address)
{
    constexpr std::string_view embedded = "ms-appx:///";
    const std::string path = address.starts_with(embedded) ? ":/" + address.substr(embedded.size()) : address;
    LoadView(MarkupDocument::Read(path), root, component);
}

} // namespace Platform
