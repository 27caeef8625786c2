#include "platform/core/Culture.h"
#include "platform/markup/Elements.h"
#include "platform/markup/Frame.h"
#include "platform/markup/document/MarkupDocument.h"
#include "tests/platform/markup/SampleView.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using testing::HasSubstr;

namespace {

/// A view of the markup `body`, which begins on line 2 of "View.xaml".
class LooseView : public UserControl, public Component {
public:
    explicit LooseView(const std::string& body)
    {
        const std::string root = R"(<UserControl xmlns="urn:kelvor:elements" xmlns:x="urn:kelvor:markup" )"
                                 R"(xmlns:t="using:Testing">)";
        const TemporaryFolder folder;
        Application::LoadComponent(*this, folder.Write("View.xaml", root + "\n" + body + "</UserControl>").Path());
    }

    void Connect(int, const Object&) override {}
    std::shared_ptr<IComponentConnector> GetBindingConnector(int, const Object&) override { return nullptr; }
};

TEST(Loader, ReadsLengthsTheSameInEveryCulture)
{
    const SampleApplication application;
    const ScopedCulture german("de_DE");
    const LooseView view(
        R"(<Grid ColumnDefinitions="Auto,1.5*>40,20" Padding="1,2.5"><Border Grid.Column="2"/></Grid>)");

    const auto grid = view.Content()->As<Grid>();
    ASSERT_EQ(grid->ColumnDefinitions().size(), 3u);
    EXPECT_TRUE(grid->ColumnDefinitions()[0].Width.IsAuto());
    EXPECT_EQ(grid->ColumnDefinitions()[1].Width, GridLength(1.5, GridUnitType::Star));
    EXPECT_EQ(grid->ColumnDefinitions()[1].MinWidth, 40);
    EXPECT_EQ(grid->ColumnDefinitions()[2].Width, GridLength(20));
    EXPECT_EQ(grid->Padding(), (Thickness{1, 2.5, 1, 2.5}));
    EXPECT_EQ(Grid::GetColumn(*grid->Children().front()), 2);
}

TEST(Loader, NamesTheFileAndLineOfWhatItDoesNotUnderstand)
{
    const SampleApplication application;
    const struct {
        const char *body, *message;
    } cases[] = {
        {"<Grid>\n<Buton/></Grid>", ":3: Markup cannot create a Buton."},
        {"<t:Missing/>", ":2: Markup cannot create a Testing.Missing."},
        {"<Grid\nWidth='1'\nText='a'/>", ":2: This element has no property Text."},
        {"<Grid>\n\n<Grid Width='wide'/></Grid>", ":4: \"wide\" is not a number."},
        {"<Grid Visibility='Hidden'/>", ":2: \"Hidden\" is not one of Visible, Collapsed."},
        {"<Grid Margin='1,2,3'/>", ":2: \"1,2,3\" is not one, two or four numbers."},
        {"<Grid/>\n<Grid/>", ":3: The element around this one has no room"},
        {"<Grid>\n<Grid.Header/></Grid>", ":3: The element around this one has no property Header."},
        {"<ListView><ListView.ItemTemplate><DataTemplate>\n<Buton/></DataTemplate></ListView.ItemTemplate></ListView>",
         ":3: Markup cannot create a Buton."},
        {"<TextBlock Text='{Binding A}'/>", ":2: Expected {x:Bind"},
        {"<TextBlock Text='{x:Bind A, Mode=Both}'/>", ":2: This binding has no option \"Mode=Both\"."},
        {"<TextBlock x:Key='a'/>", ":2: There is no directive x:Key."},
        {"<Grid>\n\n</Border>", ":4: "},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { LooseView view(c.body); },
                    testing::ThrowsMessage<MarkupError>(HasSubstr(std::string("View.xaml") + c.message)));
    }
}

TEST(Frame, ReportsAPageThatCannotBeMadeAndStaysEmpty)
{
    const SampleApplication application;
    const auto frame = std::make_shared<Frame>();
    std::string failed;
    const auto subscription = frame->NavigationFailed.Subscribe(
        [&](UIElement&, NavigationFailedEventArgs& args) { failed = args.SourcePageType.FullName(); });

    EXPECT_FALSE(frame->Navigate(TypeOf<SampleView>(), nullptr));
    EXPECT_EQ(failed, "Testing.SampleView");
    EXPECT_EQ(frame->Content(), nullptr);
}

} // namespace
