#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/ui/DependencyObject.h"

namespace Kelvor::ViewModels {

/// Holds the item that the editor shows. The editor's bindings write straight into that item.
class TargetEditControlViewModel : public Platform::DependencyObject {
public:
    explicit TargetEditControlViewModel(std::shared_ptr<Analyzer2> analyzer) : _analyzer(std::move(analyzer)) {}

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }
    void set_Analyzer(std::shared_ptr<Analyzer2> value) { _analyzer = std::move(value); }

    /// A placeholder until it is set.
    static const Platform::DependencyProperty<std::shared_ptr<IntegrationTarget>> currentIntegrationTargetProperty;
    std::shared_ptr<IntegrationTarget> currentIntegrationTarget() const
    {
        return GetValue(currentIntegrationTargetProperty);
    }
    void set_currentIntegrationTarget(std::shared_ptr<IntegrationTarget> value)
    {
        SetValue(currentIntegrationTargetProperty, std::move(value));
    }

private:
    std::shared_ptr<Analyzer2> _analyzer;
};

} // namespace Kelvor::ViewModels
