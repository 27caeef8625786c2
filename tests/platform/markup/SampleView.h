#pragma once

#include "platform/markup/Application.h"
#include "platform/markup/IValueConverter.h"
#include "platform/markup/IXamlMetadataProvider.h"
#include "tests/platform/markup/SampleModel.h"
#include "tests/platform/markup/SampleView.g.h"

namespace Testing {

class PercentConverter : public Platform::IValueConverter {
    using Object = Platform::Object;

    Object Convert(const Object& value, Platform::Type, const Object&, const std::string&) const override
    {
        return Object(value.As<double>() * 100);
    }

    Object ConvertBack(const Object& value, Platform::Type, const Object&, const std::string&) const override
    {
        return Object(value.As<double>() / 100);
    }
};

/// Knows one type, `PercentConverter`.
class SampleApplication : public Platform::Application, public Platform::IXamlMetadataProvider {
    std::shared_ptr<Platform::IXamlType> GetXamlType(Platform::Type) override { return nullptr; }
    std::shared_ptr<Platform::IXamlType> GetXamlType(const std::string& fullName) override;
    std::vector<Platform::XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }
};

/// A view with every kind of binding.
class SampleView : public SampleView_Markup {
public:
    SampleView() { InitializeComponent(); }

    static inline const Platform::DependencyProperty<std::shared_ptr<SampleModel>> ViewModelProperty{"ViewModel"};
    std::shared_ptr<SampleModel> ViewModel() const { return GetValue(ViewModelProperty); }
    void set_ViewModel(std::shared_ptr<SampleModel> value) { SetValue(ViewModelProperty, std::move(value)); }
};

} // namespace Testing
