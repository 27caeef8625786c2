/*
 * Builds the two tables from which XamlTypeInfoProvider describes types and members to the markup
 * loader. Small templates turn a C++ type, and for members its accessors, into a row, so that a
 * row's type and its functions come from the same template arguments. Values travel through
 * getters and setters as Object, and `Unbox` turns them back into the C++ type on the way in.
 * Members refer to types by `Type`, and types to their bases by name, so a new member needs a row
 * in the type table for both its owner and its value type.
 */
#include "Kelvor/xaml_type_info/TypeTables.h"

#include "Kelvor/Views/BarGraphControlView.h"
#include "Kelvor/Views/ChannelListControlView.h"
#include "Kelvor/Views/ChromControlView.h"
#include "Kelvor/Views/ChromGridView.h"
#include "Kelvor/Views/DetailedDataFilesListView.h"
#include "Kelvor/Views/GroupedBarGraphControlView.h"
#include "Kelvor/Views/MainView.h"
#include "Kelvor/Views/TargetEditControlView.h"
#include "Kelvor/Views/TargetInfoControlView.h"
#include "Kelvor/Views/TargetListControlView.h"
#include "Kelvor/view_models/BarGraphControlViewModel.h"
#include "Kelvor/view_models/ChannelListControlViewModel.h"
#include "Kelvor/view_models/ChromControlViewModel.h"
#include "Kelvor/view_models/Converters.h"
#include "Kelvor/view_models/DetailedDataFilesListViewModel.h"
#include "Kelvor/view_models/GroupedBarGraphControlViewModel.h"
#include "Kelvor/view_models/ListViewEx.h"
#include "Kelvor/view_models/MainViewModel.h"
#include "Kelvor/view_models/TargetEditControlViewModel.h"
#include "Kelvor/view_models/TargetInfoControlViewModel.h"
#include "Kelvor/view_models/TargetListControlViewModel.h"
#include "KelvorLibraryUWP/analysis/IntegrationTarget.h"
#include "platform/markup/Instance.h"
#include "platform/ui/CanvasControl.h"
#include "platform/ui/GridSplitter.h"

using namespace Platform;
using namespace Kelvor::ViewModels;
using namespace Kelvor::Views;

namespace Kelvor::Kelvor_XamlTypeInfo {
namespace {

// Makes the object when markup creates an element or resource of type T, which must have a default
// constructor. It is a plain function because `TypeRow::activator` is a raw function pointer and
// can hold no state.
template <class T>
Object Activate()
{
    return BoxInstance(std::make_shared<T>());
}

// Leaves `baseName` empty, for which the provider makes a bare XamlSystemBaseType without base,
// members or activator. The name is passed in because it can differ from the C++ one: `float` is
// "Single" in markup.
template <class T>
TypeRow SystemType(std::string fullName)
{
    return {std::move(fullName), TypeOf<T>()};
}

// Kelvor's own types have the same name in markup as in C++.
template <class T>
TypeRow Creatable(std::string baseName)
{
    return {TypeOf<T>().FullName(), TypeOf<T>(), std::move(baseName), TypeRow::Local, Activate<T>};
}

// For a class that markup meets as the type of a member but does not create: there is no
// activator, so `IsConstructible` is false.
template <class T>
TypeRow ViewModelStub()
{
    // `Local` keeps the provider from asking the other providers, which it does for a stub without
    // that flag.
    return {TypeOf<T>().FullName(), TypeOf<T>(), "Windows.UI.Xaml.DependencyObject",
            TypeRow::Local | TypeRow::ReturnTypeStub};
}

/// The values count up from `first`.
template <class T>
TypeRow Enumeration(std::string fullName, int first, std::initializer_list<const char*> valueNames)
{
    // The base name makes this a XamlUserType, the class that keeps value names and can answer
    // `CreateFromString`.
    TypeRow row{std::move(fullName), TypeOf<T>(), "System.Enum"};
    // Values follow from position alone: with `first` = -1, "Default" is -1, "Arrow" 0 and "Cross"
    // 1. The names must therefore stand in the order of the C++ enumerators, without gaps; one
    // inserted in the middle shifts all that follow.
    for (const char* name : valueNames)
        row.enumValues.emplace_back(name, first++);
    return row;
}

/// An enumeration also takes the number that `CreateFromString` gives.
template <class Value>
Value Unbox(const Object& value)
{
    if constexpr (std::is_enum_v<Value>) {
        // The value can also arrive as the enumeration itself, as a getter returns it; then this
        // test fails and `As` below takes it.
        if (const int* number = value.GetIf<int>())
            return Value(*number);
    }
    return value.As<Value>();
}

// The type under which a value is listed in the type table. A pointer counts as the class it
// points to, because the rows are made for the classes themselves; otherwise `FullNameOf` would
// find no row and throw.
template <class Value>
Type TypeOfValue()
{
    if constexpr (IsPointer<Value>)
        return TypeOf<typename Value::element_type>();
    else
        return TypeOf<Value>();
}

// What the getter returns, without reference and const: a getter that returns `const Color&` gives
// `Color`. Both the listed type and the unboxing in `Plain` need this bare type.
template <class Owner, auto getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<decltype(getter), Owner&>>;

// The setter stays null, which `CreateXamlMember` takes as the sign of a read-only member.
template <class Owner, auto getter>
MemberRow ReadOnly(std::string name)
{
    // The accessor is a template argument and not a capture, since only a lambda without captures
    // converts to the raw function pointer in MemberRow.
    return {TypeOf<Owner>(), std::move(name), TypeOfValue<ValueOf<Owner, getter>>(),
            [](const Object& instance) { return Object((*CastInstance<Owner>(instance).*getter)()); }};
}

template <class Owner, auto getter, auto setter>
MemberRow Plain(std::string name)
{
    MemberRow row = ReadOnly<Owner, getter>(std::move(name));
    // The value is unboxed to the type that the getter returns, so the setter must accept that
    // type.
    row.setter = [](const Object& instance, const Object& value) {
        (*CastInstance<Owner>(instance).*setter)(Unbox<ValueOf<Owner, getter>>(value));
    };
    return row;
}

template <class Converter>
MemberRow IsInverse()
{
    return Plain<Converter, &Converter::IsInverse, &Converter::set_IsInverse>("IsInverse");
}

// A dependency property is read and written through the object's `GetValue` and `SetValue`, with
// the static property object as the key. `property` is a reference template argument, so it must
// have static storage; the name, the value type and both accessors all come from it.
template <class Owner, const auto& property>
MemberRow Bindable()
{
    using Value = typename std::remove_cvref_t<decltype(property)>::Value;
    return {
        .owner = TypeOf<Owner>(),
        .name = std::string(property.Name()),
        .type = TypeOfValue<Value>(),
        .getter = [](const Object& instance) { return Object(CastInstance<Owner>(instance)->GetValue(property)); },
        .setter = [](const Object& instance,
                     const Object& value) { CastInstance<Owner>(instance)->SetValue(property, Unbox<Value>(value)); },
        .isDependencyProperty = true};
}

} // namespace

// The provider searches this table from the top, by name or by type, and takes the first match, so
// neither column should hold a duplicate. A base name is looked up in turn: MainView leads to
// Page, whose row has no base, and GripperCursorType leads to System.Enum, System.ValueType and
// Object.
std::vector<TypeRow> MakeTypeTable()
{
    const std::string canvas = "Microsoft.Graphics.Canvas.UI.Xaml.CanvasControl";
    const std::string device = "Microsoft.Graphics.Canvas.CanvasDevice";
    // Also the prefix of the nested enumerations, whose full names are the splitter's name, a dot
    // and their own.
    const std::string splitter = "Microsoft.Toolkit.Uwp.UI.Controls.GridSplitter";
    const std::string userControl = "Windows.UI.Xaml.Controls.UserControl";
    return {
        {canvas, TypeOf<CanvasControl>(), userControl, TypeRow::None, Activate<CanvasControl>},
        SystemType<UserControl>(userControl),
        {device, TypeOf<CanvasDevice>(), "Object", TypeRow::ReturnTypeStub},
        SystemType<Object>("Object"),
        SystemType<float>("Single"),
        SystemType<bool>("Boolean"),
        {"Windows.UI.Color", TypeOf<Color>(), "System.ValueType", TypeRow::ReturnTypeStub},
        {"System.ValueType", TypeOf<ValueType>(), "Object"},
        SystemType<Size>("Windows.Foundation.Size"),
        Creatable<BarGraphControlView>(userControl),
        ViewModelStub<BarGraphControlViewModel>(),
        SystemType<DependencyObject>("Windows.UI.Xaml.DependencyObject"),
        Creatable<BooleanToVisibilityConverter>("Object"),
        Creatable<ListViewEx>("Windows.UI.Xaml.Controls.ListView"),
        SystemType<ListView>("Windows.UI.Xaml.Controls.ListView"),
        SystemType<ItemsControl>("Windows.UI.Xaml.Controls.ItemsControl"),
        Creatable<ChannelListControlView>(userControl),
        ViewModelStub<ChannelListControlViewModel>(),
        Creatable<DataFileTypeToTextColorConverter>("Object"),
        Creatable<DataFileTypeToLevelVisibilityConverter>("Object"),
        Creatable<DoubleToStringConverter>("Object"),
        Creatable<ChromGridView>("Windows.UI.Xaml.Controls.GridView"),
        SystemType<GridView>("Windows.UI.Xaml.Controls.GridView"),
        Creatable<ChromControlView>(userControl),
        ViewModelStub<ChromControlViewModel>(),
        Creatable<DoubleToGridLengthConverter>("Object"),
        Creatable<DataFileTypeToTextConverter>("Object"),
        {splitter, TypeOf<GridSplitter>(), "Windows.UI.Xaml.Controls.Control", TypeRow::None, Activate<GridSplitter>},
        SystemType<Control>("Windows.UI.Xaml.Controls.Control"),
        Enumeration<GridSplitter::GripperCursorType>(
            splitter + ".GripperCursorType", -1,
            {"Default", "Arrow", "Cross", "Custom", "Hand", "Help", "IBeam", "SizeAll", "SizeNortheastSouthwest",
             "SizeNorthSouth", "SizeNorthwestSoutheast", "SizeWestEast", "UniversalNo", "UpArrow", "Wait"}),
        {"System.Enum", TypeOf<Enum>(), "System.ValueType"},
        Enumeration<GridSplitter::GridResizeDirection>(splitter + ".GridResizeDirection", 0,
                                                       {"Auto", "Columns", "Rows"}),
        Enumeration<GridSplitter::GridResizeBehavior>(
            splitter + ".GridResizeBehavior", 0,
            {"BasedOnAlignment", "CurrentAndNext", "PreviousAndCurrent", "PreviousAndNext"}),
        Enumeration<GridSplitter::SplitterCursorBehavior>(splitter + ".SplitterCursorBehavior", 0,
                                                          {"ChangeOnSplitterHover", "ChangeOnGripperHover"}),
        SystemType<Brush>("Windows.UI.Xaml.Media.Brush"),
        SystemType<UIElement>("Windows.UI.Xaml.UIElement"),
        SystemType<int>("Int32"),
        Creatable<DetailedDataFilesListView>(userControl),
        ViewModelStub<DetailedDataFilesListViewModel>(),
        SystemType<Page>("Windows.UI.Xaml.Controls.Page"),
        Creatable<GroupedBarGraphControlView>(userControl),
        ViewModelStub<GroupedBarGraphControlViewModel>(),
        Creatable<TargetListControlView>(userControl),
        ViewModelStub<TargetListControlViewModel>(),
        Creatable<TargetEditControlView>(userControl),
        ViewModelStub<TargetEditControlViewModel>(),
        Creatable<BooleanToNullableConverter>("Object"),
        Creatable<IntegrationTargetsToCompoundNamesConverter>("Object"),
        Creatable<IntegrationTargetToCompoundNameConverter>("Object"),
        Creatable<TargetInfoControlView>(userControl),
        ViewModelStub<TargetInfoControlViewModel>(),
        {"Kelvor.IntegrationTarget", TypeOf<IntegrationTarget>(), "Object", TypeRow::ReturnTypeStub},
        Creatable<MainView>("Windows.UI.Xaml.Controls.Page"),
        ViewModelStub<MainViewModel>(),
    };
}

// A row is found under its owner's full name, a dot and its own name. The same owner and name
// twice would make `AddMemberName` throw when the owner is described.
std::vector<MemberRow> MakeMemberTable()
{
    return {
        ReadOnly<CanvasControl, &CanvasControl::Device>("Device"),
        ReadOnly<CanvasControl, &CanvasControl::Dpi>("Dpi"),
        Plain<CanvasControl, &CanvasControl::UseSharedDevice, &CanvasControl::set_UseSharedDevice>("UseSharedDevice"),
        Plain<CanvasControl, &CanvasControl::ForceSoftwareRenderer, &CanvasControl::set_ForceSoftwareRenderer>(
            "ForceSoftwareRenderer"),
        Plain<CanvasControl, &CanvasControl::DpiScale, &CanvasControl::set_DpiScale>("DpiScale"),
        Plain<CanvasControl, &CanvasControl::CustomDevice, &CanvasControl::set_CustomDevice>("CustomDevice"),
        Plain<CanvasControl, &CanvasControl::ClearColor, &CanvasControl::set_ClearColor>("ClearColor"),
        ReadOnly<CanvasControl, &CanvasControl::ReadyToDraw>("ReadyToDraw"),
        ReadOnly<CanvasControl, &CanvasControl::Size>("Size"),
        Bindable<BarGraphControlView, BarGraphControlView::ViewModelProperty>(),
        IsInverse<BooleanToVisibilityConverter>(),
        Bindable<ChannelListControlView, ChannelListControlView::ViewModelProperty>(),
        IsInverse<DataFileTypeToTextColorConverter>(),
        IsInverse<DataFileTypeToLevelVisibilityConverter>(),
        IsInverse<DoubleToStringConverter>(),
        Bindable<ChromControlView, ChromControlView::ViewModelProperty>(),
        IsInverse<DoubleToGridLengthConverter>(),
        IsInverse<DataFileTypeToTextConverter>(),
        Bindable<GridSplitter, GridSplitter::GripperCursorProperty>(),
        Bindable<GridSplitter, GridSplitter::ResizeDirectionProperty>(),
        Bindable<GridSplitter, GridSplitter::ResizeBehaviorProperty>(),
        Bindable<GridSplitter, GridSplitter::CursorBehaviorProperty>(),
        Bindable<GridSplitter, GridSplitter::GripperForegroundProperty>(),
        Bindable<GridSplitter, GridSplitter::ElementProperty>(),
        Bindable<GridSplitter, GridSplitter::ParentLevelProperty>(),
        Bindable<GridSplitter, GridSplitter::GripperCustomCursorResourceProperty>(),
        Bindable<DetailedDataFilesListView, DetailedDataFilesListView::ViewModelProperty>(),
        Bindable<GroupedBarGraphControlView, GroupedBarGraphControlView::ViewModelProperty>(),
        Bindable<TargetListControlView, TargetListControlView::ViewModelProperty>(),
        Bindable<TargetEditControlView, TargetEditControlView::ViewModelProperty>(),
        IsInverse<BooleanToNullableConverter>(),
        IsInverse<IntegrationTargetsToCompoundNamesConverter>(),
        IsInverse<IntegrationTargetToCompoundNameConverter>(),
        Bindable<TargetInfoControlView, TargetInfoControlView::ViewModelProperty>(),
        Bindable<TargetInfoControlView, TargetInfoControlView::NewTargetProperty>(),
        Bindable<TargetInfoControlView, TargetInfoControlView::SelectedTargetProperty>(),
        Bindable<MainView, MainView::ViewModelProperty>(),
    };
}

} // namespace Kelvor::Kelvor_XamlTypeInfo
