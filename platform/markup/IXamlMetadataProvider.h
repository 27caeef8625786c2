#pragma once

#include "platform/markup/IXamlType.h"

#include <vector>

namespace Platform {

struct XmlnsDefinition {
    std::string XmlNamespace;
    std::string Namespace;
};

/// Answers the loader's questions about types; null for a type that it does not know.
class IXamlMetadataProvider {
public:
    virtual ~IXamlMetadataProvider() = default;

    virtual std::shared_ptr<IXamlType> GetXamlType(Type type) = 0;
    virtual std::shared_ptr<IXamlType> GetXamlType(const std::string& fullName) = 0;
    virtual std::vector<XmlnsDefinition> GetXmlnsDefinitions() = 0;
};

} // namespace Platform
