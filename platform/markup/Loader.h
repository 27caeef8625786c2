#pragma once

#include "platform/markup/document/MarkupDocument.h"

namespace Platform {

class Component;
class ContentControl;

/// Makes the objects of `document` inside `root` and connects them to `component`; both are sides of one view.
/// The platform's elements are made here, all other types through the application's type information.
/// What cannot be made or set, inside item templates too, is a `MarkupError`.
void LoadView(MarkupDocument document, ContentControl& root, Component& component);

} // namespace Platform
