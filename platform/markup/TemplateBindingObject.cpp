/*
 * Ties the bindings of one template instance to its item. At first the item comes from the root's
 * data context and changes with it; phase 0 of a list sets the item directly and ends that
 * subscription. On each of these ways the item passes `AsItem` before it becomes the data root.
 */
#include "platform/markup/TemplateBindingObject.h"

#include "platform/markup/Instance.h"
#include "platform/ui/UIElement.h"

namespace Platform {

void TemplateBindingObject::AttachTo(const Object& root, Component& view)
{
    const auto element = CastInstance<UIElement>(root);
    _view = &view;
    _viewLifetime = view.WatchLifetime();
    SetDataRoot(CastItem(element->DataContext()));
    _dataContextChanged = element->DataContextChanged.Subscribe(
        [this](UIElement&, DataContextChangedEventArgs& args) { DataContextChangedHandler(args.NewValue); });
    DataTemplate::SetExtensionInstance(*element, {shared_from_this(), this});
}

int TemplateBindingObject::ProcessBindings(ContainerContentChangingEventArgs& args)
{
    const auto alive = shared_from_this();
    if (args.Phase == 0) {
        SetDataRoot(CastItem(args.Item));
        // From here on the list supplies the items, and a change of data context no longer
        // replaces them.
        _dataContextChanged.Reset();
        _initialized = true;
    }
    // Each phase has its own bit: phase 0 gives 1, phase 2 gives 4.
    Update_(1 << args.Phase);
    return -1;
}

void TemplateBindingObject::ProcessBinding(int)
{
    throw NotImplementedError();
}

void TemplateBindingObject::DataContextChangedHandler(const Object& newContext)
{
    const PathObject item = AsItem(newContext);
    // A null context is accepted and clears the item. The throw comes before `SetDataRoot`, so a
    // wrong type changes nothing.
    if (!item && !newContext.IsNull()) {
        throw ArgumentError("Incorrect type passed into template. Based on the x:DataType global::" +
                            ItemType().FullName() + " was expected.");
    }
    const auto alive = shared_from_this();
    SetDataRoot(item);
    Update();
}

PathObject TemplateBindingObject::CastItem(const Object& item) const
{
    PathObject cast = AsItem(item);
    if (!cast && !item.IsNull())
        throw InvalidCastError("The item is no " + ItemType().FullName() + ".");
    return cast;
}

} // namespace Platform
