/*
 * Gives the edited item's property a channel-type placeholder as its default, built once during
 * static initialization, so bindings have an object to start with.
 */
#include "Kelvor/view_models/TargetEditControlViewModel.h"

namespace Kelvor::ViewModels {

const Platform::DependencyProperty<std::shared_ptr<IntegrationTarget>>
    TargetEditControlViewModel::currentIntegrationTargetProperty(
        "currentIntegrationTarget", std::make_shared<IntegrationTarget>("", Transition(500, 300, Polarity::Positive), 0,
                                                                        0, IntegrationTargetType::Channel));

} // namespace Kelvor::ViewModels
