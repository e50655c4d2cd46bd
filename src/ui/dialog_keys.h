#pragma once
#include <optional>
#include <vector>

#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"

// What the dialog keys do in the wizard: Return and Escape each press one of the picture buttons,
// the one a person would click for it, going by what the button row shows; Tab and Shift+Tab move
// the focus along the controls that take it.
namespace typloom::ui {

// Return presses the shown Next or Close; Escape the shown Cancel (Exit), or Close where Close
// is the only button left. A button that is hidden or disabled cannot be pressed, and while Next
// is shown but disabled (the installation is running) neither key presses anything.
std::optional<interfaces::Control> ButtonPressedBy(interfaces::DialogKey key, const interfaces::LiveControls& live);

// The wizard window's controls that take the focus, in reading order: the shown page's text
// boxes and option buttons, then the picture buttons and links, each visible and enabled. The
// option buttons of a page are one stop (the arrows move within it), given by the first of them.
std::vector<interfaces::Control> TabStops(const interfaces::LiveControls& live);

// Where Tab (Shift+Tab: `backward`) moves the focus from `from`, wrapping around at either end.
// From a control that is no stop (none, a panel, or one now hidden), Tab goes to the first stop
// and Shift+Tab to the last; none where nothing takes the focus.
std::optional<interfaces::Control> TabStopAfter(const interfaces::LiveControls& live,
                                                std::optional<interfaces::Control> from, bool backward);

}  // namespace typloom::ui
