/*
 * Passes each question a window asks about its controls to the free function of the same name in
 * typloom::ui, arguments unchanged, and hands back its answer. Nothing is kept between calls, so
 * an answer rests on what the caller passes in, such as the live controls.
 */
#include "ui/wizard_input.h"

#include "ui/accessible_names.h"
#include "ui/dialog_keys.h"
#include "ui/hit_test.h"

namespace typloom::ui {

interfaces::Raised WizardInput::HandlerAt(const interfaces::LiveControls& live, interfaces::Control surface, int x,
                                          int y, interfaces::Pointer pointer) const {
    // The ui:: is needed here and in the methods below: inside the class the bare name finds the
    // member first, which hides the free function, so the method would call itself without end.
    return ui::HandlerAt(live, surface, x, y, pointer);
}

std::optional<interfaces::Control> WizardInput::ButtonPressedBy(interfaces::DialogKey key,
                                                                const interfaces::LiveControls& live) const {
    return ui::ButtonPressedBy(key, live);
}

std::optional<interfaces::Control> WizardInput::TabStopAfter(const interfaces::LiveControls& live,
                                                             std::optional<interfaces::Control> from,
                                                             bool backward) const {
    return ui::TabStopAfter(live, from, backward);
}

void WizardInput::Raise(interfaces::WindowEvents& events, interfaces::Raised raised,
                        interfaces::Pointer pointer) const {
    ui::Raise(events, raised, pointer);
}

interfaces::Accessible WizardInput::Describe(interfaces::Control drawn, const std::string& text,
                                             interfaces::Control picture) const {
    return ui::Describe(drawn, text, picture);
}

std::vector<interfaces::Control> WizardInput::ReadingOrder(const interfaces::LiveControls& live,
                                                           interfaces::Control surface) const {
    return ui::ReadingOrder(live, surface);
}

}  // namespace typloom::ui
