/*
 * Creates the main view model, loads the page and, on navigation, extends the page into the
 * window's title bar. Two events then keep the top row fitting: the page's size decides whether
 * captions are shown, and the title bar's metrics set the row's height and side padding.
 */
#include "Kelvor/Views/MainView.h"

#include "Kelvor/Views/BarGraphControlView.h"
#include "Kelvor/Views/ChannelListControlView.h"
#include "Kelvor/Views/ChromControlView.h"
#include "Kelvor/Views/DetailedDataFilesListView.h"
#include "Kelvor/Views/TargetEditControlView.h"
#include "Kelvor/Views/TargetInfoControlView.h"
#include "Kelvor/Views/TargetListControlView.h"
#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/MainViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/Window.h"

using namespace Platform;

namespace Kelvor::Views {

const DependencyProperty<std::shared_ptr<ViewModels::MainViewModel>> MainView::ViewModelProperty("ViewModel");

MainView::MainView()
{
    // The data context and the view model are set before the markup is loaded, so that its
    // bindings find them.
    set_DataContext(Object(this));
    set_ViewModel(std::make_shared<ViewModels::MainViewModel>());
    InitializeComponent();
    _sizeChanged =
        SizeChanged.Subscribe([this](UIElement&, SizeChangedEventArgs& args) { FitCaptionsTo(args.NewSize.Width); });
}

/// A narrow window drops some captions rather than clip them all.
void MainView::FitCaptionsTo(double width)
{
    constexpr double WidthForAllCaptions = 1220;
    // The limit itself still counts as room: 1220 shows the captions, 1219 drops them.
    const bool hasRoom = width >= WidthForAllCaptions;
    // The caption is restored from the accessible name, so the two texts must be the same. The bar
    // may hold buttons only.
    for (const auto& button : RightTopBar->Children())
        button->As<Button>()->set_Content(hasRoom ? button->AccessibleName() : "");
    panelSizeLabel->set_Visibility(hasRoom ? Visibility::Visible : Visibility::Collapsed);
}

void MainView::OnNavigatedTo(NavigationEventArgs& args)
{
    Page::OnNavigatedTo(args);
    SetTitleBar();
}

void MainView::SetTitleBar()
{
    Window& window = Window::Current();
    window.CoreTitleBar().set_ExtendViewIntoTitleBar(true);
    window.TitleBar().set_ButtonBackgroundColor(Colors::Transparent);
    // The metrics can change while the page is shown, so they are followed rather than read once.
    _layoutMetricsChanged = window.CoreTitleBar().LayoutMetricsChanged.Subscribe(
        [this](CoreApplicationViewTitleBar& titleBar) { CoreTitleBar_LayoutMetricsChanged(titleBar); });
    window.SetTitleBar(titleBarBar);
}

void MainView::CoreTitleBar_LayoutMetricsChanged(const CoreApplicationViewTitleBar& titleBar)
{
    titleBarPanel->set_Height(titleBar.Height());
    // The insets keep the row's content clear of the system's own buttons: with a right inset of
    // 138, it ends 138 before the edge.
    titleBarPanel->set_Padding({titleBar.SystemOverlayLeftInset(), 0, titleBar.SystemOverlayRightInset(), 0});
}

} // namespace Kelvor::Views

#include "Kelvor/Views/MainView.g.hpp"
