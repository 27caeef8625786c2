/*
 * Turns a markup document into a tree of live objects. `LoadView` fills a root that exists
 * already; each element below it is created, given its attributes and children, and only then
 * added to its parent. Objects with a connection id are collected on the way and handed over by
 * `Connect` once the tree is complete. An item template repeats this with a new builder for each
 * instance, so the ids of two instances never mix.
 */
#include "platform/markup/Loader.h"

#include "platform/markup/Application.h"
#include "platform/markup/AttributeText.h"
#include "platform/markup/ElementTable.h"
#include "platform/markup/Elements.h"
#include "platform/markup/IXamlMetadataProvider.h"
#include "platform/markup/Instance.h"

namespace Platform {
namespace {

// Just bool and int are parsed here. Any other text goes to the type information, which knows the
// names of an enumeration's values.
Object ParseMemberValue(const IXamlType& type, const std::string& text)
{
    const Type underlying = type.UnderlyingType();
    if (underlying == TypeOf<bool>())
        return Object(ParseAttribute<bool>(text));
    if (underlying == TypeOf<int>())
        return Object(ParseAttribute<int>(text));
    return type.CreateFromString(text);
}

// Without a `typeName`, any single element will do. A `Flyout` with two children fails with
// "Flyout holds exactly one element." The result refers into the document and lives no longer than
// that.
const MarkupElement& OnlyChild(const MarkupElement& markup, const std::string& typeName = {})
{
    if (markup.Children.size() != 1 || (!typeName.empty() && markup.Children.front().Type.FullName() != typeName))
        throw FormatError(markup.Type.Name + " holds exactly one " + (typeName.empty() ? "element" : typeName) + ".");
    return markup.Children.front();
}

/// Builds one tree of objects: a view's content, or one instance of an item template.
class TreeBuilder {
public:
    TreeBuilder(std::shared_ptr<const MarkupDocument> document, Component& component)
        : _document(std::move(document)), _component(component)
    {}

    // `type` is null for the platform's elements and for the root of a view; their attributes then
    // go to the property table alone. `Fill` and `Create` call each other down the tree.
    void Fill(const Object& instance, const MarkupElement& markup, const IXamlType* type)
    {
        Blaming(markup, [&] {
            if (markup.ConnectionId != 0)
                _connected[markup.ConnectionId] = instance;
            // A value converter is no `UIElement`, so it skips the name.
            if (const auto element = InstanceAs<UIElement>(instance))
                element->set_Name(markup.Name);
            for (const auto& attribute : markup.Attributes) {
                if (!attribute.Binding)
                    SetAttribute(instance, type, attribute);
            }
        });
        for (const auto& child : markup.Children) {
            Blaming(child, [&] {
                // The cast stands inside the child's `Blaming`, so a child in an object that is no
                // element is reported at the child's own line.
                UIElement& parent = *CastInstance<UIElement>(instance);
                // A child with a property name sets something on its parent, and one without is an
                // element of its own.
                child.PropertyName().empty() ? AddChild(parent, CreateElement(child)) : SetProperty(parent, child);
            });
        }
    }

    std::shared_ptr<UIElement> CreateElement(const MarkupElement& markup)
    {
        return CastInstance<UIElement>(Create(markup));
    }

    /// Hands the connected objects to the view and to the bindings of this tree.
    void Connect(int rootId)
    {
        const auto bindings = _component.GetBindingConnector(rootId, _connected[rootId]);
        // The map is sorted, so objects arrive in ascending order of id, each at the component
        // first and then at the bindings.
        for (const auto& [id, instance] : _connected) {
            _component.Connect(id, instance);
            if (bindings)
                bindings->Connect(id, instance);
        }
    }

private:
    /// Gives an error of `action` the place of the innermost element concerned.
    void Blaming(const MarkupElement& markup, const std::function<void()>& action) const
    {
        try {
            action();
        } catch (const MarkupError&) {
            throw;
        } catch (const Error&) {
            throw MarkupError(_document->File, markup.Line, Describe(std::current_exception()));
        }
    }

    Object Create(const MarkupElement& markup)
    {
        Object instance;
        // Declared outside the lambda because `Fill` needs it to look up members. It stays null
        // for a platform element.
        std::shared_ptr<IXamlType> type;
        Blaming(markup, [&] {
            if (markup.Type.Namespace.empty()) {
                instance = BoxInstance(CreatePlatformElement(markup.Type.Name));
            } else {
                type = Application::Current().MetadataProvider().GetXamlType(markup.Type.FullName());
                if (type && type->IsConstructible()) {
                    type->RunInitializer();
                    instance = type->ActivateInstance();
                }
            }
            if (instance.IsNull())
                throw LookupError("Markup cannot create a " + markup.Type.FullName() + ".");
        });
        // Not wrapped in `Blaming`, since `Fill` assigns lines itself.
        Fill(instance, markup, type.get());
        return instance;
    }

    static void SetAttribute(const Object& instance, const IXamlType* type, const MarkupAttribute& attribute)
    {
        // A member that the type itself declares wins over the platform's property of that name.
        // `GetMember` does not search the bases, so an inherited `Width` comes back null here and
        // is found in the property table.
        if (const auto member = type ? type->GetMember(attribute.Name) : nullptr) {
            member->SetValue(instance, ParseMemberValue(*member->Type(), attribute.Text));
            return;
        }
        const auto element = InstanceAs<UIElement>(instance);
        if (!element || !SetPlatformProperty(*element, attribute.Name, attribute.Text))
            throw LookupError("This element has no property " + attribute.Name + ".");
    }

    // A `Panel` takes any number of children, a `ContentControl` only one: the second finds the
    // content occupied and ends in the error.
    static void AddChild(UIElement& parent, std::shared_ptr<UIElement> child)
    {
        if (auto* panel = dynamic_cast<Panel*>(&parent))
            panel->AddChild(std::move(child));
        else if (auto* control = dynamic_cast<ContentControl*>(&parent); control && !control->Content())
            control->set_Content(std::move(child));
        else
            throw FormatError("The element around this one has no room for it.");
    }

    void SetProperty(UIElement& owner, const MarkupElement& markup)
    {
        const std::string_view name = markup.PropertyName();
        auto* list = dynamic_cast<ListViewBase*>(&owner);
        // Resources are accepted only on the view itself. The cast crosses from the element side
        // of the object to its component side, and the comparison then rules out any other
        // component nested in this tree.
        if (name == "Resources" && dynamic_cast<Component*>(&owner) == &_component) {
            for (const auto& resource : markup.Children)
                (*_component.Resources())[resource.Name] = Create(resource);
        } else if (name == "AttachedFlyout") {
            const auto flyout = std::make_shared<Flyout>();
            flyout->set_Content(CreateElement(OnlyChild(OnlyChild(markup, "Flyout"))));
            owner.set_AttachedFlyout(flyout);
        } else if (list && name == "Header") {
            list->set_Header(CreateElement(OnlyChild(markup)));
        } else if (list && name == "ItemTemplate") {
            list->set_ItemTemplate(CreateTemplate(OnlyChild(OnlyChild(markup, "DataTemplate"))));
        } else {
            throw LookupError("The element around this one has no property " + std::string(name) + ".");
        }
    }

    std::shared_ptr<DataTemplate> CreateTemplate(const MarkupElement& root) const
    {
        // A trial, so that a fault shows now and not when the first item arrives.
        TreeBuilder(_document, _component).CreateElement(root);

        // `root` refers into the document, so the captured shared pointer must stay with it; the
        // template outlives `LoadView`. The component is held by reference only, hence the check
        // of its lifetime before each use.
        return std::make_shared<DataTemplate>(
            [document = _document, &root, &component = _component, view = _component.WatchLifetime()] {
                if (view.expired())
                    throw InvalidOperationError("The view of this template is gone.");
                // A new builder starts with an empty map, so `Connect` hands over the objects of
                // this instance alone.
                TreeBuilder builder(document, component);
                auto content = builder.CreateElement(root);
                builder.Connect(root.ConnectionId);
                return content;
            });
    }

    std::shared_ptr<const MarkupDocument> _document;
    Component& _component;
    // By connection id. `Fill` leaves out elements whose id is 0.
    std::map<int, Object> _connected;
};

} // namespace

void LoadView(MarkupDocument document, ContentControl& root, Component& component)
{
    // The view is under construction and has no owner yet. This pointer only expires with it.
    const std::shared_ptr<ContentControl> view(component.WatchLifetime().lock(), &root);

    const auto shared = std::make_shared<const MarkupDocument>(std::move(document));
    TreeBuilder builder(shared, component);
    // The root is filled and not created, as the caller has made it. Connecting has to wait until
    // this returns, because the map is incomplete before.
    builder.Fill(BoxInstance(view), shared->Root, nullptr);
    builder.Connect(shared->Root.ConnectionId);
}

} // namespace Platform
