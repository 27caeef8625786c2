#include "platform/ui/Panel.h"

#include <QWidget>

namespace Platform {

Panel::Panel() : UIElement(new QWidget) {}

void Panel::ClearChildren()
{
    while (!Children().empty())
        RemoveChild(*Children().back());
}

bool Panel::IsBlank() const
{
    return Children().empty() && Widget().objectName().isEmpty();
}

} // namespace Platform
