/*
 * Works out from the live control states which button a key presses and where Tab goes, without
 * changing a control or keeping state between calls. TabStopAfter rebuilds the list from TabStops
 * each time, so a control hidden or disabled since the last key drops out at once. Both use
 * SameOptionGroup, which lets one option button stand for its neighbours under the same parent.
 */
#include "ui/dialog_keys.h"

#include <algorithm>

#include "ui/accessible_names.h"
#include "ui/wizard_layout.h"

namespace typloom::ui {
namespace {

using interfaces::Control;
using interfaces::DialogKey;
using interfaces::Kind;
using interfaces::Role;

bool TakesFocus(Control c, const interfaces::LiveControls& live) {
    if (!live[IndexOf(c)].visible || !live[IndexOf(c)].enabled) return false;
    const interfaces::ControlRecord& record = Record(c);
    if (record.kind == Kind::TextBox || record.kind == Kind::OptionButton) return true;
    const Role role = Describe(c, record.text, Control::Count).role;
    return role == Role::Button || role == Role::Link;
}

bool SameOptionGroup(Control a, Control b) {
    return Record(a).kind == Kind::OptionButton && Record(b).kind == Kind::OptionButton &&
           Record(a).parent == Record(b).parent;
}

}  // namespace

std::optional<Control> ButtonPressedBy(DialogKey key, const interfaces::LiveControls& live) {
    auto shown = [&](Control c) { return live[IndexOf(c)].visible; };
    auto pressable = [&](Control c) { return shown(c) && live[IndexOf(c)].enabled; };
    // Tested before the keys are told apart, so Escape is held back too, even with Cancel
    // pressable.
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

std::vector<Control> TabStops(const interfaces::LiveControls& live) {
    std::vector<Control> stops;
    auto add = [&](Control c) {
        if (!TakesFocus(c, live)) return;
        // Only the last stop is compared, so a group merges only while its buttons follow one
        // another in reading order.
        if (!stops.empty() && SameOptionGroup(stops.back(), c)) return;
        stops.push_back(c);
    };
    // The window's reading order holds the shown pages; each page stands for its own controls.
    for (Control c : ReadingOrder(live, Control::WizardWindow)) {
        if (Record(c).kind != Kind::Panel) add(c);
        else
            for (Control child : ReadingOrder(live, c)) add(child);
    }
    return stops;
}

std::optional<Control> TabStopAfter(const interfaces::LiveControls& live, std::optional<Control> from, bool backward) {
    const std::vector<Control> stops = TabStops(live);
    if (stops.empty()) return std::nullopt;
    auto at = stops.end();
    // Focus on a group's second option button is matched to the group's one stop, so Tab leaves
    // the group instead of restarting at the first stop.
    if (from)
        at = std::find_if(stops.begin(), stops.end(),
                          [&](Control stop) { return stop == *from || SameOptionGroup(stop, *from); });
    if (at == stops.end()) return backward ? stops.back() : stops.front();
    const std::size_t i = static_cast<std::size_t>(at - stops.begin()), n = stops.size();
    // Adding n first keeps the unsigned index from wrapping below zero: with 4 stops, back from 0
    // gives (0 + 4 - 1) % 4 = 3.
    return stops[backward ? (i + n - 1) % n : (i + 1) % n];
}

}  // namespace typloom::ui
