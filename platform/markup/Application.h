#pragma once

#include "platform/core/Event.h"
#include "platform/markup/ApplicationEventArgs.h"
#include "platform/markup/Component.h"

namespace Platform {

class Application;
class ContentControl;
class IXamlMetadataProvider;

using ApplicationInitializationCallback = std::function<std::unique_ptr<Application>()>;

/// The base of the application object. There is one at a time. A test or a tool that has its own Qt application can
/// make one, call `OnLaunched` and destroy it as often as it likes. UI thread only.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Takes the window with it, once the thread pool has run dry.
    virtual ~Application();

    /// Runs the program: launches the object that `create` makes and handles events until the window has closed.
    /// Returns the exit status, which is 0 unless the launch failed.
    static int Start(const ApplicationInitializationCallback& create);

    /// An `InvalidOperationError` if there is none.
    static Application& Current();

    /// Builds the view's content from markup. `address` is "ms-appx:///" with the path of an embedded file, or a
    /// file's own path. Faulty markup is a `MarkupError`.
    template <class View>
    static void LoadComponent(View& view, const std::string& address)
    {
        LoadComponent(view, view, address);
    }

    virtual void OnLaunched(const LaunchActivatedEventArgs&) {}

    /// The application object itself, which must implement that interface.
    IXamlMetadataProvider& MetadataProvider();

    /// Where bindings look for a converter that their view does not declare.
    ResourceDictionary& Resources() { return _resources; }

    /// Raised when the window has closed.
    Event<Application&, SuspendingEventArgs&> Suspending;

protected:
    Application();

private:
    static void LoadComponent(ContentControl& root, Component& component, const std::string& address);

    ResourceDictionary _resources;
};

} // namespace Platform
