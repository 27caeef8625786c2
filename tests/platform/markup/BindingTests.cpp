/*
 * Checks compiled bindings end to end: a sample view is shown in a window, driven by clicks and
 * keys, and compared with its model. Values flow from model to view on loading and on
 * notifications, and back when the user edits. The tests change the model through setters where a
 * notification is wanted, and write fields directly where it must be absent. Settle lets pending
 * work finish before results are read.
 */
#include "platform/core/Culture.h"
#include "platform/markup/Elements.h"
#include "platform/markup/Instance.h"
#include "platform/ui/Window.h"
#include "tests/platform/markup/SampleView.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Driver;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Supplies a model already attached to a view that is not yet shown, so a test can act before
// loading and then call Show itself.
class Bindings : public testing::Test {
protected:
    Bindings()
    {
        model->set_title("first");
        view->set_ViewModel(model);
    }

    void Show()
    {
        Window::Current().set_Content(view);
        Window::Current().Activate();
        Settle();
    }

    // Fills the list before the view loads, so the first layout already has its rows.
    void ShowWithItems(int count)
    {
        for (int i = 0; i < count; ++i)
            model->items->Add(std::make_shared<Item>(i));
        Show();
    }

    Item& ItemAt(std::size_t index) const { return *(*model->items)[index]; }

    // Leading alignment puts the item in the first visible row, so Find with index 0 then refers
    // to it.
    void ScrollTo(std::size_t index)
    {
        view->list->ScrollIntoView(model->items->ItemAt(index), ScrollIntoViewAlignment::Leading);
        Settle();
    }

    // Declared first, so the application exists before the view is built and outlives it.
    SampleApplication application;
    std::shared_ptr<SampleModel> model = std::make_shared<SampleModel>();
    std::shared_ptr<SampleView> view = std::make_shared<SampleView>();
};

TEST_F(Bindings, NothingFlowsBeforeTheViewLoads)
{
    view->slider->set_Value(80);
    EXPECT_EQ(model->share, 0.25);
    EXPECT_EQ(view->following->Text(), "");

    Show();
    // On loading the source wins: the 80 set earlier gives way to 0.25, shown as 25 percent.
    EXPECT_EQ(view->slider->Value(), 25);
    EXPECT_EQ(view->following->Text(), "first");
}

TEST_F(Bindings, ANewViewModelTakesOverAllButOneTimeTargets)
{
    Show();
    model->set_title("changed");
    EXPECT_EQ(view->following->Text(), "changed");

    const auto next = std::make_shared<SampleModel>();
    next->set_title("next");
    view->set_ViewModel(next);
    // The former model is still alive and still notifies, but nothing may listen to it any more.
    model->set_title("ignored");
    model->current->set_Amount(9);
    Click("Run");

    EXPECT_EQ(view->once->Text(), "first");
    EXPECT_EQ(view->following->Text(), "next");
    EXPECT_EQ(view->box->Text(), "1.5");
    EXPECT_THAT(model->senders, ElementsAre());
    EXPECT_THAT(next->senders, ElementsAre("Run"));
}

TEST_F(Bindings, ANotificationCountsByItsExactNameOrWithoutOne)
{
    Show();
    // Writing the field bypasses the setter, so the box can learn of it only from the
    // notifications raised below.
    model->current->amount = 3;
    model->current->PropertyChanged.Raise("amount");
    // A name that no target here depends on must be harmless even when raised from another thread;
    // join ends it before the check.
    std::jthread([&] { model->current->PropertyChanged.Raise("DataFiles"); }).join();
    EXPECT_EQ(view->box->Text(), "1.5");

    model->current->PropertyChanged.Raise("");
    EXPECT_EQ(view->box->Text(), "3");
    EXPECT_EQ(view->byValue->Text(), "30");
}

TEST_F(Bindings, PathsRunThroughReferencesAndRawPointers)
{
    Show();
    // The assignment notifies nobody, hence the explicit Raise. Both paths now end at the same
    // object, so one change updates both boxes.
    model->partner = &model->spare;
    model->PropertyChanged.Raise("Partner");
    model->spare.set_Amount(7);
    EXPECT_EQ(view->byReference->Text(), "7");
    EXPECT_EQ(view->byPointer->Text(), "7");
}

TEST_F(Bindings, ANullStepKeepsTheTargetsAndLetsGoOfTheObjectsBelowIt)
{
    Show();
    const auto item = model->current;
    view->set_ViewModel(nullptr);
    item->set_Amount(4);
    EXPECT_EQ(view->box->Text(), "1.5");

    // With the path broken, leaving the box has nowhere to write, and the click reaches no model.
    ReplaceText(view->box, "8");
    Click("Run");
    EXPECT_EQ(item->amount, 4);
    EXPECT_THAT(model->senders, ElementsAre());
    // The fixture holds the last reference, so the bindings have released theirs.
    EXPECT_EQ(model.use_count(), 1);
}

TEST_F(Bindings, StopTrackingCutsBothDirectionsUntilTheNextUpdate)
{
    Show();
    view->Bindings->StopTracking();
    model->set_title("changed");
    view->slider->set_Value(80);
    EXPECT_EQ(view->following->Text(), "first");
    EXPECT_EQ(model->share, 0.25);

    view->Bindings->Initialize();
    // Initialize also refreshes the one-time target, which a change of view model leaves alone.
    EXPECT_EQ(view->once->Text(), "changed");
    view->slider->set_Value(80);
    EXPECT_EQ(model->share, 0.8);
}

TEST_F(Bindings, ABoxCommitsFiniteNumbersAndThenShowsWhatIsStored)
{
    const ScopedCulture german("de_DE");
    Show();
    // The rows build on each other: refused input falls back to the 2.5 stored by the first. "3.5"
    // fails because the German decimal sign is a comma, and -1 is stored as 0, which the box then
    // shows.
    const struct {
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {{"2,50", 2.5, "2,5"},     {"abc", 2.5, "2,5"},   {"", 2.5, "2,5"},    {"NaN", 2.5, "2,5"},
                 {"Infinity", 2.5, "2,5"}, {"1e999", 2.5, "2,5"}, {"3.5", 2.5, "2,5"}, {"-1", 0, "0"}};
    for (const auto& c : cases) {
        const double before = model->current->amount;
        ReplaceText(view->box, c.typed);
        // Typing alone must not write; this box commits on Return.
        EXPECT_EQ(model->current->amount, before) << c.typed;
        PressKey("Return");
        EXPECT_EQ(model->current->amount, c.stored) << c.typed;
        EXPECT_EQ(view->box->Text(), c.shown) << c.typed;
    }
}

TEST_F(Bindings, WhatABindingShowsNeverComesBack)
{
    model->current->amount = 0.1 + 0.2; // shown as "0.3"
    Show();
    model->spare.set_Amount(1.0 / 3);
    // Entering and leaving a box without editing must not commit its rounded text, which would
    // turn 0.30000000000000004 into 0.3.
    for (const Element& box : {Element(view->box), Element(view->editor)}) {
        Click(box);
        PressKey("Return");
        PressKey("Tab");
    }
    EXPECT_EQ(model->current->writes, 0);
    EXPECT_EQ(model->spare.amount, 1.0 / 3);
}

TEST_F(Bindings, KeystrokesReachTheSourceAndLeaveTheTypedTextAlone)
{
    Show();
    const struct {
        const char* typed;
        double stored;
        const char* shownAtLast;
    } cases[] = {{"0.5", 0.5, "0.5"}, {"2.50", 2.5, "2.5"}, {".25", 0.25, "0.25"}, {"-3", 0, "0"}};
    for (const auto& c : cases) {
        ReplaceText(view->editor, c.typed);
        EXPECT_EQ(model->spare.amount, c.stored);
        // Rewriting the text during typing would turn "2.50" into "2.5" under the user's cursor,
        // so tidying waits until the box loses focus.
        EXPECT_EQ(view->editor->Text(), c.typed);
        PressKey("Tab");
        EXPECT_EQ(view->editor->Text(), c.shownAtLast);
    }
}

TEST_F(Bindings, AnEditGoesToTheItemItWasMadeOnWhenThePathMoves)
{
    Show();
    const auto edited = model->current;
    ReplaceText(view->box, "6");
    // The current item is replaced while the edit is pending. The 6 belongs to the old item, and
    // the box then shows the new item's 20.
    model->set_Current(std::make_shared<Item>(20));
    PressKey("Tab");

    EXPECT_EQ(edited->amount, 6);
    EXPECT_EQ(model->current->writes, 0);
    EXPECT_EQ(view->box->Text(), "20");
}

TEST_F(Bindings, NewItemsNeitherClearTheSourceNorLoseItsChoice)
{
    Show();
    // With an empty list the box has nothing to select, and that must not be written back as a
    // choice. When "b" returns at another position, it is selected again.
    for (const auto& choices : {std::vector<std::string>{}, {"c", "b"}}) {
        model->choices = choices;
        model->PropertyChanged.Raise("Choices");
        EXPECT_EQ(model->choice, "b");
    }
    EXPECT_EQ(TextOf(view->combo), "b");

    Choose(view->combo, "c");
    EXPECT_EQ(model->choice, "c");
}

TEST_F(Bindings, ARecycledRowServesItsPresentItemOnly)
{
    ShowWithItems(10'000);
    // The edit is left unfinished when the row scrolls away and is reused, so it must be stored in
    // item 1 and not in item 5001.
    ReplaceText(Find("Amount", 1), "77");
    ScrollTo(5000);
    EXPECT_LT(view->list->Containers().size(), 40u);
    EXPECT_EQ(ItemAt(1).amount, 77);

    // Item 0 is out of view, and its change must not show in the row that now serves item 5000.
    // Double then turns 5000 into 10000.
    ItemAt(0).set_Amount(123);
    Click(Find("Double", 0));
    Click(Find("Tell", 0));
    EXPECT_EQ(TextOf(Find("Amount", 0)), "10000");
    EXPECT_EQ(TextOf(Find("Amount", 1)), "5001");
    // One entry shows that reuse did not attach the click handler a second time.
    EXPECT_THAT(model->senders, ElementsAre("Tell"));

    int writes = 0;
    for (const auto& item : *model->items)
        writes += item->writes;
    // The typed 77, the 123 set above and the doubling; scrolling itself wrote nothing.
    EXPECT_EQ(writes, 3);
}

TEST_F(Bindings, RowsInReserveKeepNoItemAlive)
{
    ShowWithItems(3);
    const std::weak_ptr<Item> item = (*model->items)[0];
    model->items->ClearItems();
    Settle();
    // Rows kept for reuse must drop their data, or removed items would stay in memory.
    EXPECT_TRUE(item.expired());
}

TEST_F(Bindings, ATemplateFollowsItsDataContextAndRefusesAnotherType)
{
    // One instance of the row template, connected as the loader would, but outside any list.
    const auto root = std::make_shared<Grid>();
    const auto box = std::make_shared<TextBox>();
    view->GetBindingConnector(14, BoxInstance(root))->Connect(15, BoxInstance(box));

    const auto item = std::make_shared<Item>(4);
    root->set_DataContext(Object(item));
    EXPECT_EQ(box->Text(), "4");

    EXPECT_THAT(
        [&] { root->set_DataContext("text"); },
        testing::ThrowsMessage<ArgumentError>(testing::StrEq(
            "Incorrect type passed into template. Based on the x:DataType global::Testing.Item was expected.")));
    ContainerContentChangingEventArgs foreign;
    // The two ways of handing over an item report a wrong type with different errors, and after
    // both failures the template still follows its earlier item.
    foreign.Item = "text";
    EXPECT_THROW(DataTemplate::GetExtensionInstance(*root)->ProcessBindings(foreign), InvalidCastError);
    item->set_Amount(5);
    EXPECT_EQ(box->Text(), "5");
}

TEST_F(Bindings, AConverterThatTheViewLacksComesFromTheApplication)
{
    // Taken out of the view's resources but kept for later. Update then fails while neither place
    // has a converter, fails differently on a value of the wrong type, and succeeds once the
    // application supplies this one.
    const Object converter = view->Resources()->extract("PercentConverter").mapped();
    EXPECT_THROW(view->Bindings->Update(), LookupError);
    application.Resources()["PercentConverter"] = "no converter";
    EXPECT_THROW(view->Bindings->Update(), InvalidCastError);
    application.Resources()["PercentConverter"] = converter;
    view->Bindings->Update();
    EXPECT_EQ(view->slider->Value(), 25);
}

TEST_F(Bindings, AViewModelThatOutlivesItsViewDoesNotHoldIt)
{
    ShowWithItems(3);
    // The list is held past its view on purpose: neither it nor the model may keep the view alive.
    const auto list = view->list;
    const std::weak_ptr<SampleView> watched = std::exchange(view, nullptr);
    Window::DestroyCurrent();
    EXPECT_TRUE(watched.expired());

    // The sanitizers would see a listener that was left behind.
    model->set_title("changed");
    ItemAt(0).set_Amount(1);
}

} // namespace
