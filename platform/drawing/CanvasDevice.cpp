#include "platform/drawing/CanvasDevice.h"

#include "platform/drawing/Typesetter.h"

#include <QCoreApplication>

namespace Platform {

CanvasDevice::CanvasDevice() = default;
CanvasDevice::~CanvasDevice() = default;

std::shared_ptr<CanvasDevice> CanvasDevice::GetSharedDevice()
{
    static const std::shared_ptr<CanvasDevice> device(new CanvasDevice);
    return device;
}

Typesetter& CanvasDevice::Typesetter()
{
    if (!_typesetter) {
        _typesetter = std::make_unique<Platform::Typesetter>();
        // Fonts must go before the application object does, and the device outlives that.
        qAddPostRoutine([] { GetSharedDevice()->_typesetter.reset(); });
    }
    return *_typesetter;
}

} // namespace Platform
