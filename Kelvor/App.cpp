/*
 * Brings up the user interface: a launch puts a frame into the window, loads the main page into it
 * and activates the window. The frame is not stored here but looked up through the window's
 * content each time, so that content alone tells whether an earlier launch got this far. Type
 * lookups go to one provider, made on first use.
 */
#include "Kelvor/App.h"

#include "Kelvor/Views/MainView.h"
#include "Kelvor/xaml_type_info/XamlTypeInfoProvider.h"
#include "platform/markup/Frame.h"
#include "platform/ui/Window.h"

using namespace Platform;

namespace Kelvor {
namespace {

// Null when the window's content is empty or is not a frame.
std::shared_ptr<Frame> RootFrame()
{
    return std::dynamic_pointer_cast<Frame>(Window::Current().Content());
}

} // namespace

App::App()
{
    InitializeComponent();
    _subscriptions += Suspending.Subscribe([](Application&, SuspendingEventArgs& e) { OnSuspending(e); });
}

// Defaulted here because the header only declares the provider, and its unique_ptr needs the
// complete type to delete it.
App::~App() = default;

void App::InitializeComponent()
{
    // The application has no markup of its own to load.
    _contentLoaded = true;
}

void App::OnLaunched(const LaunchActivatedEventArgs& e)
{
    auto rootFrame = RootFrame();
    if (!rootFrame) {
        rootFrame = std::make_shared<Frame>();
        _subscriptions += rootFrame->NavigationFailed.Subscribe(
            [](UIElement&, NavigationFailedEventArgs& failure) { OnNavigationFailed(failure); });
        Window::Current().set_Content(rootFrame);
    }
    // The frame stays empty, so a later ordinary launch finds it and still loads the page.
    if (e.PrelaunchActivated)
        return;
    if (!rootFrame->Content())
        rootFrame->Navigate(TypeOf<Views::MainView>(), Object(e.Arguments));
    Window::Current().Activate();
}

std::shared_ptr<Views::MainView> App::MainPage()
{
    const auto frame = RootFrame();
    return frame ? std::dynamic_pointer_cast<Views::MainView>(frame->Content()) : nullptr;
}

void App::OnSuspending(SuspendingEventArgs& e)
{
    e.SuspendingOperation.GetDeferral().Complete();
}

void App::OnNavigationFailed(const NavigationFailedEventArgs& e)
{
    // Keeps an exception that is being handled nested inside the new one.
    std::throw_with_nested(Error("Failed to load Page " + e.SourcePageType.FullName()));
}

std::shared_ptr<IXamlType> App::GetXamlType(Type type)
{
    return Provider().GetXamlTypeByType(type);
}

std::shared_ptr<IXamlType> App::GetXamlType(const std::string& fullName)
{
    return Provider().GetXamlTypeByName(fullName);
}

Kelvor_XamlTypeInfo::XamlTypeInfoProvider& App::Provider()
{
    if (!_provider)
        _provider = std::make_unique<Kelvor_XamlTypeInfo::XamlTypeInfoProvider>();
    return *_provider;
}

} // namespace Kelvor
