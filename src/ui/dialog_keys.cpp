#include "ui/dialog_keys.h"

namespace typloom::ui {

using interfaces::Control;
using interfaces::DialogKey;

std::optional<Control> ButtonPressedBy(DialogKey key, const interfaces::LiveControls& live) {
    auto shown = [&](Control c) { return live[IndexOf(c)].visible; };
    auto pressable = [&](Control c) { return shown(c) && live[IndexOf(c)].enabled; };
    if (shown(Control::NextButton) && !pressable(Control::NextButton)) return std::nullopt;
    if (key == DialogKey::Return) {
        if (pressable(Control::NextButton)) return Control::NextButton;
        if (pressable(Control::CloseButton)) return Control::CloseButton;
        return std::nullopt;
    }
    if (pressable(Control::CancelButton)) return Control::CancelButton;
    if (pressable(Control::CloseButton) && !shown(Control::CancelButton) && !shown(Control::NextButton))
        return Control::CloseButton;
    return std::nullopt;
}

}  // namespace typloom::ui
