#include "tools/markup_compiler/CodeWriter.h"

#include "platform/core/Text.h"

#include <initializer_list>

using namespace Platform;

namespace MarkupCompiler {
namespace {

using Values = std::initializer_list<std::pair<std::string_view, std::string>>;

/// `pattern` with each `$name$` replaced by its value.
std::string Fill(std::string_view pattern, Values values)
{
    const std::map<std::string_view, std::string> byName(values.begin(), values.end());
    std::string text;
    bool isName = false;
    for (const auto piece : Split(pattern, "$")) {
        text += isName ? byName.at(piece) : piece;
        isName = !isName;
    }
    return text;
}

/// A namespace under the view's top-level one is the application's. Any other stands for the platform.
std::string CppNamespace(const View& view, const MarkupName& type)
{
    const auto parts = Split(type.Namespace, ".");
    return parts.front() == Split(view.name.Namespace, ".").front() ? Join(parts, "::") : "Platform";
}

std::string CppType(const View& view, const MarkupName& type)
{
    return "::" + CppNamespace(view, type) + "::" + type.Name;
}

std::string BindingClass(const View& view, int rootId)
{
    return view.name.Name + "_obj" + std::to_string(rootId) + "_Bindings";
}

std::string Accessors(const View& view)
{
    std::string text;
    for (const auto& name : view.properties) {
        text += Fill(R"(
struct Property_$name$ {
    static constexpr std::string_view Name = "$name$";
    static decltype(auto) Get(auto& owner) { return owner.$name$(); }
    static void Set(auto& owner, auto value) { owner.set_$name$(std::move(value)); }
    template <class Owner>
    static auto Bindable() -> decltype((Owner::$name$Property)) { return Owner::$name$Property; }
};
)",
                     {{"name", name}});
    }
    for (const auto& name : view.methods) {
        text += Fill(R"(
struct Method_$name$ {
    static auto Call(auto& owner, auto&... arguments) -> decltype(owner.$name$(arguments...))
    {
        return owner.$name$(arguments...);
    }
};
)",
                     {{"name", name}});
    }
    return text;
}

std::string BindingStatement(const View& view, const std::string& element, const MarkupAttribute& attribute)
{
    const BindingExpression& binding = *attribute.Binding;
    std::string owners;
    for (std::size_t i = 0; i + 1 < binding.Path.size(); ++i)
        owners += ", Property_" + binding.Path[i];

    const char* const modes[] = {"OneTime", "OneWay", "TwoWay"};
    const char* pattern = "Bind<::Platform::BindingMode::$mode$, Property_$target$$owners$, Property_$last$>($element$";
    if (binding.StartsAtView)
        pattern = "BindEventToView<$view$, Method_$last$$owners$>($element$->$target$";
    else if (binding.IsCall)
        pattern = "BindEvent<Method_$last$$owners$>($element$->$target$";

    return Fill(pattern, {{"mode", modes[int(binding.Mode)]},
                          {"view", CppType(view, view.name)},
                          {"element", element},
                          {"target", attribute.Name},
                          {"owners", owners},
                          {"last", binding.Path.back()}}) +
           (binding.Converter.empty() ? ");" : ", \"" + binding.Converter + "\");");
}

std::string ConnectCase(const View& view, const MarkupElement& element)
{
    const std::string id = std::to_string(element.ConnectionId);
    std::string text = Fill(R"(        case $id$: {
            const auto obj$id$ = ::Platform::CastInstance<$type$>(target);
)",
                            {{"id", id}, {"type", CppType(view, element.Type)}});
    for (const auto& attribute : element.Attributes) {
        // With #line, the C++ compiler blames a misspelt path on the markup.
        if (attribute.Binding) {
            text += Fill("#line $line$ \"$file$\"\n            $statement$\n",
                         {{"line", std::to_string(element.Line)},
                          {"file", view.file},
                          {"statement", BindingStatement(view, "obj" + id, attribute)}});
        }
    }
    return text + "            break;\n        }\n";
}

std::string BindingClassDefinition(const View& view, int rootId, const Scope& scope)
{
    const std::string name = BindingClass(view, rootId);
    std::string cases;
    for (const auto& [id, element] : scope.bound)
        cases += ConnectCase(view, *element);

    const char* const trackingClass = R"(    class $name$Tracking final : public ::Platform::BindingsTracking {};

    $name$() : Base(std::make_unique<$name$Tracking>()) {}

)";
    return Fill(R"(
class $view$_Markup::$name$ final : public $base$ {
    using Base = $base$;

public:
$tracking$    void Connect(int connectionId, [[maybe_unused]] const ::Platform::Object& target) override
    {
        switch (connectionId) {
$cases$        }
    }
};
)",
                {{"view", view.name.Name},
                 {"name", name},
                 {"base", Fill("::Platform::$kind$Bindings<$data$>",
                               {{"kind", rootId == 1 ? "View" : "Template"}, {"data", CppType(view, scope.dataType)}})},
                 {"tracking", scope.tracksChanges ? Fill(trackingClass, {{"name", name}}) : ""},
                 {"cases", cases}});
}

std::string BindingConnectorCase(const View& view, int rootId, const Scope& scope)
{
    return Fill(R"(    case $id$: {
        const auto bindings = std::make_shared<$class$>();
$converters$        $attach$
        return bindings;
    }
)",
                {{"id", std::to_string(rootId)},
                 {"class", BindingClass(view, rootId)},
                 {"converters", scope.usesConverters ? "        bindings->SetConverterLookupRoot(*this);\n" : ""},
                 {"attach", rootId == 1 ? "bindings->AttachTo(view);\n        Bindings = bindings;"
                                        : "bindings->AttachTo(target, view);"}});
}

} // namespace

std::string WriteHeader(const View& view)
{
    std::set<std::string> declarations;
    std::string members;
    for (const auto& [id, scope] : view.scopes)
        members += "    class " + BindingClass(view, id) + ";\n";
    members += "\n";
    for (const auto& [id, element] : view.fields) {
        declarations.insert("namespace " + CppNamespace(view, element->Type) + " { class " + element->Type.Name +
                            "; }\n");
        // The root is the view itself, which must not own itself.
        members += Fill(id == 1 ? "    $type$* $name$ = nullptr;\n" : "    std::shared_ptr<$type$> $name$;\n",
                        {{"type", CppType(view, element->Type)}, {"name", element->Name}});
    }

    return Fill(R"(// Generated from $view$.xaml. Do not edit.
#pragma once

#include "platform/markup/Component.h"
#include "platform/markup/IBindings.h"
#include "platform/ui/Page.h"

$declarations$
namespace $namespace$ {

using I$view$_Bindings = ::Platform::IBindings;

class $view$_Markup : public ::Platform::$base$, public ::Platform::Component {
public:
$members$    std::shared_ptr<I$view$_Bindings> Bindings;

    void InitializeComponent();
    void Connect(int connectionId, const ::Platform::Object& target) override;
    std::shared_ptr<::Platform::IComponentConnector> GetBindingConnector(int connectionId,
                                                                         const ::Platform::Object& target) override;

private:
    bool _contentLoaded = false;
};

} // namespace $namespace$
)",
                {{"view", view.name.Name},
                 {"base", view.scopes.at(1).root->Type.Name},
                 {"namespace", CppNamespace(view, view.name)},
                 {"declarations", Join(declarations, "")},
                 {"members", members}});
}

std::string WriteDefinitions(const View& view)
{
    std::string classes, connectors, fields;
    for (const auto& [id, scope] : view.scopes) {
        classes += BindingClassDefinition(view, id, scope);
        connectors += BindingConnectorCase(view, id, scope);
    }
    for (const auto& [id, element] : view.fields) {
        const std::string value =
            id == 1 ? "this" : "::Platform::CastInstance<" + CppType(view, element->Type) + ">(target)";
        fields += Fill("    case $id$:\n        $name$ = $value$;\n        break;\n",
                       {{"id", std::to_string(id)}, {"name", element->Name}, {"value", value}});
    }

    return Fill(R"(// Generated from $view$.xaml. Do not edit.
#include "platform/markup/Application.h"
#include "platform/markup/Elements.h"
#include "platform/markup/TypedBindings.h"

namespace $namespace$ {
namespace {
$accessors$
} // namespace
$classes$
void $view$_Markup::InitializeComponent()
{
    if (_contentLoaded)
        return;
    _contentLoaded = true;
    ::Platform::Application::LoadComponent(*this, "ms-appx:///Views/$view$.xaml");
}

void $view$_Markup::Connect(int connectionId, [[maybe_unused]] const ::Platform::Object& target)
{
    switch (connectionId) {
$fields$    }
    _contentLoaded = true;
}

std::shared_ptr<::Platform::IComponentConnector>
$view$_Markup::GetBindingConnector(int connectionId, [[maybe_unused]] const ::Platform::Object& target)
{
    auto& view = static_cast<$view$&>(*this);
    switch (connectionId) {
$connectors$    }
    return nullptr;
}

} // namespace $namespace$
)",
                {{"view", view.name.Name},
                 {"namespace", CppNamespace(view, view.name)},
                 {"accessors", Accessors(view)},
                 {"classes", classes},
                 {"fields", fields},
                 {"connectors", connectors}});
}

} // namespace MarkupCompiler
