/*
 * Drives the application through its user interface: elements are found by accessible name, then
 * clicked, typed into or dragged as a user would. Constructing an Analyst launches the app. Reveal
 * scrolls channel rows, panels and target rows into view before they are used. Pick and
 * ChooseFromMenu queue an answer in _prompts before the click that should consume it. Push, Switch
 * and the methods that finish loading or saving files end in WaitUntilIdle, so that their effects
 * can be read right after.
 */
#include "tools/analyst/Analyst.h"

#include "Kelvor/App.h"
#include "Kelvor/Views/MainView.h"
#include "Kelvor/view_models/MainViewModel.h"
#include "platform/core/Culture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Driver {

using namespace Kelvor;
using namespace Platform;

namespace {

constexpr const char* ChannelList = "Channels";
constexpr const char* TargetRows = "Targets of the channel";
constexpr const char* PanelGrid = "Chromatograms";

// Searches depth first, beginning with the root itself, and returns the first match or null.
Element Descendant(const Element& root, const std::string& name)
{
    if (root->AccessibleName() == name)
        return root;
    for (const Element& child : root->VisualChildren()) {
        if (const Element found = Descendant(child, name))
            return found;
    }
    return nullptr;
}

std::shared_ptr<ListViewBase> List(const std::string& name)
{
    return Find(name)->As<ListViewBase>();
}

template <class Text>
std::vector<std::string> TextsOfItems(const std::string& list, Text text)
{
    std::vector<std::string> texts;
    // std::invoke lets the caller pass a pointer to a member function, such as
    // &IntegrationTarget::CompoundName.
    for (const Object& item : List(list)->Items())
        texts.push_back(std::invoke(text, item.As<std::shared_ptr<IntegrationTarget>>()));
    return texts;
}

std::size_t RowOfChannel(const std::vector<std::string>& texts, const std::string& text)
{
    const auto found = std::ranges::find(texts, text);
    if (found == texts.end())
        throw LookupError("The list has no channel \"" + text + "\".");
    return found - texts.begin();
}

/// The container of an item, scrolled into view.
Element Reveal(const std::string& listName, std::size_t index)
{
    const auto list = List(listName);
    // A list that loads in pages gets more once its end shows.
    for (std::size_t loaded = 0; index >= list->Items().size(); Settle()) {
        if (std::exchange(loaded, list->Items().size()) == list->Items().size())
            throw LookupError("\"" + listName + "\" has no item " + std::to_string(index) + ".");
        list->ScrollIntoView(list->Items().back());
    }
    list->ScrollIntoView(list->Items()[index]);
    Settle();
    return list->ContainerFromIndex(index);
}

// Clicks only if the state must change, since a click flips it. An indeterminate toggle counts as
// off.
void SetToggle(const Element& toggle, bool isOn)
{
    if (toggle->As<ToggleButton>()->IsChecked().value_or(false) != isOn)
        Click(toggle);
}

} // namespace

Element FindIn(const Element& root, const std::string& name)
{
    const Element found = Descendant(root, name);
    if (!found)
        throw LookupError("The item has no element named \"" + name + "\".");
    return found;
}

Analyst::Analyst(int windowWidth, int windowHeight) : _app(std::make_unique<App>())
{
    _app->OnLaunched({});
    Resize(windowWidth, windowHeight);
}

// Defined here, where App is a complete type, as the unique_ptr needs for deleting it.
Analyst::~Analyst() = default;

ViewModels::MainViewModel& Analyst::ViewModel() const
{
    return *App::MainPage()->ViewModel();
}

ViewModels::CanvasControlViewModel& Analyst::PanelViewModel(std::size_t panel) const
{
    // Without this check, std::next would run past the end of the container.
    if (panel >= PanelCount())
        throw LookupError("There is no panel " + std::to_string(panel) + ".");
    return *std::next(ViewModel().chromControlViewModel()->canvasControlViewModels()->begin(), panel)->second;
}

void Analyst::WaitUntilIdle() const
{
    WaitUntil([this] { return ViewModel().IsUIButtonsEnabled() && !Window::Current().IsContentFrozen(); });
}

void Analyst::Push(const std::string& button) const
{
    Click(button);
    WaitUntilIdle();
}

void Analyst::Switch(const std::string& toggle, bool isOn) const
{
    SetToggle(Find(toggle), isOn);
    WaitUntilIdle();
}

void Analyst::Enter(const Target& box, const std::string& text) const
{
    ReplaceText(box, text);
    PressKey("Return");
}

// Approaches the width in large steps, then in small ones. Each loop ends once a key press no
// longer brings the slider closer, and a press that moved it away is undone. With steps of 50 and
// 10, going from 200 to 330 ends the first loop at 350, after a try at 300, and the second steps
// back to 330.
void Analyst::SetPanelSize(double width) const
{
    const auto slider = Find("Panel size")->As<Slider>();
    const auto distance = [&] { return std::abs(slider->Value() - width); };
    slider->Focus();
    for (const auto& [up, down] : {std::pair{"PgUp", "PgDown"}, std::pair{"Right", "Left"}}) {
        for (double before = INFINITY; distance() > 0 && distance() < before;) {
            before = distance();
            const bool isTooSmall = slider->Value() < width;
            PressKey(isTooSmall ? up : down);
            if (distance() > before)
                PressKey(isTooSmall ? down : up);
        }
    }
}

// The answer must be queued before the click, and the picker count tells whether one was shown. An
// unused answer is withdrawn, so that it cannot reach a later picker.
void Analyst::Pick(const std::string& button, const std::vector<std::string>& paths)
{
    const std::size_t pickersBefore = _prompts.pickers.size();
    _prompts.WillPick(paths);
    Click(button);
    if (_prompts.pickers.size() == pickersBefore) {
        _prompts.ForgetAnswers();
        throw InvalidOperationError("\"" + button + "\" showed no picker.");
    }
}

// Returns without waiting, so that a test can act while the files are still loading.
void Analyst::StartOpeningFiles(const std::vector<std::string>& paths)
{
    Pick("Open data files", paths);
}

void Analyst::OpenFiles(const std::vector<std::string>& paths)
{
    StartOpeningFiles(paths);
    WaitUntilIdle();
}

void Analyst::LoadLibrary(const std::string& path)
{
    Pick("Load library", {path});
    WaitUntilIdle();
}

void Analyst::LoadTargets(const std::string& path)
{
    Pick("Load targets", {path});
    WaitUntilIdle();
}

void Analyst::SaveTargets(const std::string& path)
{
    Pick("Save targets", {path});
    WaitUntilIdle();
}

std::vector<std::string> Analyst::ListedChannels() const
{
    return TextsOfItems(ChannelList, &IntegrationTarget::CompoundName);
}

Element Analyst::ChannelRow(std::size_t row) const
{
    return Reveal(ChannelList, row);
}

void Analyst::ChooseChannel(const std::string& name) const
{
    Click(ChannelRow(RowOfChannel(ListedChannels(), name)));
}

// The compound is compared with the channel's whole text of related references, and the first
// match is clicked.
void Analyst::ChooseChannelOf(const std::string& compound) const
{
    const auto compounds = TextsOfItems(ChannelList, &IntegrationTarget::RelatedReferencesString);
    Click(ChannelRow(RowOfChannel(compounds, compound)));
}

void Analyst::Filter(const std::string& words) const
{
    ReplaceText("Filter channels", words);
}

void Analyst::SortBy(const std::string& mode) const
{
    Click("Sort", {.button = MouseButton::Right});
    const auto modes = List("Sort by");
    Click(modes->ContainerFromItem(Object(mode)));
    Switch("Sort", true);
}

std::size_t Analyst::PanelCount() const
{
    return ViewModel().chromControlViewModel()->canvasControlViewModels()->size();
}

Element Analyst::Panel(std::size_t panel) const
{
    // The panel is scrolled into view first, so that the pointer can reach its canvas.
    Reveal(PanelGrid, panel);
    return PanelViewModel(panel).canvasControl();
}

Element Analyst::PanelControl(std::size_t panel, const std::string& name) const
{
    return FindIn(Reveal(PanelGrid, panel), name);
}

// Maps the time linearly onto the canvas, in whole pixels and halfway down. On a canvas 500 wide
// that shows 2 to 12 minutes, 7 minutes lies at (7 - 2) / 10 * 500 = 250. If the canvas spans no
// time, its middle is used.
Point Analyst::PointAt(std::size_t panel, double minutes) const
{
    const Element canvas = Panel(panel);
    const auto& geometry = PanelViewModel(panel).cg();
    const double width = canvas->ActualWidth();
    const double left = geometry.pointerToTime(0), right = geometry.pointerToTime(width);
    const double x = left < right ? std::round((minutes - left) / (right - left) * width) : width / 2;
    return {x, std::round(canvas->ActualHeight() / 2)};
}

void Analyst::DragWindow(std::size_t panel, double fromMinutes, double toMinutes) const
{
    Drag(Panel(panel), PointAt(panel, fromMinutes), PointAt(panel, toMinutes));
}

void Analyst::ChooseFromMenu(std::size_t panel, const std::string& command)
{
    const Element canvas = Panel(panel);
    // As in Pick, an unchanged count means that the queued answer was not used, and it is
    // withdrawn before the error.
    const std::size_t menusBefore = _prompts.menus.size();
    _prompts.WillChoose(command);
    Click(canvas, {Point{10, 10}, MouseButton::Right});
    if (_prompts.menus.size() == menusBefore) {
        _prompts.ForgetAnswers();
        throw InvalidOperationError("The panel showed no menu.");
    }
    WaitUntilIdle();
}

void Analyst::SetSampleType(std::size_t panel, DataFileType type) const
{
    constexpr int typesOffered = 4;
    // The type is tested before the count, so a match on the fourth click is still accepted; the
    // error comes only after four clicks without one.
    for (int clicks = 0; PanelViewModel(panel).DataFile()->DataFileType() != type; ++clicks) {
        if (clicks == typesOffered)
            throw InvalidOperationError("The tag does not step to that sample type.");
        Click(PanelControl(panel, "Sample type"));
    }
}

void Analyst::SetLevel(std::size_t panel, double level) const
{
    Click(PanelControl(panel, "Sample level"));
    ReplaceText("Level", FormatNumber(level));
    PressKey("Esc");
}

std::vector<std::string> Analyst::ListedTargets() const
{
    return TextsOfItems(TargetRows, &IntegrationTarget::CompoundName);
}

Element Analyst::TargetControl(std::size_t row, const std::string& name) const
{
    return FindIn(Reveal(TargetRows, row), name);
}

void Analyst::SelectTarget(std::size_t row) const
{
    // In the row's margin, beside its boxes.
    Click(Reveal(TargetRows, row), {Point{2, 12}});
}

void Analyst::MarkAsStandard(std::size_t row, bool isStandard) const
{
    SetToggle(TargetControl(row, "Is internal standard"), isStandard);
}

void Analyst::ChooseStandard(std::size_t row, const std::string& standard) const
{
    Choose(TargetControl(row, "Internal standard"), standard);
}

Table Analyst::CopyChannelResults() const
{
    // Push returns once the application is idle again, so the clipboard is read after the command
    // has run.
    Push("Copy channel results");
    return Table(ClipboardText());
}

Table Analyst::CopyTargetResults() const
{
    Push("Copy target results");
    return Table(ClipboardText());
}

} // namespace Driver
