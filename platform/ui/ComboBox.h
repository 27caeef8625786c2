#pragma once

#include "platform/ui/Selector.h"

namespace Platform {

/// A drop-down choice among texts. It takes the focus before it opens, and leaves the wheel to what is around it.
class ComboBox : public Selector {
public:
    ComboBox();

    /// Shown while nothing is selected.
    void set_PlaceholderText(const std::string& text);

protected:
    bool OnWidgetEvent(QEvent& event) override;
    void OnItemsChanged() override;
    void ShowSelection() override;
};

} // namespace Platform
