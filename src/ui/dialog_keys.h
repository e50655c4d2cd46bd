#pragma once
#include <optional>

#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"

// What Return and Escape do in the wizard: each presses one of the picture buttons, the one a
// person would click for it, going by what the button row shows.
namespace typloom::ui {

// Return presses the shown Next or Close; Escape the shown Cancel (Exit), or Close where Close
// is the only button left. A button that is hidden or disabled cannot be pressed, and while Next
// is shown but disabled (the installation is running) neither key presses anything.
std::optional<interfaces::Control> ButtonPressedBy(interfaces::DialogKey key, const interfaces::LiveControls& live);

}  // namespace typloom::ui
