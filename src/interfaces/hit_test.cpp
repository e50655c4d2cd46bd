/*
 * Turns a point in a window or panel into the handler it raises. InitialControls fills the live
 * table from the layout records. HandlerAt then looks up a point in that table through
 * DrawnControlAt, and Raise calls the matching event method. For clicks, ClickMatch sits between
 * the two and holds the press until its release.
 */
#include "interfaces/hit_test.h"

namespace typloom::interfaces {

LiveControls InitialControls() {
    LiveControls live{};
    for (const ControlRecord& record : Controls()) {
        // The array is indexed by control, so a record without one has no slot to fill.
        if (!record.control) continue;
        LiveControl& c = live[IndexOf(*record.control)];
        c.visible = record.visible;
        c.enabled = record.enabled;
        c.rect = record.place.Pixels();
    }
    return live;
}

// The first match in table order wins, so overlapping siblings must stand front to back in
// Controls().
std::optional<Control> DrawnControlAt(const LiveControls& live, Control parent, int x, int y) {
    for (const ControlRecord& record : Controls()) {
        if (record.parent != parent || !record.control || IsWindowed(record.kind) || record.kind == Kind::ListBox)
            continue;
        const LiveControl& c = live[IndexOf(*record.control)];
        if (c.visible && c.rect.Contains(x, y)) return record.control;
    }
    return std::nullopt;
}

PixelRect ClientOf(Control parent) {
    if (parent == Control::frmMain || parent == Control::frmExtracting) {
        const WindowRecord& w = Window(parent);
        return {0, 0, ToPixels(w.clientWidth), ToPixels(w.clientHeight)};
    }
    // Only the size is kept: client coordinates begin at the panel's own corner, not at its place
    // in the parent.
    PixelRect r = Record(parent).place.Pixels();
    return {0, 0, r.width, r.height};
}

Raised HandlerAt(const LiveControls& live, Control parent, int x, int y, Pointer pointer) {
    // A captured pointer reports places outside the window: nothing is there.
    if (!ClientOf(parent).Contains(x, y)) return {};
    std::optional<Control> hit = DrawnControlAt(live, parent, x, y);
    if (!hit) {
        if (parent == Control::frmMain && pointer == Pointer::Move) return {Raised::Kind::Form};
        return {};
    }
    const ControlRecord& record = Record(*hit);
    bool handles = pointer == Pointer::Move ? record.mouseMoves : record.clicks;
    // A disabled or handlerless control still covers the surface behind it, so the result is none,
    // not the surface.
    if (!handles || !live[IndexOf(*hit)].enabled) return {};
    return {Raised::Kind::Control, *hit};
}

bool ClickMatch::Press(Control surface, Raised at) {
    pressed_ = at;
    surface_ = surface;
    return at.kind != Raised::Kind::None;
}

Raised ClickMatch::Release(Control surface, Raised at) {
    const bool click = pressed_.kind == Raised::Kind::Control && at == pressed_ && surface_ == surface;
    // Cleared on every release, matched or not, so one press completes at most one click.
    pressed_ = {};
    return click ? at : Raised{};
}

void Raise(interfaces::FormEvents& events, Raised raised, Pointer pointer) {
    if (raised.kind == Raised::Kind::Form) {
        if (pointer == Pointer::Move) events.Form_MouseMove();
        return;
    }
    if (raised.kind != Raised::Kind::Control) return;
    bool move = pointer == Pointer::Move;
    switch (raised.control) {
        case Control::cmdNext: move ? events.cmdNext_MouseMove() : events.cmdNext_Click(); break;
        case Control::cmdClose: move ? events.cmdClose_MouseMove() : events.cmdClose_Click(); break;
        case Control::cmdCancel: move ? events.cmdCancel_MouseMove() : events.cmdCancel_Click(); break;
        case Control::Image1: if (!move) events.Image1_Click(); break;
        case Control::Image3: if (!move) events.Image3_Click(); break;
        default: break;
    }
}

}  // namespace typloom::interfaces
