#pragma once
#include <optional>

#include "interfaces/controls.h"
#include "interfaces/window_events.h"
#include "interfaces/window_layout.h"

// What the pointer and the dialog keys do on the wizard window. The window reports where they
// happened and what it shows; the wizard answers which handler that raises.
namespace typloom::interfaces {

enum class Pointer { Move, Click };

struct Raised {
    enum class Kind { None, Surface, Control } kind = Kind::None;
    Control control = Control::Count;
    friend bool operator==(const Raised&, const Raised&) = default;
};

enum class DialogKey { Return, Escape };

class WindowInput {
public:
    virtual ~WindowInput() = default;
    // The handler a pointer event at (x, y) of `surface`'s client area raises, the controls
    // being as `live` says.
    virtual Raised HandlerAt(const LiveControls& live, Control surface, int x, int y, Pointer pointer) const = 0;
    // The picture button that Return or Escape presses; none when the key presses nothing.
    virtual std::optional<Control> ButtonPressedBy(DialogKey key, const LiveControls& live) const = 0;
    // Calls the handler on the window's logic.
    virtual void Raise(WindowEvents& events, Raised raised, Pointer pointer) const = 0;
};

}  // namespace typloom::interfaces
