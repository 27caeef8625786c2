#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ContentControl.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/GridSplitter.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/TextBox.h"
#include "tests/platform/ui/UiTesting.h"
#include "tests/support/ErrorLog.h"

namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using Log = std::vector<std::string>;

Rect Bounds(const UIElement& element)
{
    const Point origin = element.TransformToVisual(nullptr).TransformPoint({});
    return {origin.X, origin.Y, element.ActualWidth(), element.ActualHeight()};
}

std::shared_ptr<Border> AddBox(Grid& grid, int column)
{
    auto box = std::make_shared<Border>();
    Grid::SetColumn(*box, column);
    grid.AddChild(box);
    return box;
}

TEST(Grid, SharesWhatFixedAndAutomaticColumnsLeave)
{
    const auto grid = std::make_shared<Grid>();
    grid->set_ColumnDefinitions({{GridLength(100)},
                                 {GridLength::Auto()},
                                 {GridLength(1, GridUnitType::Star)},
                                 {GridLength(3, GridUnitType::Star)}});
    const auto tooWide = AddBox(*grid, 0), fitted = AddBox(*grid, 1), quarter = AddBox(*grid, 2),
               rest = AddBox(*grid, 3);
    tooWide->set_MinWidth(500);
    fitted->set_Width(80);
    fitted->set_Margin({5, 10, 15, 0});
    rest->set_Height(50);
    rest->set_MaxWidth(200);
    rest->set_HorizontalAlignment(HorizontalAlignment::Stretch);
    rest->set_VerticalAlignment(VerticalAlignment::Bottom);
    Show({grid});

    EXPECT_EQ(Bounds(*fitted), (Rect{105, 10, 80, 590}));
    EXPECT_EQ(Bounds(*quarter), (Rect{200, 0, 200, 600}));
    EXPECT_EQ(Bounds(*rest), (Rect{600, 550, 200, 50}));

    fitted->set_Visibility(Visibility::Collapsed);
    Driver::Settle();
    EXPECT_EQ(Bounds(*quarter), (Rect{100, 0, 225, 600}));
}

TEST(StackPanel, TrimmedTextGivesWayFirst)
{
    const auto row = std::make_shared<StackPanel>();
    const auto name = std::make_shared<TextBlock>(), notes = std::make_shared<TextBlock>();
    name->set_Text("(+)760.6>184.1");
    notes->set_Text(std::string(100, 'x'));
    notes->set_TextTrimming(TextTrimming::CharacterEllipsis);
    row->set_Orientation(Orientation::Horizontal);
    row->set_Spacing(10);
    row->set_Width(200);
    row->AddChild(name);
    row->AddChild(notes);
    Show({row});

    EXPECT_EQ(name->ActualWidth(), name->NaturalWidth());
    EXPECT_EQ(notes->ActualWidth(), 190 - name->NaturalWidth());
    EXPECT_GT(notes->NaturalWidth(), 400);
}

TEST(GridSplitter, ResizesItsColumnWithinLimitsAndSaysSo)
{
    const auto grid = std::make_shared<Grid>();
    grid->set_ColumnDefinitions({{GridLength(200), 50}, {GridLength(100)}, {}});
    const auto splitter = std::make_shared<GridSplitter>();
    splitter->set_HorizontalAlignment(HorizontalAlignment::Right);
    grid->AddChild(splitter);
    double announced = 0;
    int doubleTaps = 0;
    On(*grid, grid->ColumnDefinitionsChanged,
       [&, &grid = *grid] { announced = grid.ColumnDefinitions()[0].Width.Value(); });
    On(*splitter, splitter->DoubleTapped, [&] { ++doubleTaps; });
    Show({grid});

    Driver::Drag(splitter, {4, 10}, {64, 10});
    EXPECT_EQ(announced, 260);
    EXPECT_EQ(grid->ActualColumnWidth(1), 100);
    Driver::Drag(splitter, {4, 10}, {-240, 10});
    EXPECT_EQ(announced, 50);
    Driver::DoubleClick(splitter);
    EXPECT_EQ(doubleTaps, 1);
    EXPECT_EQ(grid->ActualColumnWidth(0), 50);
}

TEST(UIElement, AllLoadBeforeAnyIsLoadedAndInheritTheDataContext)
{
    const auto outer = std::make_shared<Border>(), inner = std::make_shared<Border>();
    outer->set_Content(inner);
    inner->set_Visibility(Visibility::Collapsed);
    Log log;
    for (const auto& [element, name] : {std::pair{outer, "outer"}, {inner, "inner"}}) {
        On(*element, element->Loading, [&, name = std::string(name)] { log.push_back(name + " loading"); });
        On(*element, element->Loaded, [&, name = std::string(name)] { log.push_back(name + " loaded"); });
    }
    On(*inner, inner->DataContextChanged, [&] { log.push_back("context"); });

    Show({outer})->set_DataContext("study");

    EXPECT_THAT(log, ElementsAre("outer loading", "inner loading", "inner loaded", "outer loaded", "context"));
    EXPECT_EQ(inner->DataContext(), Object("study"));
}

TEST(UIElement, SurvivesHandlersThatRemoveItOrFail)
{
    const auto root = Show({Named<Button>("Vanish"), Named<Button>("Fail")});
    const std::weak_ptr vanishing = Driver::Find("Vanish");
    On(*root, vanishing.lock()->As<Button>()->Click, [&] { root->RemoveChild(*vanishing.lock()); });
    On(*root, Driver::Find("Fail")->As<Button>()->Click, [] { throw Error("Out of order."); });
    const ErrorLog log;

    Driver::Click(root, {Point{50, 50}});
    Driver::Click("Fail");

    EXPECT_TRUE(vanishing.expired());
    EXPECT_THAT(log.errors, ElementsAre("Out of order."));
}

TEST(UIElement, PointerPassesEmptyPanelsAndACaptureAlwaysEndsInARelease)
{
    const auto surface = std::make_shared<Border>();
    Log log;
    Subscriptions subscriptions;
    subscriptions += surface->PointerPressed.Subscribe([&](UIElement& sender, PointerRoutedEventArgs& args) {
        sender.CapturePointer();
        log.push_back(args.IsRightButtonPressed ? "right" : "left");
    });
    subscriptions += surface->PointerReleased.Subscribe([&](UIElement&, PointerRoutedEventArgs& args) {
        log.push_back("up at " + std::to_string(static_cast<int>(args.Position.X)));
    });
    surface->set_Margin({100, 0, 0, 0});
    Show({surface})->AddChild(std::make_shared<Grid>());

    Driver::Press(surface);
    Driver::Click(surface, {.button = Driver::MouseButton::Right});
    Driver::Release(surface, {Point{-30, 5}});
    Driver::Press(surface, {Point{7, 7}});
    surface->set_Visibility(Visibility::Collapsed);

    EXPECT_THAT(log, ElementsAre("left", "right", "up at -30", "left", "up at 7"));
    surface->set_Visibility(Visibility::Visible);
    Driver::Release(surface);
}

TEST(TextBox, EveryWayOfMovingOnCommitsOnceAndBeforeTheClick)
{
    const auto box = Named<TextBox>("Start");
    const auto button = Named<Button>("Copy");
    Log log;
    On(*box, box->LostFocus, [&, &box = *box] {
        if (box.IsModified())
            log.push_back(box.Text());
    });
    On(*button, button->Click, [&] { log.push_back("click"); });
    Show({box, button, Named<Border>("Canvas")});

    const std::pair<std::function<void()>, Log> ways[] = {
        {[] { Driver::PressKey("Return"); }, {"2.5"}},
        {[] { Driver::PressKey("Tab"); }, {"2.5"}},
        {[] { Driver::Click("Canvas"); }, {"2.5"}},
        {[] { Driver::Click("Copy"); }, {"2.5", "click"}},
        {[] { const auto frozen = Window::Current().FreezeContent(); }, {"2.5"}}};
    for (const auto& [moveOn, expected] : ways) {
        box->set_Text("1.23456789012346");
        Driver::Click(box);
        Driver::PressKey("Return");
        Driver::ReplaceText(box, "2.5");
        EXPECT_THAT(log, ElementsAre());
        moveOn();
        EXPECT_EQ(log, expected);
        Driver::Click("Canvas");
        EXPECT_EQ(std::exchange(log, {}), expected);
    }
}

TEST(Keyboard, TabFollowsTheLayoutAndOperatesEveryControl)
{
    const auto toggle = Named<ToggleButton>("Zoom"), disabled = Named<ToggleButton>("Disabled");
    const auto slider = Named<Slider>("Size");
    const auto tag = Named<TextBlock>("Type");
    disabled->set_IsEnabled(false);
    tag->set_IsTabStop(true);
    slider->set_Minimum(200);
    slider->set_Maximum(800);
    slider->set_StepFrequency(10);
    slider->set_Value(400);
    int taps = 0;
    On(*tag, tag->Tapped, [&] { ++taps; });
    Show({tag, disabled, slider, toggle});
    Grid::SetRow(*tag, 3);
    Grid::SetRow(*toggle, 0);

    for (const char* key : {"Tab", "Space", "Tab", "Right", "Tab", "Return", "Tab", "Shift+Tab", "Space"})
        Driver::PressKey(key);

    EXPECT_EQ(toggle->IsChecked(), true);
    EXPECT_EQ(slider->Value(), 410);
    EXPECT_EQ(taps, 2);
}

TEST(ComboBox, TellsTheUsersChoiceFromTheProgramsAndIgnoresTheWheel)
{
    const auto box = std::make_shared<ComboBox>();
    const auto fill = [&](Log names) { box->set_ItemsSource(std::make_shared<ObservableList<std::string>>(names)); };
    Log log;
    On(*box, box->GotFocus, [&] {
        if (log.size() == 1)
            log.push_back("focus");
    });
    const auto subscription = box->SelectionChanged.Subscribe([&](UIElement&, SelectionChangedEventArgs& args) {
        log.push_back((args.IsUserChoice ? "user: " : "program: ") + Driver::TextOf(box));
    });
    box->set_VerticalAlignment(VerticalAlignment::Top);
    Show({box});

    fill({"A", "B"});
    box->set_SelectedItem("B");
    fill({"C", "A", "B"});
    Driver::Choose(box, "A");
    Driver::Wheel(box, 1);
    fill({"C"});

    EXPECT_THAT(log, ElementsAre("program: B", "focus", "user: A", "program: "));
}

TEST(Flyout, OpensOnARightPressWithoutTogglingAndClosesOnATap)
{
    const auto toggle = Named<ToggleButton>("Sort");
    const auto choice = std::make_shared<TextBlock>();
    const auto flyout = std::make_shared<Flyout>();
    choice->set_Text("Area");
    flyout->set_Content(choice);
    toggle->set_AttachedFlyout(flyout);
    toggle->set_DataContext("channels");
    const auto subscription = toggle->PointerPressed.Subscribe([](UIElement& sender, PointerRoutedEventArgs& args) {
        if (args.IsRightButtonPressed)
            Flyout::ShowAttachedFlyout(sender);
    });
    On(*choice, choice->Tapped, [&flyout = *flyout] { flyout.Hide(); });
    Show({toggle, std::make_shared<Border>()});

    Driver::Click("Sort", {.button = Driver::MouseButton::Right});
    ASSERT_TRUE(flyout->IsOpen());
    EXPECT_EQ(choice->DataContext(), Object("channels"));
    Driver::Click("Area");

    EXPECT_FALSE(flyout->IsOpen());
    EXPECT_EQ(toggle->IsChecked(), false);
}

} // namespace
