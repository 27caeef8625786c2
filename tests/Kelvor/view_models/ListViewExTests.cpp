/*
 * Checks that a list's selection and the IsSelected marks on its targets follow each other, in a
 * live window driven by clicks and scrolling. The fixture shows 500 targets; tests act on either
 * side, let the window settle and compare the other. At most one target ends up marked by a
 * visible list, and a collapsed list leaves the marks alone until it is shown again.
 */
#include "Kelvor/view_models/ListViewEx.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/Window.h"
#include "tests/support/Builders.h"
#include "tools/driver/WindowDriver.h"

#include <gmock/gmock.h>

using namespace Driver;
using namespace Kelvor;
using namespace Platform;
using testing::ElementsAre;

namespace {

class SelectionBoundList : public testing::Test {
protected:
    SelectionBoundList()
    {
        for (int i = 0; i < 500; ++i) {
            targets.push_back(std::make_shared<IntegrationTarget>("", Testing::MakeTransition(100 + i), 1, 2,
                                                                  IntegrationTargetType::Target));
        }
        list->set_ItemTemplate(std::make_shared<DataTemplate>([] {
            const auto row = std::make_shared<TextBlock>();
            row->set_Text("row");
            return row;
        }));
        Window::Current().set_Content(list);
        Window::Current().Activate();
        Publish();
    }

    // Hands the list a fresh copy of targets. Changes to the vector stay unseen by the list until
    // this is called again.
    void Publish()
    {
        list->set_ItemsSource(std::make_shared<ObservableList<std::shared_ptr<IntegrationTarget>>>(targets));
        Settle();
    }

    // Reads the targets rather than the rows, so it also covers items that have no row container
    // at the moment.
    std::vector<std::size_t> Marked() const
    {
        std::vector<std::size_t> marked;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i]->IsSelected())
                marked.push_back(i);
        }
        return marked;
    }

    std::vector<std::shared_ptr<IntegrationTarget>> targets;
    std::shared_ptr<Views::ListViewEx> list = std::make_shared<Views::ListViewEx>();
};

TEST_F(SelectionBoundList, TheUsersChoiceMovesTheMarkEvenFromARowOutOfView)
{
    Click(list->ContainerFromIndex(2));
    EXPECT_THAT(Marked(), ElementsAre(2));

    list->ScrollIntoView(Object(targets[300]));
    Settle();
    // After scrolling, none of the present rows may look selected, although target 2 still carries
    // the mark.
    for (const auto& row : list->Containers())
        EXPECT_FALSE(row->IsSelected());
    Click(list->ContainerFromIndex(300));
    EXPECT_THAT(Marked(), ElementsAre(300));
}

TEST_F(SelectionBoundList, AMarkSelectsItsRowAndBringsItIntoView)
{
    targets[1]->set_IsSelected(true);
    // The later mark wins: the one on target 1 is taken away and row 400 is scrolled to.
    targets[400]->set_IsSelected(true);
    Settle();
    EXPECT_THAT(Marked(), ElementsAre(400));
    ASSERT_NE(list->ContainerFromIndex(400), nullptr);
    EXPECT_TRUE(list->ContainerFromIndex(400)->IsSelected());

    targets[400]->set_IsSelected(false);
    EXPECT_EQ(list->SelectedItem(), Object());
}

TEST_F(SelectionBoundList, NewItemsBringTheirMarkAndOldOnesAreNoLongerFollowed)
{
    targets[0]->set_IsSelected(true);
    // Kept by its own pointer so that it can be marked after leaving the list.
    const auto late = targets.back();
    targets.pop_back();
    Publish();
    late->set_IsSelected(true);
    EXPECT_EQ(list->SelectedItem(), Object(targets[0]));

    // The late target was marked while outside the list, and the new list takes that mark as its
    // selection.
    targets = {targets[1], late};
    Publish();
    EXPECT_EQ(list->SelectedItem(), Object(late));
}

TEST_F(SelectionBoundList, ACollapsedListMarksNothing)
{
    list->set_Visibility(Visibility::Collapsed);
    targets[1]->set_IsSelected(true);
    // Selecting in the collapsed list puts no mark on target 2. Once the list is visible, the mark
    // on target 1 decides the selection.
    list->set_SelectedItem(Object(targets[2]));
    Publish();
    EXPECT_THAT(Marked(), ElementsAre(1));

    list->set_Visibility(Visibility::Visible);
    Settle();
    EXPECT_EQ(list->SelectedItem(), Object(targets[1]));
}

} // namespace
