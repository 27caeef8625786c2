#include "platform/ui/DataTemplate.h"

namespace Platform {

namespace {

const DependencyProperty<std::shared_ptr<IDataTemplateExtension>> extensionProperty("ExtensionInstance");

} // namespace

void DataTemplate::SetExtensionInstance(UIElement& root, std::shared_ptr<IDataTemplateExtension> extension)
{
    root.SetValue(extensionProperty, std::move(extension));
}

std::shared_ptr<IDataTemplateExtension> DataTemplate::GetExtensionInstance(const UIElement& root)
{
    return root.GetValue(extensionProperty);
}

} // namespace Platform
