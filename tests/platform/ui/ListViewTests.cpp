#include "platform/core/ISupportIncrementalLoading.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TextBox.h"
#include "tests/platform/ui/UiTesting.h"

#include <random>

namespace {

using namespace Platform;
using namespace Testing;
using testing::ElementsAre;
using Log = std::vector<std::string>;
using Names = ObservableList<std::string>;

std::shared_ptr<Names> Numbers(int first, int count)
{
    auto names = std::make_shared<Names>();
    for (int i = first; i < first + count; ++i)
        names->Add(std::to_string(i));
    return names;
}

std::string Joined(const std::vector<Object>& items)
{
    std::string text;
    for (const Object& item : items)
        text += (text.empty() ? "" : " ") + item.As<std::string>();
    return text;
}

/// A list whose rows, 30 high, hold a box named "Name" with the item's text and a button named "Mark".
class Rows : public testing::Test {
protected:
    struct Bindings : IDataTemplateExtension {
        explicit Bindings(TextBox& box) : box(box) {}

        int ProcessBindings(ContainerContentChangingEventArgs& args) override
        {
            box.set_Text(args.Item.As<std::string>());
            return -1;
        }
        void ResetTemplate() override {}

        TextBox& box;
    };

    Rows()
    {
        list->set_ItemTemplate(std::make_shared<DataTemplate>([this] { return MakeRow(); }));
        subscriptions += list->SelectionChanged.Subscribe([this](UIElement&, SelectionChangedEventArgs& args) {
            log.push_back("+" + Joined(args.AddedItems) + " -" + Joined(args.RemovedItems));
            onEvent();
        });
        Show({list});
    }

    ~Rows() override
    {
        onEvent = [] {};
        Window::DestroyCurrent();
    }

    std::shared_ptr<UIElement> MakeRow()
    {
        ++rowsMade;
        const auto row = std::make_shared<StackPanel>();
        const auto box = Named<TextBox>("Name");
        const auto button = Named<Button>("Mark");
        row->set_Orientation(Orientation::Horizontal);
        row->set_Height(30);
        row->AddChild(box);
        row->AddChild(button);
        On(*box, box->LostFocus, [this, &box = *box] {
            if (box.IsModified()) {
                log.push_back(box.DataContext().As<std::string>() + " renamed " + box.Text());
                onEvent();
            }
        });
        On(*button, button->Click, [this, &button = *button] {
            log.push_back(button.DataContext().As<std::string>() + " marked");
            onEvent();
        });
        DataTemplate::SetExtensionInstance(*row, std::make_shared<Bindings>(*box));
        return row;
    }

    void Fill(int first, int count)
    {
        list->set_ItemsSource(Numbers(first, count));
        Driver::Settle();
    }

    std::string TopRow() const { return Driver::TextsIn(list).at(0); }

    std::shared_ptr<ListView> list = std::make_shared<ListView>();
    std::function<void()> onEvent = [] {};
    Log log;
    int rowsMade = 0;
    Subscriptions subscriptions;
};

TEST_F(Rows, TenThousandNeedOnlyAScreenfulOfContainers)
{
    Fill(0, 10'000);
    Driver::Wheel(list, 10);
    EXPECT_EQ(TopRow(), "30");

    Driver::Click(list);
    Driver::PressKey("End");
    EXPECT_EQ(Driver::TextsIn(list).back(), "9999");
    EXPECT_TRUE(list->ContainerFromIndex(9999)->IsSelected());
    EXPECT_EQ(list->ContainerFromIndex(0), nullptr);

    Fill(20'000, 10'000);
    EXPECT_EQ(TopRow(), "20000");
    EXPECT_LE(rowsMade, 600 / 30 + 3);
}

TEST_F(Rows, KeysAndModifiersSelect)
{
    Fill(0, 100);
    list->set_SelectionMode(ListViewSelectionMode::Extended);
    Driver::Click(list->ContainerFromIndex(2));
    const std::pair<const char*, const char*> keys[] = {
        {"Down", "3"}, {"Shift+Down", "3 4"}, {"Shift+Down", "3 4 5"}, {"PgDown", "24"}, {"PgUp", "5"}, {"Home", "0"},
        {"Up", "0"}};
    for (const auto& [key, selected] : keys) {
        Driver::PressKey(key);
        EXPECT_EQ(Joined(list->SelectedItems()->Items()), selected) << key;
    }
    Driver::Click(list->ContainerFromIndex(7), {.control = true});
    Driver::Click(list->ContainerFromIndex(0), {.control = true});
    EXPECT_EQ(Joined(list->SelectedItems()->Items()), "7");
}

TEST_F(Rows, NewItemsKeepTheSelectionAndThePositionWhileTheItemIsThere)
{
    Fill(0, 1000);
    list->set_SelectedItem("500");
    list->ScrollIntoView("500", ScrollIntoViewAlignment::Leading);
    EXPECT_EQ(TopRow(), "500");
    Driver::Wheel(list, -1);
    const auto container = list->ContainerFromItem("500");

    Fill(0, 900);
    list->ScrollIntoView("500", ScrollIntoViewAlignment::Leading);
    EXPECT_EQ(TopRow(), "497");
    EXPECT_EQ(list->ContainerFromItem("500"), container);
    EXPECT_THAT(log, ElementsAre("+500 -"));

    Fill(0, 10);
    list->set_SelectedItem("500");
    EXPECT_THAT(log, ElementsAre("+500 -", "+ -500"));
    EXPECT_TRUE(list->SelectedItem().IsNull());
}

TEST_F(Rows, AClickAndTheFocusSurviveTheRebuildThatACommitCauses)
{
    Fill(0, 5);
    onEvent = [this] { list->set_ItemsSource(Numbers(0, 5)); };

    Driver::ReplaceText(Driver::Find("Name", 1), "one");
    Driver::Click(Driver::Find("Mark", 3));
    Driver::ReplaceText(Driver::Find("Name", 2), "two");
    Driver::PressKey("Return");

    EXPECT_THAT(log, ElementsAre("1 renamed one", "3 marked", "2 renamed two"));
    EXPECT_EQ(Driver::FocusedElement(), Driver::Find("Name", 2));
}

TEST_F(Rows, TypedTextGoesToItsOwnItemWhenTheRowIsTakenAway)
{
    Fill(0, 1000);
    Driver::ReplaceText(Driver::Find("Name", 1), "one");
    Driver::Wheel(list, 50);
    Driver::Type("stray");
    Driver::ReplaceText(Driver::Find("Name", 0), "other");
    Fill(5000, 1000);

    EXPECT_THAT(log, ElementsAre("1 renamed one", "150 renamed other"));
    EXPECT_EQ(TopRow(), "5000");
}

TEST_F(Rows, AClickBegunOnOneItemDoesNotEndOnAnother)
{
    Fill(0, 5);
    const auto button = Driver::Find("Mark");
    Driver::Press(button);
    Fill(100, 5);
    Driver::Release(button);

    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Rows, StayTrueToTheItemsWhateverHandlersDoToThem)
{
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    int meddlingLeft = 0;
    onEvent = [&] {
        if (meddlingLeft-- <= 0)
            return;
        const auto names = std::static_pointer_cast<Names>(list->ItemsSource());
        if (const int choice = below(3); choice == 0 || names->size() < 10)
            list->set_ItemsSource(Numbers(below(20), 10 + below(60)));
        else if (choice == 1)
            names->RemoveAt(below(names->size()));
        else
            list->set_SelectedItem(names->ItemAt(below(names->size())));
    };
    subscriptions += list->ContainerContentChanging.Subscribe([&](UIElement&, auto&) { onEvent(); });
    std::vector<Object> announced;
    subscriptions +=
        list->SelectionChanged.Subscribe([&](UIElement&, auto&) { announced = list->SelectedItems()->Items(); });
    Fill(0, 50);

    for (int step = 0; step < 200; ++step) {
        meddlingLeft = below(4);
        switch (below(4)) {
        case 0:
            Driver::Click(list, {Point{600, 10.0 + below(200)}});
            break;
        case 1:
            Driver::Click(Driver::Find("Mark", below(5)));
            break;
        case 2:
            Driver::Wheel(list, below(11) - 5);
            break;
        default:
            Driver::ReplaceText(Driver::Find("Name", below(5)), "x");
            Driver::PressKey("Down");
        }
        ASSERT_EQ(announced, list->SelectedItems()->Items()) << step;
        const double top = list->Containers().at(0)->TransformToVisual(nullptr).Offset.Y;
        const std::size_t first = list->IndexOf(list->Containers().at(0)->Item()).value();
        for (const auto& container : list->Containers()) {
            const std::size_t index = list->IndexOf(container->Item()).value();
            ASSERT_EQ(container->TransformToVisual(nullptr).Offset.Y, top + 30.0 * (index - first)) << step;
            ASSERT_EQ(container->IsSelected(), container->Item() == list->SelectedItem()) << step;
        }
    }
    onEvent = [] {};
}

TEST_F(Rows, AreLeftAloneWhileFrozenAndCatchUpAfterwards)
{
    Fill(0, 1000);
    const auto before = list->Containers();
    auto frozen = Window::Current().FreezeContent();

    Driver::Click(list);
    Driver::Click("Mark");
    Driver::PressKey("Down");
    Driver::Wheel(list, 5);
    Driver::Resize(1000, 900);
    EXPECT_EQ(list->Containers(), before);
    EXPECT_THAT(log, ElementsAre());

    frozen.reset();
    EXPECT_EQ(Driver::TextsIn(list).size(), 30u);
    EXPECT_EQ(TopRow(), "0");
}

TEST_F(Rows, AreLoadedPageByPageAsTheEndComesIntoView)
{
    struct Pages : Names, ISupportIncrementalLoading {
        bool HasMoreItems() const override { return size() < 60; }
        Task<LoadMoreItemsResult> LoadMoreItemsAsync(std::uint32_t) override
        {
            for (int i = 0; i < 15; ++i)
                Add(std::to_string(size()));
            return RunNow([] { return LoadMoreItemsResult{15}; });
        }
    };
    const auto pages = std::make_shared<Pages>();
    list->set_ItemsSource(pages);
    Driver::Settle();
    EXPECT_EQ(pages->size(), 30u);

    for (int i = 0; i < 5; ++i)
        Driver::Wheel(list, 10);
    EXPECT_EQ(Driver::TextsIn(list).back(), "59");
}

TEST(GridView, FlowsAnewWhenItsTilesChangeSizeAndShowsAPlaceholderWhenEmpty)
{
    const auto grid = std::make_shared<GridView>();
    double side = 300;
    const auto fit = [&](const SelectorItem& container) {
        container.ContentTemplateRoot()->set_Width(side);
        container.ContentTemplateRoot()->set_Height(side);
    };
    const auto subscription =
        grid->ContainerContentChanging.Subscribe([&](UIElement&, auto& args) { fit(*args.ItemContainer); });
    const auto columns = [&] {
        Driver::Settle();
        const auto tiles = grid->Containers();
        return std::ranges::count_if(
            tiles, [&](const auto& tile) { return tile->TransformToVisual(tiles[0].get()).Offset.Y == 0; });
    };
    grid->set_PlaceholderText("Nothing yet.");
    Show({grid});
    EXPECT_THAT(Driver::TextsIn(grid), ElementsAre("Nothing yet."));

    grid->set_ItemsSource(Numbers(0, 200));
    EXPECT_EQ(columns(), 3);
    EXPECT_THAT(Driver::TextsIn(grid), ElementsAre("0", "1", "2", "3", "4", "5"));

    side = 190;
    for (const auto& container : grid->Containers())
        fit(*container);
    EXPECT_EQ(columns(), 5);
    EXPECT_EQ(grid->ContainerFromIndex(6)->TransformToVisual(grid->ContainerFromIndex(0).get()).Offset,
              (Point{194, 194}));
}

} // namespace
