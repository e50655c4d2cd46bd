#pragma once
#include <optional>

#include "interfaces/window_events.h"
#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"
#include "interfaces/window_scale.h"

// Which handler a pointer event raises. Images and labels are drawn by their parent window and
// hit-tested here; the parent's bare surface is what no visible drawn control covers.
namespace typloom::ui {

// Every control as the wizard's table defines it, scaled to a screen of `dpi` dots per inch.
interfaces::LiveControls InitialControls(int dpi = interfaces::BaseDpi);

// A move over the wizard window's bare surface raises OnSurfaceHovered; over a drawn control, that control's
// handler if it has one and is enabled; anything else, and a place outside the parent's client
// area, raises nothing.
interfaces::Raised HandlerAt(const interfaces::LiveControls& live, interfaces::Control parent, int x, int y,
                             interfaces::Pointer pointer);

// Calls the handler on the window's logic.
void Raise(interfaces::WindowEvents& events, interfaces::Raised raised, interfaces::Pointer pointer);

}  // namespace typloom::ui
