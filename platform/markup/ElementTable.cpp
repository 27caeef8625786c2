/*
 * Two constant tables tie markup names to code: one leads from an element's name to a function
 * that makes it, the other from a property's name to a function that parses the text and calls the
 * setter. The parameter type of each setter chooses the parser, so a row needs no more than a name
 * and a pointer. Both lookups walk their table from the top and compare names exactly, including
 * case. A name that finds no row gives null or false, and the caller decides what that means.
 */
#include "platform/markup/ElementTable.h"

#include "platform/markup/AttributeText.h"
#include "platform/markup/Elements.h"

#include <string_view>

namespace Platform {
namespace {

struct ElementRow {
    std::string_view name;
    std::shared_ptr<UIElement> (*create)();
};

// The class needs a constructor without arguments, since the table has none to pass on, and must
// derive from `UIElement` for the pointer to convert.
template <class Element>
std::shared_ptr<UIElement> Create()
{
    return std::make_shared<Element>();
}

constexpr ElementRow elements[] = {
    {"AppBarButton", Create<AppBarButton>},
    {"AppBarToggleButton", Create<AppBarToggleButton>},
    {"AutoSuggestBox", Create<AutoSuggestBox>},
    {"Border", Create<Border>},
    {"Button", Create<Button>},
    {"ComboBox", Create<ComboBox>},
    {"Grid", Create<Grid>},
    {"ListBox", Create<ListBox>},
    {"ListView", Create<ListView>},
    {"ProgressRing", Create<ProgressRing>},
    {"Slider", Create<Slider>},
    {"StackPanel", Create<StackPanel>},
    {"TextBlock", Create<TextBlock>},
    {"TextBox", Create<TextBox>},
    {"ToggleButton", Create<ToggleButton>},
};

struct PropertyRow {
    std::string_view name;
    bool (*set)(UIElement& element, const std::string& text); ///< false for an element of another class
};

// `Owner` and `Value` are deduced from the setter. A parameter of type `const std::string&` is
// parsed as `std::string`, because reference and const are stripped first.
template <class Owner, class Value>
bool SetThrough(void (Owner::*setter)(Value), UIElement& element, const std::string& text)
{
    // The cast comes before the parsing, so a row for another class neither looks at the text nor
    // touches the element.
    auto* owner = dynamic_cast<Owner*>(&element);
    if (owner)
        (owner->*setter)(ParseAttribute<std::remove_cvref_t<Value>>(text));
    return owner != nullptr;
}

// Overload for attached properties such as `Grid.Row`. They belong to no class of the element, so
// any element takes them and the answer is true.
bool SetThrough(void (*attachedSetter)(UIElement&, int), UIElement& element, const std::string& text)
{
    attachedSetter(element, ParseAttribute<int>(text));
    return true;
}

// With the setter as a template argument, each row gets its own plain function, which fits in a
// constexpr table. The kind of pointer picks the `SetThrough` overload.
template <auto setter>
bool Set(UIElement& element, const std::string& text)
{
    return SetThrough(setter, element, text);
}

// A name may have several rows, one for each class that declares its own setter. `Icon` on a
// `ButtonBase` that is no `AutoSuggestBox` gets false from the first row and is set by the second.
constexpr PropertyRow properties[] = {
    {"AccessibleName", Set<&UIElement::set_AccessibleName>},
    {"ColumnDefinitions", Set<&Grid::set_ColumnDefinitions>},
    {"ColumnSpacing", Set<&Grid::set_ColumnSpacing>},
    {"Content", Set<&ButtonBase::set_Content>},
    {"Grid.Column", Set<&Grid::SetColumn>},
    {"Grid.ColumnSpan", Set<&Grid::SetColumnSpan>},
    {"Grid.Row", Set<&Grid::SetRow>},
    {"HasClearButton", Set<&AutoSuggestBox::set_HasClearButton>},
    {"Height", Set<&UIElement::set_Height>},
    {"HorizontalAlignment", Set<&UIElement::set_HorizontalAlignment>},
    {"Icon", Set<&AutoSuggestBox::set_Icon>},
    {"Icon", Set<&ButtonBase::set_Icon>},
    {"IsMomentary", Set<&ToggleButton::set_IsMomentary>},
    {"IsReadOnly", Set<&TextInput::set_IsReadOnly>},
    {"IsTabStop", Set<&UIElement::set_IsTabStop>},
    {"Label", Set<&AppBarButton::set_Label>},
    {"Label", Set<&AppBarToggleButton::set_Label>},
    {"Margin", Set<&UIElement::set_Margin>},
    {"Maximum", Set<&Slider::set_Maximum>},
    {"Minimum", Set<&Slider::set_Minimum>},
    {"MinWidth", Set<&UIElement::set_MinWidth>},
    {"Orientation", Set<&StackPanel::set_Orientation>},
    {"Padding", Set<&UIElement::set_Padding>},
    {"PlaceholderText", Set<&ComboBox::set_PlaceholderText>},
    {"PlaceholderText", Set<&ListViewBase::set_PlaceholderText>},
    {"PlaceholderText", Set<&TextInput::set_PlaceholderText>},
    {"RowDefinitions", Set<&Grid::set_RowDefinitions>},
    {"RowSpacing", Set<&Grid::set_RowSpacing>},
    {"SelectionMode", Set<&ListViewBase::set_SelectionMode>},
    {"Spacing", Set<&StackPanel::set_Spacing>},
    {"StepFrequency", Set<&Slider::set_StepFrequency>},
    {"Style", Set<&UIElement::set_Style>},
    {"Text", Set<&TextBlock::set_Text>},
    {"TextAlignment", Set<&TextBlock::set_TextAlignment>},
    {"TextTrimming", Set<&TextBlock::set_TextTrimming>},
    {"ToolTip", Set<&UIElement::set_ToolTip>},
    {"VerticalAlignment", Set<&UIElement::set_VerticalAlignment>},
    {"Visibility", Set<&UIElement::set_Visibility>},
    {"Width", Set<&UIElement::set_Width>},
};

} // namespace

std::shared_ptr<UIElement> CreatePlatformElement(const std::string& typeName)
{
    for (const auto& row : elements) {
        if (row.name == typeName)
            return row.create();
    }
    return nullptr;
}

bool SetPlatformProperty(UIElement& element, const std::string& name, const std::string& text)
{
    for (const auto& row : properties) {
        // A matching name alone does not end the search, because a later row may fit the element's
        // class.
        if (row.name == name && row.set(element, text))
            return true;
    }
    return false;
}

} // namespace Platform
