#pragma once

#include "KelvorLibraryUWP/model/DataFileType.h"
#include "tools/analyst/Table.h"
#include "tools/driver/ScriptedPrompts.h"
#include "tools/driver/WindowDriver.h"

namespace Kelvor {
class App;
}
namespace Kelvor::ViewModels {
class CanvasControlViewModel;
class MainViewModel;
} // namespace Kelvor::ViewModels

namespace Driver {

/// The first element with this accessible name in an item, visible or not.
Element FindIn(const Element& root, const std::string& name);

/// Runs the whole program under the caller's Qt application, and does what its user does, by mouse and keyboard alone.
/// Only scrolling to an item and tabbing to the slider are cut short. Each action returns once the program is idle
/// again, and what cannot be done is an error. The functions of WindowDriver.h work on the same window. There is one at
/// a time.
///
/// Controls go by their accessible names, channels by the names that their list shows. Panels and target rows are
/// counted from 0, in the order shown.
class Analyst {
public:
    explicit Analyst(int windowWidth = 1600, int windowHeight = 900);
    /// Closes the window, busy or not.
    ~Analyst();

    /// Holds the dialogs that the program has shown.
    ScriptedPrompts& Prompts() { return _prompts; }

    // For looking behind the window

    Kelvor::ViewModels::MainViewModel& ViewModel() const;
    Kelvor::ViewModels::CanvasControlViewModel& PanelViewModel(std::size_t panel) const;

    // Buttons and boxes

    void WaitUntilIdle() const;
    /// Clicks a button, such as "Average", "Add anchor", "Add target" or "Remove target".
    void Push(const std::string& button) const;
    /// Clicks a toggle, such as "Deisotope", "Zoom", "Common scale", "Sort" or "Data files", unless it stands so.
    void Switch(const std::string& toggle, bool isOn) const;
    /// Types over a box's text and presses Return.
    void Enter(const Target& box, const std::string& text) const;
    /// Moves the slider with the keys, to the step nearest to `width`.
    void SetPanelSize(double width) const;

    // Files

    void OpenFiles(const std::vector<std::string>& paths);
    /// Returns while the program is busy.
    void StartOpeningFiles(const std::vector<std::string>& paths);
    void LoadLibrary(const std::string& path);
    void LoadTargets(const std::string& path);
    void SaveTargets(const std::string& path);

    // The channel list

    /// All that pass the filter, in view or not.
    std::vector<std::string> ListedChannels() const;
    /// Scrolls the row into view.
    Element ChannelRow(std::size_t row) const;
    void ChooseChannel(const std::string& name) const;
    /// The first that shows this as its library names.
    void ChooseChannelOf(const std::string& compound) const;
    void Filter(const std::string& words) const;
    /// Switches sorting on, by "Height" or "Area".
    void SortBy(const std::string& mode) const;

    // The panels

    std::size_t PanelCount() const;
    /// Scrolls the panel into view, and gives its canvas.
    Element Panel(std::size_t panel) const;
    /// Likewise its "Sample type" or "Sample level".
    Element PanelControl(std::size_t panel, const std::string& name) const;
    /// The pixel of the canvas that is nearest to a time on its axis, half way up.
    Platform::Point PointAt(std::size_t panel, double minutes) const;
    void DragWindow(std::size_t panel, double fromMinutes, double toMinutes) const;
    /// Right-clicks the panel and chooses a command, such as "Close File" or "Detect Features".
    void ChooseFromMenu(std::size_t panel, const std::string& command);
    /// Clicks the panel's tag until it shows this type.
    void SetSampleType(std::size_t panel, Kelvor::DataFileType type) const;
    /// Of a standard or a QC.
    void SetLevel(std::size_t panel, double level) const;

    // The targets of the chosen channel

    /// The names of all rows, in view or not.
    std::vector<std::string> ListedTargets() const;
    /// Scrolls the row into view, and gives its "Target name", "Target start", "Target end", "Is internal standard" or
    /// "Internal standard".
    Element TargetControl(std::size_t row, const std::string& name) const;
    void SelectTarget(std::size_t row) const;
    void MarkAsStandard(std::size_t row, bool isStandard = true) const;
    void ChooseStandard(std::size_t row, const std::string& standard) const;

    // Results

    Table CopyChannelResults() const;
    Table CopyTargetResults() const;

private:
    void Pick(const std::string& button, const std::vector<std::string>& paths);

    ScriptedPrompts _prompts;
    std::unique_ptr<Kelvor::App> _app;
};

} // namespace Driver
