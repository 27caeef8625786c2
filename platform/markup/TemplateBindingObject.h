#pragma once

#include "platform/markup/BindingObject.h"
#include "platform/ui/DataTemplate.h"

namespace Platform {

class UIElement;

/// The bindings of one instance of an item template. They follow the root's data context until a list takes charge.
class TemplateBindingObject : public BindingObject, public IDataTemplateExtension {
public:
    using BindingObject::BindingObject;

    /// Makes the instance's root the owner of this object.
    void AttachTo(const Object& root, Component& view);

    /// An item of another type is an `InvalidCastError`. Returns -1: no later phase is wanted.
    int ProcessBindings(ContainerContentChangingEventArgs& args) override;
    [[noreturn]] void ProcessBinding(int phase);

    /// Also drops the item, so that a container in reserve neither writes to it nor keeps it alive.
    void ResetTemplate() override { SetDataRoot(nullptr); }

    /// A context of another type is an `ArgumentError`, and the present item stays.
    void DataContextChangedHandler(const Object& newContext);

protected:
    /// Null once the view is gone.
    Component* View() const { return _viewLifetime.expired() ? nullptr : _view; }

private:
    /// Null if the item is not of the template's type.
    virtual PathObject AsItem(const Object& item) const = 0;
    virtual Type ItemType() const = 0;

    PathObject CastItem(const Object& item) const;

    Component* _view = nullptr;
    Lifetime::Token _viewLifetime;
    Subscription _dataContextChanged;
};

} // namespace Platform
