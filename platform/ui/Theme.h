#pragma once

#include <string>

class QIcon;
class QWidget;

namespace Platform {

// The look of the program: theme/style.qss and theme/icons/*.svg.
//
// Names for `UIElement::set_Style` (`#Name` in the style sheet):
//   panels, borders   Bar (window grey, line beneath)   TitleBar (window grey)   Rail (window grey, line at the right)
//                     LeftPane, RightPane, BottomPane (near white, line towards the centre)   Surface (white)
//                     Card (white, outlined, rounded)   Veil (translucent white)   Divider (a line; give it a size)
//                     TableHeader (line beneath)
//   text blocks       Title, Heading (bold)   Secondary (grey)   ColumnTitle (grey, bold)
//                     Tag (tappable label)   MenuItem (tappable line of a flyout)
//   text boxes        Value (looks like plain text; for read-only boxes)
//   buttons           Mark (a toggle whose state still shows on a selected row)
//
// Names for `set_Icon`:
//   open  library  target  save  average  table  copy-picture  copy-channels  copy-targets  deisotope  zoom
//   common-scale  panel-size  filter  sort  anchor  add  remove  standard  refresh
//   minimize  maximize  restore  close  application

/// Gives the application its font, palette, style sheet and icon, once.
void ApplyTheme();

/// Drawn afresh at every scale, in the colour of the control's state. An unknown name is an `ArgumentError`.
QIcon ThemeIcon(const std::string& name);

/// Applies the style sheet to the widget anew, after a change that selectors depend on.
void Restyle(QWidget& widget);

/// Sets a property that the style sheet selects by, as in `[selected="true"]`.
void SetStyleFlag(QWidget& widget, const char* name, bool value);

} // namespace Platform
