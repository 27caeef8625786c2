/*
 * Checks the type descriptions through which markup finds, creates and changes objects by name. A
 * provider looks up types by name or by type identity, and a found type leads on to its members,
 * base type and activation. Two tests walk the complete tables of types and members, and the
 * others cover lookup failures, refused values, enumeration text and the choice between this
 * provider and an added one. The provider is new for each test, so a provider added in one does
 * not affect the next.
 */
#include "Kelvor/App.h"
#include "Kelvor/Views/MainView.h"
#include "Kelvor/view_models/BooleanToVisibilityConverter.h"
#include "Kelvor/xaml_type_info/XamlTypeInfoProvider.h"
#include "Kelvor/xaml_type_info/XamlUserType.h"
#include "platform/markup/Instance.h"
#include "platform/ui/GridSplitter.h"

#include <gmock/gmock.h>

using namespace Kelvor::Kelvor_XamlTypeInfo;
using namespace Platform;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Also the prefix of the two nested enumerations, and the parameter name expected when text cannot
// be turned into this type.
const std::string splitter = "Microsoft.Toolkit.Uwp.UI.Controls.GridSplitter";

class TypeInfo : public testing::Test {
protected:
    // Gives null both for an unknown name and for a type that is not described as a user type, so
    // callers that dereference it must name a user type.
    std::shared_ptr<XamlUserType> UserType(const std::string& name)
    {
        return std::dynamic_pointer_cast<XamlUserType>(provider.GetXamlTypeByName(name));
    }

    XamlTypeInfoProvider provider;
};

TEST_F(TypeInfo, EveryTypeHasOneDescriptorAndEveryConstructibleOneCanBeMade)
{
    const Kelvor::App app;
    const auto table = MakeTypeTable();
    // Pins the size of the table: a type added to or dropped from it has to change this number
    // too.
    EXPECT_EQ(table.size(), 54u);
    for (const TypeRow& row : table) {
        const auto type = provider.GetXamlTypeByType(row.type);
        // Compares pointers, not contents: both ways of asking must lead to the same descriptor.
        ASSERT_EQ(type, provider.GetXamlTypeByName(row.fullName)) << row.fullName;
        // Types without a user description are skipped, since asking one for its constructibility
        // can throw, as the page's base type shows below.
        if (const auto userType = UserType(row.fullName)) {
            EXPECT_NE(userType->BaseType(), nullptr) << row.fullName;
            // Activation is attempted only for constructible types, because the right side is not
            // evaluated for the others.
            EXPECT_TRUE(!userType->IsConstructible() || !userType->ActivateInstance().IsNull()) << row.fullName;
        }
    }
}

TEST_F(TypeInfo, EveryMemberCanBeReadAndUnlessReadOnlyWrittenAgain)
{
    const Kelvor::App app;
    const auto table = MakeMemberTable();
    EXPECT_EQ(table.size(), 37u);
    for (const MemberRow& row : table) {
        const auto owner = provider.GetXamlTypeByType(row.owner);
        const auto member = owner->GetMember(row.name);
        ASSERT_EQ(member, provider.GetMemberByLongName(owner->FullName() + "." + row.name));
        EXPECT_NE(member->Type(), nullptr) << row.name;

        const Object instance = owner->ActivateInstance();
        // Writes back the value just read, so a single check fits members of any type without
        // sample values. It is a function so that the throw can be caught by the matcher.
        const auto rewrite = [&] { member->SetValue(instance, member->GetValue(instance)); };
        if (member->IsReadOnly())
            EXPECT_THAT(rewrite, ThrowsMessage<InvalidOperationError>(StrEq("SetValue")));
        else
            EXPECT_NO_THROW(rewrite()) << row.name;
    }
}

TEST_F(TypeInfo, DescribesTheMainPage)
{
    const auto page = UserType("Kelvor.Views.MainView");
    EXPECT_EQ(page->UnderlyingType(), TypeOf<Kelvor::Views::MainView>());
    EXPECT_TRUE(page->IsConstructible() && page->IsLocalType() && !page->IsReturnTypeStub());
    EXPECT_EQ(page->BaseType()->FullName(), "Windows.UI.Xaml.Controls.Page");
    // The base is known by name alone and cannot answer this question, which is an error and not a
    // plain no.
    EXPECT_THROW(page->BaseType()->IsConstructible(), NotImplementedError);
    EXPECT_EQ(page->ContentProperty(), nullptr);
    // Members of the base type are not looked up through the page, so Content gives null.
    EXPECT_EQ(page->GetMember("Content"), nullptr);

    const auto member = page->GetMember("ViewModel");
    EXPECT_TRUE(member->IsDependencyProperty());
    EXPECT_EQ(member->Type(), UserType("Kelvor.ViewModels.MainViewModel"));
    // The type is described so that the member can refer to it, but markup cannot create one.
    EXPECT_FALSE(member->Type()->IsConstructible());
}

TEST_F(TypeInfo, WhatIsUnknownGivesNull)
{
    // Names must be complete and in the right case. A miss gives null, whereas an empty type
    // identity in the last check is an error.
    for (const char* name : {"", "kelvor.views.mainview", "MainView"}) {
        EXPECT_EQ(provider.GetXamlTypeByName(name), nullptr);
        EXPECT_EQ(provider.GetMemberByLongName(name), nullptr);
    }
    EXPECT_EQ(provider.GetXamlTypeByType(TypeOf<char>()), nullptr);
    EXPECT_THROW(provider.GetXamlTypeByType({}), ArgumentError);
}

TEST_F(TypeInfo, MembersRefuseOtherOwnersAndOtherValues)
{
    const auto type = UserType("Kelvor.ViewModels.BooleanToVisibilityConverter");
    const auto isInverse = type->GetMember("IsInverse");
    const Object converter = type->ActivateInstance();
    isInverse->SetValue(converter, Object(true));
    // The number 0 is not converted to a Boolean value, and the refused write leaves the earlier
    // true in place.
    EXPECT_THROW(isInverse->SetValue(converter, Object(0)), InvalidCastError);
    EXPECT_TRUE(CastInstance<Kelvor::ViewModels::BooleanToVisibilityConverter>(converter)->IsInverse());

    const Object other = UserType("Kelvor.ViewModels.DoubleToStringConverter")->ActivateInstance();
    EXPECT_THROW(isInverse->GetValue(other), InvalidCastError);
}

TEST_F(TypeInfo, EnumerationTextCombinesNamesAndNumbers)
{
    const auto direction = UserType(splitter + ".GridResizeDirection");
    // Parts are separated by commas and combined as bits: Rows is 2 and Columns 1, giving 3, and
    // "+4,Rows" gives 4 | 2 = 6. Spaces and case are ignored, and an unknown or empty text gives 0
    // without an error.
    const std::pair<const char*, int> cases[] = {{"Columns", 1}, {"Rows, Columns", 3}, {" columns ", 1}, {"2", 2},
                                                 {"+4,Rows", 6}, {"Sideways", 0},      {"", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(direction->CreateFromString(text), Object(number)) << text;

    const auto cursor = UserType(splitter + ".GripperCursorType");
    EXPECT_EQ(cursor->CreateFromString("Default"), Object(-1));
    EXPECT_EQ(cursor->CreateFromString("Wait"), Object(int(GridSplitter::GripperCursorType::Wait)));
    // Text conversion belongs to the enumerations. Another type refuses it and names itself in the
    // error.
    EXPECT_THAT([&] { UserType(splitter)->CreateFromString("text"); },
                testing::Throws<ArgumentError>(testing::Property(&ArgumentError::ParamName, splitter)));
}

TEST_F(TypeInfo, AnotherProviderFillsGapsAndReplacesForeignStubsWithWhatItCanMake)
{
    // Returns the same answer to any question, so the outcome depends on how the provider under
    // test judges that answer.
    struct Answering : IXamlMetadataProvider {
        std::shared_ptr<IXamlType> GetXamlType(Type) override { return answer; }
        std::shared_ptr<IXamlType> GetXamlType(const std::string&) override { return answer; }
        std::vector<XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }

        std::shared_ptr<XamlUserType> answer;
    };
    // An unknown name takes whatever is offered. A type already known here but not described by
    // this program's own view models gives way only to an answer that can be constructed, and
    // MainViewModel keeps its own description even against such an answer.
    const struct {
        const char* name;
        bool isConstructible, isTaken;
    } cases[] = {{"Other.Control", false, true},
                 {"Microsoft.Graphics.Canvas.CanvasDevice", false, false},
                 {"Kelvor.IntegrationTarget", true, true},
                 {"Kelvor.ViewModels.MainViewModel", true, false}};

    const auto other = std::make_shared<Answering>();
    provider.OtherProviders().push_back(other);
    for (const auto& c : cases) {
        // The type identity is unrelated to the name on purpose of the lookup being by name alone;
        // the four names differ, so no case repeats the question of an earlier one.
        other->answer = std::make_shared<XamlUserType>(provider, c.name, TypeOf<char>(), nullptr);
        if (c.isConstructible)
            other->answer->set_Activator([] { return Object(); });
        EXPECT_EQ(provider.GetXamlTypeByName(c.name) == other->answer, c.isTaken) << c.name;
    }
}

} // namespace
