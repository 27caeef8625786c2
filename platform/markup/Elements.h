#pragma once

// The elements that markup can name without a prefix.

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ContentControl.h"
#include "platform/ui/Flyout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Page.h"
#include "platform/ui/ProgressRing.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StackPanel.h"
#include "platform/ui/TextBlock.h"
#include "platform/ui/TextBox.h"
