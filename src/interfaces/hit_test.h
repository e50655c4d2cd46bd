#pragma once
#include <array>
#include <optional>

#include "interfaces/window_events.h"
#include "interfaces/window_layout.h"

// Which handler a pointer event raises. Images and labels are drawn by their parent window and
// hit-tested here; the parent's bare surface is what no visible drawn control covers.
namespace typloom::interfaces {

// What the window knows of each control while it runs.
struct LiveControl {
    bool visible = true;
    bool enabled = true;
    PixelRect rect;
};
using LiveControls = std::array<LiveControl, static_cast<std::size_t>(Control::Count)>;

// Every control as the table defines it.
LiveControls InitialControls();

// A window's or panel's client area in pixels.
PixelRect ClientOf(Control parent);

// The front-most visible image or label of `parent` under the point (parent's client pixels).
std::optional<Control> DrawnControlAt(const LiveControls& live, Control parent, int x, int y);

enum class Pointer { Move, Click };

struct Raised {
    enum class Kind { None, Surface, Control } kind = Kind::None;
    Control control = Control::Count;
    friend bool operator==(const Raised&, const Raised&) = default;
};

// A move over the wizard window's bare surface raises OnSurfaceHovered; over a drawn control, that control's
// handler if it has one and is enabled; anything else, and a place outside the parent's client
// area, raises nothing.
Raised HandlerAt(const LiveControls& live, Control parent, int x, int y, Pointer pointer);

// Pairs presses with releases of the left button: a click is a press and a release over the same
// control's click handler on the same window or panel.
class ClickMatch {
public:
    // True when the press is on a click handler; the window then keeps the pointer until the
    // release, so that the release is seen wherever it happens.
    bool Press(Control surface, Raised at);
    // The second press of a double click: it starts no click.
    void SecondPress() { pressed_ = {}; }
    // The handler the release raises: the pressed one when this completes a click, else none.
    Raised Release(Control surface, Raised at);

private:
    Raised pressed_{};
    Control surface_ = Control::Count;
};

// Calls the handler on the window's logic.
void Raise(interfaces::WindowEvents& events, Raised raised, Pointer pointer);

}  // namespace typloom::interfaces
