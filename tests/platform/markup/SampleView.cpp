#include "tests/platform/markup/SampleView.h"

#include "Kelvor/xaml_type_info/XamlSystemBaseType.h"
#include "platform/markup/Instance.h"

using namespace Platform;

namespace Testing {

std::shared_ptr<IXamlType> SampleApplication::GetXamlType(const std::string& fullName)
{
    struct ConverterType : Kelvor::Kelvor_XamlTypeInfo::XamlSystemBaseType {
        using XamlSystemBaseType::XamlSystemBaseType;
        bool IsConstructible() const override { return true; }
        void RunInitializer() const override {}
        Object ActivateInstance() const override { return BoxInstance(std::make_shared<PercentConverter>()); }
    };
    const Type type = TypeOf<PercentConverter>();
    return fullName == type.FullName() ? std::make_shared<ConverterType>(fullName, type) : nullptr;
}

} // namespace Testing

#include "tests/platform/markup/SampleView.g.hpp"
