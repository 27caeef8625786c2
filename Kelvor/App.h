#pragma once

#include "platform/markup/Application.h"
#include "platform/markup/IXamlMetadataProvider.h"

namespace Platform {
struct NavigationFailedEventArgs;
}

namespace Kelvor {

namespace Kelvor_XamlTypeInfo {
class XamlTypeInfoProvider;
}
namespace Views {
class MainView;
}

/// The application object. It keeps nothing between runs. Under a Qt application of their own, tests and tools run
/// the whole program with it; the window goes when it does:
///
///     App app;
///     app.OnLaunched({});
///     const auto viewModel = App::MainPage()->ViewModel();
class App : public Platform::Application, public Platform::IXamlMetadataProvider {
public:
    App();
    ~App() override;

    /// Gives the window a frame if it has none. Unless this is a pre-launch, fills an empty frame with the main page
    /// and activates the window.
    void OnLaunched(const Platform::LaunchActivatedEventArgs& e) override;

    /// The page in the window; null before the launch.
    static std::shared_ptr<Views::MainView> MainPage();

    std::shared_ptr<Platform::IXamlType> GetXamlType(Platform::Type type) override;
    std::shared_ptr<Platform::IXamlType> GetXamlType(const std::string& fullName) override;
    std::vector<Platform::XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }

private:
    void InitializeComponent();
    static void OnSuspending(Platform::SuspendingEventArgs& e);
    [[noreturn]] static void OnNavigationFailed(const Platform::NavigationFailedEventArgs& e);
    Kelvor_XamlTypeInfo::XamlTypeInfoProvider& Provider();

    bool _contentLoaded = false;
    std::unique_ptr<Kelvor_XamlTypeInfo::XamlTypeInfoProvider> _provider;
    Platform::Subscriptions _subscriptions;
};

} // namespace Kelvor
