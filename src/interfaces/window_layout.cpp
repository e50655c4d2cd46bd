#include "interfaces/window_layout.h"

namespace typloom::interfaces {

const WindowRecord& WindowLayout::Window(Control window) const {
    for (const WindowRecord& w : windows_)
        if (w.control == window) return w;
    return windows_.front();
}

LiveControls WindowLayout::InitialControls() const {
    LiveControls live{};
    for (const ControlRecord& record : controls_) {
        if (!record.control) continue;
        LiveControl& c = live[IndexOf(*record.control)];
        c.visible = record.visible;
        c.enabled = record.enabled;
        c.rect = record.place.Pixels();
    }
    return live;
}

}  // namespace typloom::interfaces
