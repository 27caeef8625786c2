#pragma once

#include "platform/drawing/ICanvasResourceCreator.h"

namespace Platform {

class Typesetter;

/// Holds what all drawing shares: the fonts, and the texts last set in them. UI thread only.
class CanvasDevice final : public ICanvasResourceCreator {
public:
    static std::shared_ptr<CanvasDevice> GetSharedDevice();
    ~CanvasDevice() override;

    std::shared_ptr<CanvasDevice> Device() const override { return GetSharedDevice(); }
    float Dpi() const override { return DefaultDpi; }

private:
    friend class CanvasTextLayout;

    CanvasDevice();
    Platform::Typesetter& Typesetter();

    std::unique_ptr<Platform::Typesetter> _typesetter;
};

} // namespace Platform
