#pragma once

#include "platform/markup/Instance.h"
#include "platform/markup/PathAccess.h"
#include "platform/markup/TemplateBindingObject.h"
#include "platform/ui/UIElement.h"

// The bases of the generated binding classes.

namespace Platform {

/// A pointer to a view for a path to start from. The view owns its bindings, not the other way round.
template <class View>
std::shared_ptr<View> Unowned(View* view)
{
    return std::shared_ptr<View>(std::shared_ptr<void>(), view);
}

/// Adds the bindings whose paths start at a `Root`.
template <class Root, class Base>
class TypedBindings : public Base {
public:
    using Base::Base;

    void SetDataRoot(std::shared_ptr<Root> root) { Base::SetDataRoot(std::move(root)); }

protected:
    /// Binds the element's property `Target` to `Path`, through a converter if its key is given.
    template <BindingMode mode, class Target, class... Path, class Element, class... ConverterKey>
    void Bind(const std::shared_ptr<Element>& element, ConverterKey... key)
    {
        std::array<StepAccess, sizeof...(Path)> steps;
        const BindingAccess access = Detail::DescribePath<mode, sizeof...(key) != 0, Element, Target, Root, Path...>(
            steps.data(), std::string_view(key...));
        this->AddBinding(steps, element, access);
    }

    /// Calls `Method` on whatever object `Path` leads to when the event comes.
    template <class Method, class... Path, class Event>
    void BindEvent(const Event& event)
    {
        this->_subscriptions += event.Subscribe([this](auto& sender, auto& arguments) {
            Detail::CallAtEndOfPath<Method, Path...>(std::static_pointer_cast<Root>(this->DataRoot()), sender,
                                                     arguments);
        });
    }
};

template <class View>
class ViewBindings : public TypedBindings<View, BindingObject> {
public:
    using TypedBindings<View, BindingObject>::TypedBindings;

    void AttachTo(View& view)
    {
        this->SetDataRoot(Unowned(&view));
        this->_subscriptions += view.Loading.Subscribe([this](UIElement&, RoutedEventArgs&) { Loading(); });
    }

    void Loading() { this->Initialize(); }
};

template <class Item>
class TemplateBindings : public TypedBindings<Item, TemplateBindingObject> {
public:
    using TypedBindings<Item, TemplateBindingObject>::TypedBindings;

protected:
    /// As `BindEvent`, with the path starting at the view that holds the template.
    template <class View, class Method, class... Path, class Event>
    void BindEventToView(const Event& event)
    {
        this->_subscriptions += event.Subscribe([this](auto& sender, auto& arguments) {
            Detail::CallAtEndOfPath<Method, Path...>(Unowned(static_cast<View*>(this->View())), sender, arguments);
        });
    }

private:
    PathObject AsItem(const Object& item) const override
    {
        const auto* typed = item.GetIf<std::shared_ptr<Item>>();
        return typed ? *typed : nullptr;
    }

    Type ItemType() const override { return TypeOf<Item>(); }
};

} // namespace Platform
