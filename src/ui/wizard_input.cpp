#include "ui/wizard_input.h"

#include "ui/dialog_keys.h"
#include "ui/hit_test.h"

namespace typloom::ui {

interfaces::Raised WizardInput::HandlerAt(const interfaces::LiveControls& live, interfaces::Control surface, int x,
                                          int y, interfaces::Pointer pointer) const {
    return ui::HandlerAt(live, surface, x, y, pointer);
}

std::optional<interfaces::Control> WizardInput::ButtonPressedBy(interfaces::DialogKey key,
                                                                const interfaces::LiveControls& live) const {
    return ui::ButtonPressedBy(key, live);
}

void WizardInput::Raise(interfaces::WindowEvents& events, interfaces::Raised raised,
                        interfaces::Pointer pointer) const {
    ui::Raise(events, raised, pointer);
}

}  // namespace typloom::ui
