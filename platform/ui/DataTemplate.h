#pragma once

#include "platform/ui/UIElement.h"

namespace Platform {

class SelectorItem;

struct ContainerContentChangingEventArgs {
    Object Item;
    std::size_t ItemIndex = 0;
    std::shared_ptr<SelectorItem> ItemContainer;
    bool InRecycleQueue = false; ///< the container is giving the item up
    int Phase = 0;
};

/// The bindings of one instance of a template, as its list drives them.
class IDataTemplateExtension {
public:
    virtual ~IDataTemplateExtension() = default;

    /// Shows the item, which may be the one shown already. Returns the next phase wanted; lists run phase 0 only.
    virtual int ProcessBindings(ContainerContentChangingEventArgs& args) = 0;
    /// Lets go of the item.
    virtual void ResetTemplate() = 0;
};

/// Makes the elements that show one item of a list.
class DataTemplate {
public:
    using Factory = std::function<std::shared_ptr<UIElement>()>;

    explicit DataTemplate(Factory factory) : _factory(std::move(factory)) {}

    std::shared_ptr<UIElement> LoadContent() const { return _factory(); }

    /// The root of an instance owns its extension.
    static void SetExtensionInstance(UIElement& root, std::shared_ptr<IDataTemplateExtension> extension);
    static std::shared_ptr<IDataTemplateExtension> GetExtensionInstance(const UIElement& root);

private:
    Factory _factory;
};

} // namespace Platform
