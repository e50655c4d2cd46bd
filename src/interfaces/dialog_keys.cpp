/*
 * Picks the button a dialog key presses from the controls' visible and enabled state.
 */
#include "interfaces/dialog_keys.h"

namespace typloom::interfaces {

std::optional<Control> ButtonPressedBy(DialogKey key, const LiveControls& live) {
    auto shown = [&](Control c) { return live[IndexOf(c)].visible; };
    auto pressable = [&](Control c) { return shown(c) && live[IndexOf(c)].enabled; };
    // While cmdNext is shown but disabled, no key presses anything, not even cmdCancel.
    if (shown(Control::cmdNext) && !pressable(Control::cmdNext)) return std::nullopt;
    if (key == DialogKey::Return) {
        if (pressable(Control::cmdNext)) return Control::cmdNext;
        if (pressable(Control::cmdClose)) return Control::cmdClose;
        return std::nullopt;
    }
    if (pressable(Control::cmdCancel)) return Control::cmdCancel;
    // A cmdCancel that is shown but disabled still keeps this key from cmdClose.
    if (pressable(Control::cmdClose) && !shown(Control::cmdCancel) && !shown(Control::cmdNext))
        return Control::cmdClose;
    return std::nullopt;
}

}  // namespace typloom::interfaces
