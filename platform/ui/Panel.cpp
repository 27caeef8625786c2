/*
 * A panel counts as blank while it has neither children nor an object name.
 */
#include "platform/ui/Panel.h"

#include <QWidget>

namespace Platform {

Panel::Panel() : UIElement(new QWidget) {}

bool Panel::IsBlank() const
{
    return Children().empty() && Widget().objectName().isEmpty();
}

} // namespace Platform
