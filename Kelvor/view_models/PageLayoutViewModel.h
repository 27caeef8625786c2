/*
 * Keeps a page's layout and busy state in dependency properties, so that bindings and code share
 * one store: each getter and setter pair goes through `GetValue` and `SetValue`, and the class has
 * no data members of its own. The constructor fills in the maximum widths of the side panels and
 * the row heights by way of `InitializePanels`; column widths are left to whoever sets them.
 * Derived classes switch the progress display with `ShowProgressRing`, while the flag for the
 * buttons is set separately.
 */
#pragma once

#include "platform/ui/DependencyObject.h"
#include "platform/ui/Layout.h"

namespace Platform {
// Forward declarations are enough here, since the header uses these types only by reference or
// through `shared_ptr`. Code that converts to a `Grid` or uses its members needs the full header.
class Grid;
class UIElement;
} // namespace Platform

namespace Kelvor::ViewModels {

/// The part of `MainViewModel` that is about the page and not about the analysis: the sizes that a page may bind its
/// panes to, and what it shows while a command works.
class PageLayoutViewModel : public Platform::DependencyObject {
public:
    // Shortens the declarations below; a property's type argument must match what its getter
    // returns.
    template <class T>
    using Property = Platform::DependencyProperty<T>;

    // May be called again to restore the two maximum widths and four heights. It leaves column
    // widths, the busy state and the grid as they are.
    void InitializePanels();
    // Stores the sender as `mainGrid`, so code that uses the grid has to wait for this handler.
    void mainGrid_Loaded(Platform::UIElement& sender);

    // Shares ownership of the grid: the view model keeps it alive for as long as the property
    // holds it.
    static const Property<std::shared_ptr<Platform::Grid>> mainGridProperty;
    std::shared_ptr<Platform::Grid> mainGrid() const { return GetValue(mainGridProperty); }
    void set_mainGrid(std::shared_ptr<Platform::Grid> value) { SetValue(mainGridProperty, std::move(value)); }

    // The spelling of this name is also the registered string, so both have to change together
    // with any binding that uses it.
    static const Property<bool> isDetailedDataFilesListViewVisibileProperty;
    bool isDetailedDataFilesListViewVisibile() const { return GetValue(isDetailedDataFilesListViewVisibileProperty); }
    void set_isDetailedDataFilesListViewVisibile(bool value)
    {
        SetValue(isDetailedDataFilesListViewVisibileProperty, value);
    }

    // Busy state

    static const Property<bool> IsUIButtonsEnabledProperty;
    bool IsUIButtonsEnabled() const { return GetValue(IsUIButtonsEnabledProperty); }
    void set_IsUIButtonsEnabled(bool value) { SetValue(IsUIButtonsEnabledProperty, value); }

    // Change this through `ShowProgressRing` where possible; setting it alone leaves the
    // surrounding panel's visibility as it was.
    static const Property<bool> progressRingIsActiveProperty;
    bool progressRingIsActive() const { return GetValue(progressRingIsActiveProperty); }
    void set_progressRingIsActive(bool value) { SetValue(progressRingIsActiveProperty, value); }

    static const Property<Platform::Visibility> progressRingPanelVisibilityProperty;
    Platform::Visibility progressRingPanelVisibility() const { return GetValue(progressRingPanelVisibilityProperty); }
    void set_progressRingPanelVisibility(Platform::Visibility value)
    {
        SetValue(progressRingPanelVisibilityProperty, value);
    }

    // Sizes

    static const Property<double> leftPanelMaxWidthProperty;
    double leftPanelMaxWidth() const { return GetValue(leftPanelMaxWidthProperty); }
    void set_leftPanelMaxWidth(double value) { SetValue(leftPanelMaxWidthProperty, value); }

    // Caps are plain numbers, unlike the `GridLength` sizes below, because a maximum has no star
    // or auto form.
    static const Property<double> rightPanelMaxWidthProperty;
    double rightPanelMaxWidth() const { return GetValue(rightPanelMaxWidthProperty); }
    void set_rightPanelMaxWidth(double value) { SetValue(rightPanelMaxWidthProperty, value); }

    static const Property<Platform::GridLength> leftPanelWidthProperty;
    Platform::GridLength leftPanelWidth() const { return GetValue(leftPanelWidthProperty); }
    void set_leftPanelWidth(Platform::GridLength value) { SetValue(leftPanelWidthProperty, value); }

    static const Property<Platform::GridLength> leftResizeGripWidthProperty;
    Platform::GridLength leftResizeGripWidth() const { return GetValue(leftResizeGripWidthProperty); }
    void set_leftResizeGripWidth(Platform::GridLength value) { SetValue(leftResizeGripWidthProperty, value); }

    // `InitializePanels` sets none of the five column widths, so they keep their registered
    // defaults until a setter is called.
    static const Property<Platform::GridLength> centerPanelWidthProperty;
    Platform::GridLength centerPanelWidth() const { return GetValue(centerPanelWidthProperty); }
    void set_centerPanelWidth(Platform::GridLength value) { SetValue(centerPanelWidthProperty, value); }

    static const Property<Platform::GridLength> rightResizeGripWidthProperty;
    Platform::GridLength rightResizeGripWidth() const { return GetValue(rightResizeGripWidthProperty); }
    void set_rightResizeGripWidth(Platform::GridLength value) { SetValue(rightResizeGripWidthProperty, value); }

    static const Property<Platform::GridLength> rightPanelWidthProperty;
    Platform::GridLength rightPanelWidth() const { return GetValue(rightPanelWidthProperty); }
    void set_rightPanelWidth(Platform::GridLength value) { SetValue(rightPanelWidthProperty, value); }

    static const Property<Platform::GridLength> topPanelHeightProperty;
    Platform::GridLength topPanelHeight() const { return GetValue(topPanelHeightProperty); }
    void set_topPanelHeight(Platform::GridLength value) { SetValue(topPanelHeightProperty, value); }

    // The one height that starts as a star size, so this row grows and shrinks with the page.
    static const Property<Platform::GridLength> centerPanelHeightProperty;
    Platform::GridLength centerPanelHeight() const { return GetValue(centerPanelHeightProperty); }
    void set_centerPanelHeight(Platform::GridLength value) { SetValue(centerPanelHeightProperty, value); }

    static const Property<Platform::GridLength> centerResizeGripHeightProperty;
    Platform::GridLength centerResizeGripHeight() const { return GetValue(centerResizeGripHeightProperty); }
    void set_centerResizeGripHeight(Platform::GridLength value) { SetValue(centerResizeGripHeightProperty, value); }

    // Starts as auto, so the row is as high as its content.
    static const Property<Platform::GridLength> bottomPanelHeightProperty;
    Platform::GridLength bottomPanelHeight() const { return GetValue(bottomPanelHeightProperty); }
    void set_bottomPanelHeight(Platform::GridLength value) { SetValue(bottomPanelHeightProperty, value); }

protected:
    // Protected, so that only derived classes can be created. The sizes are set before a derived
    // constructor's body runs, which may therefore override them.
    PageLayoutViewModel() { InitializePanels(); }

    void ShowProgressRing(bool isShown);
};

} // namespace Kelvor::ViewModels
