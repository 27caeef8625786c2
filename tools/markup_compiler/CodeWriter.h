#pragma once

#include "tools/markup_compiler/View.h"

namespace MarkupCompiler {

/// Declares `<View>_Markup`, the base of the view's class: its named elements, `Bindings` and `InitializeComponent`.
std::string WriteHeader(const View& view);

/// Defines that base and the binding classes. The view's source file includes this last, after the headers of every
/// type that its bindings touch; so the C++ compiler checks the paths, and this tool needs to know no type.
std::string WriteDefinitions(const View& view);

} // namespace MarkupCompiler
