/*
 * Walks the markup tree once, depth first, and sorts what it finds into scopes, one for the root
 * and one for each item template. The constructor checks the root and opens its scope. `OpenScope`
 * and `Visit` then call each other down the tree, while `AddBinding` records the bound attributes.
 */
#include "tools/markup_compiler/View.h"

using namespace Platform;

namespace MarkupCompiler {

View::View(const MarkupDocument& document) : file(document.File), name(document.Root.Class)
{
    if (name.Namespace.empty() || document.Root.ConnectionId != 1)
        Fail(document.Root, "The root needs an x:Class with its namespace, and the x:ConnectionId 1.");
    OpenScope(document.Root, name);
}

void View::OpenScope(const MarkupElement& root, const MarkupName& dataType)
{
    // The reference stays valid while nested templates add scopes, as a map never moves its nodes.
    // A repeated id would overwrite a scope here, but `Visit` then throws.
    Scope& scope = scopes[ConnectionId(root)];
    scope.root = &root;
    scope.dataType = dataType;
    Visit(root, scope);
}

void View::Visit(const MarkupElement& element, Scope& scope)
{
    // Ids are unique across the whole file, templates included; 0 means none and may repeat.
    if (element.ConnectionId != 0 && !_usedIds.insert(element.ConnectionId).second)
        Fail(element, "The connection id " + std::to_string(element.ConnectionId) + " is used twice.");

    // A template has many instances, so a name inside it gives no field.
    if (!element.Name.empty() && scope.root->ConnectionId == 1)
        fields[ConnectionId(element)] = &element;

    for (const auto& attribute : element.Attributes) {
        if (attribute.Binding)
            AddBinding(element, attribute, scope);
    }

    // The template itself belongs to the outer scope; its content gets a new one.
    if (element.Type.FullName() == "DataTemplate") {
        if (element.DataType.Name.empty() || element.Children.size() != 1)
            Fail(element, "A template needs an x:DataType and exactly one root.");
        OpenScope(element.Children.front(), element.DataType);
    } else {
        for (const auto& child : element.Children)
            Visit(child, scope);
    }
}

void View::AddBinding(const MarkupElement& element, const MarkupAttribute& attribute, Scope& scope)
{
    const BindingExpression& binding = *attribute.Binding;
    scope.bound[ConnectionId(element)] = &element;
    // Takes all but the last step, so the path must not be empty: A, B, C adds A and B here, and C
    // below.
    properties.insert(binding.Path.begin(), binding.Path.end() - 1);
    if (binding.IsCall) {
        methods.insert(binding.Path.back());
    } else {
        properties.insert({binding.Path.back(), attribute.Name});
        scope.tracksChanges |= binding.Mode != BindingMode::OneTime;
        scope.usesConverters |= !binding.Converter.empty();
    }
}

int View::ConnectionId(const MarkupElement& element) const
{
    if (element.ConnectionId == 0)
        Fail(element, "This " + element.Type.Name + " needs an x:ConnectionId.");
    return element.ConnectionId;
}

void View::Fail(const MarkupElement& element, const std::string& reason) const
{
    throw MarkupError(file, element.Line, reason);
}

} // namespace MarkupCompiler
