#pragma once

#include "platform/markup/IXamlMetadataProvider.h"

namespace Platform {

/// The provider of the add-on controls. Their only member is the grid splitter, which an application that uses it
/// describes in its own tables, so there is no further type to report.
class XamlMetaDataProvider : public IXamlMetadataProvider {
public:
    std::shared_ptr<IXamlType> GetXamlType(Type) override { return nullptr; }
    std::shared_ptr<IXamlType> GetXamlType(const std::string&) override { return nullptr; }
    std::vector<XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }
};

} // namespace Platform
