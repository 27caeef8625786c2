#pragma once

#include <memory>

namespace Platform {

class CanvasDevice;

/// The resolution at which a device-independent pixel (DIP) is one pixel.
inline constexpr float DefaultDpi = 96;

/// Something that render targets and text layouts can be made for: a device, a control or a drawing session.
class ICanvasResourceCreator {
public:
    virtual ~ICanvasResourceCreator() = default;

    virtual std::shared_ptr<CanvasDevice> Device() const = 0;
    virtual float Dpi() const = 0;
};

} // namespace Platform
