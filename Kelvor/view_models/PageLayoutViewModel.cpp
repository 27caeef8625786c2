/*
 * Registers the layout properties and gives some of them values. Defaults written at registration
 * hold until a setter runs, whereas the sizes in `InitializePanels` are set on each object as its
 * constructor runs. As the properties are static objects that the constructor already uses, no
 * instance may be built before this file's statics are initialized.
 */
#include "Kelvor/view_models/PageLayoutViewModel.h"

#include "platform/ui/Grid.h"

namespace Kelvor::ViewModels {

using namespace Platform;
using Self = PageLayoutViewModel;

const Self::Property<std::shared_ptr<Grid>> Self::mainGridProperty("mainGrid");
const Self::Property<bool> Self::isDetailedDataFilesListViewVisibileProperty("isDetailedDataFilesListViewVisibile");
// True by default, so buttons bound to it work before any command has set it.
const Self::Property<bool> Self::IsUIButtonsEnabledProperty("IsUIButtonsEnabled", true);
const Self::Property<bool> Self::progressRingIsActiveProperty("progressRingIsActive");
const Self::Property<Visibility> Self::progressRingPanelVisibilityProperty("progressRingPanelVisibility",
                                                                           Visibility::Collapsed);
const Self::Property<double> Self::leftPanelMaxWidthProperty("leftPanelMaxWidth");
const Self::Property<double> Self::rightPanelMaxWidthProperty("rightPanelMaxWidth");
const Self::Property<GridLength> Self::leftPanelWidthProperty("leftPanelWidth");
const Self::Property<GridLength> Self::leftResizeGripWidthProperty("leftResizeGripWidth");
const Self::Property<GridLength> Self::centerPanelWidthProperty("centerPanelWidth");
const Self::Property<GridLength> Self::rightResizeGripWidthProperty("rightResizeGripWidth");
const Self::Property<GridLength> Self::rightPanelWidthProperty("rightPanelWidth");
const Self::Property<GridLength> Self::topPanelHeightProperty("topPanelHeight");
const Self::Property<GridLength> Self::centerPanelHeightProperty("centerPanelHeight");
const Self::Property<GridLength> Self::centerResizeGripHeightProperty("centerResizeGripHeight");
const Self::Property<GridLength> Self::bottomPanelHeightProperty("bottomPanelHeight");

void PageLayoutViewModel::InitializePanels()
{
    set_leftPanelMaxWidth(350);
    set_rightPanelMaxWidth(400);
    set_topPanelHeight(GridLength(60));
    // A star row takes what the others leave. With 800 DIPs and an auto row of 100, that is 800 -
    // 60 - 2 - 100 = 638. The weight 10 would matter only beside another star row.
    set_centerPanelHeight(GridLength(10, GridUnitType::Star));
    set_centerResizeGripHeight(GridLength(2));
    set_bottomPanelHeight(GridLength::Auto());
}

void PageLayoutViewModel::mainGrid_Loaded(UIElement& sender)
{
    set_mainGrid(sender.As<Grid>());
}

void PageLayoutViewModel::ShowProgressRing(bool isShown)
{
    // Both properties change together, so the ring never spins inside a collapsed panel.
    set_progressRingIsActive(isShown);
    set_progressRingPanelVisibility(isShown ? Visibility::Visible : Visibility::Collapsed);
}

} // namespace Kelvor::ViewModels
