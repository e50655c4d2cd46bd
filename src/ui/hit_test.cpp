/*
 * Turns a pointer position into a handler call in two steps. HandlerAt finds the drawn control
 * under the point and returns a Raised value, which is empty when nothing is to happen; Raise then
 * maps that value to one method of the window's logic. The lookup only reads the live states, so
 * the same pointer kind has to be passed to both steps for the call to match what was found.
 */
#include "ui/hit_test.h"

#include "ui/wizard_layout.h"

namespace typloom::ui {

using interfaces::Control;
using interfaces::ControlRecord;
using interfaces::Kind;
using interfaces::LiveControl;
using interfaces::LiveControls;
using interfaces::PixelRect;
using interfaces::Pointer;
using interfaces::Raised;

namespace {

// The front-most visible image or label of `parent` under the point (parent's client pixels).
std::optional<Control> DrawnControlAt(const LiveControls& live, Control parent, int x, int y) {
    // The first match wins, so the result is front-most only while the table lists front controls
    // before those behind them.
    for (const ControlRecord& record : Controls()) {
        if (record.parent != parent || !record.control || interfaces::IsWindowed(record.kind) ||
            record.kind == Kind::ListBox)
            continue;
        // Indexing is possible here because records without a control were skipped above.
        const LiveControl& c = live[IndexOf(*record.control)];
        if (c.visible && c.rect.Contains(x, y)) return record.control;
    }
    return std::nullopt;
}

// A window's or panel's client area in pixels, at the scale of `live`.
PixelRect ClientOf(const LiveControls& live, Control parent) {
    // The parent's own position is dropped because x and y count from its corner: a 300 by 200
    // panel at (10, 20) gives (0, 0, 300, 200).
    const PixelRect& r = live[IndexOf(parent)].rect;
    return {0, 0, r.width, r.height};
}

}  // namespace

LiveControls InitialControls(int dpi) { return WizardLayout().InitialControls(dpi); }

Raised HandlerAt(const LiveControls& live, Control parent, int x, int y, Pointer pointer) {
    // A captured pointer reports places outside the window: nothing is there.
    if (!ClientOf(live, parent).Contains(x, y)) return {};
    std::optional<Control> hit = DrawnControlAt(live, parent, x, y);
    if (!hit) {
        // Bare surface counts only on the wizard window itself; a move over a panel's bare area
        // raises nothing.
        if (parent == Control::WizardWindow && pointer == Pointer::Move) return {Raised::Kind::Surface};
        return {};
    }
    const ControlRecord& record = Record(*hit);
    bool handles = pointer == Pointer::Move ? record.mouseMoves : record.clicks;
    // A disabled control, or one without a handler, still covers what lies behind it: the search
    // does not go on, and the surface is not raised either.
    if (!handles || !live[IndexOf(*hit)].enabled) return {};
    return {Raised::Kind::Control, *hit};
}

void Raise(interfaces::WindowEvents& events, Raised raised, Pointer pointer) {
    if (raised.kind == Raised::Kind::Surface) {
        if (pointer == Pointer::Move) events.OnSurfaceHovered();
        return;
    }
    if (raised.kind != Raised::Kind::Control) return;
    bool move = pointer == Pointer::Move;
    switch (raised.control) {
        case Control::NextButton: move ? events.OnNextHovered() : events.OnNextClicked(); break;
        case Control::CloseButton: move ? events.OnCloseHovered() : events.OnCloseClicked(); break;
        case Control::CancelButton: move ? events.OnCancelHovered() : events.OnCancelClicked(); break;
        // The links have a click handler but no hover handler, so a move is dropped.
        case Control::VendorLink: if (!move) events.OnVendorLinkClicked(); break;
        case Control::MakerLink: if (!move) events.OnMakerLinkClicked(); break;
        default: break;
    }
}

}  // namespace typloom::ui
