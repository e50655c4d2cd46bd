#pragma once
#include <optional>
#include <string>
#include <vector>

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

// What a control the window draws is to assistive technology (a screen reader); None: it is not
// told of it (a decoration, or words another control's name holds).
enum class Role { None, Button, Link, Text, Picture };
struct Accessible {
    Role role = Role::None;
    std::string name;  // UTF-8, without access-key marks
    friend bool operator==(const Accessible&, const Accessible&) = default;
};

class WindowInput {
public:
    virtual ~WindowInput() = default;
    // The handler a pointer event at (x, y) of `surface`'s client area raises, the controls
    // being as `live` says.
    virtual Raised HandlerAt(const LiveControls& live, Control surface, int x, int y, Pointer pointer) const = 0;
    // The picture button that Return or Escape presses; none when the key presses nothing.
    virtual std::optional<Control> ButtonPressedBy(DialogKey key, const LiveControls& live) const = 0;
    // The control that Tab (Shift+Tab: `backward`) moves the keyboard focus to from `from` (none:
    // from no control that takes it); none when no control takes the focus.
    virtual std::optional<Control> TabStopAfter(const LiveControls& live, std::optional<Control> from,
                                                bool backward) const = 0;
    // Calls the handler on the window's logic.
    virtual void Raise(WindowEvents& events, Raised raised, Pointer pointer) const = 0;
    // What assistive technology is told of a drawn control that shows `text` (a label) or the
    // picture `picture` was made with (an image; Control::Count for none).
    virtual Accessible Describe(Control drawn, const std::string& text, Control picture) const = 0;
    // The controls of `surface` that assistive technology lists, drawn ones and system windows,
    // shown as `live` says, in reading order.
    virtual std::vector<Control> ReadingOrder(const LiveControls& live, Control surface) const = 0;
};

}  // namespace typloom::interfaces
