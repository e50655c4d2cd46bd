#include "interfaces/window_layout.h"

#include "interfaces/window_scale.h"

namespace typloom::interfaces {

const WindowRecord& WindowLayout::Window(Control window) const {
    for (const WindowRecord& w : windows_)
        if (w.control == window) return w;
    return windows_.front();
}

LiveControls WindowLayout::InitialControls(int dpi) const {
    LiveControls live{};
    for (const WindowRecord& w : windows_)
        live[IndexOf(w.control)].rect = Scaled(PixelRect{0, 0, ToPixels(w.clientWidth), ToPixels(w.clientHeight)}, dpi);
    for (const ControlRecord& record : controls_) {
        if (!record.control) continue;
        LiveControl& c = live[IndexOf(*record.control)];
        c.visible = record.visible;
        c.enabled = record.enabled;
        c.rect = Scaled(record.place.Pixels(), dpi);
    }
    return live;
}

}  // namespace typloom::interfaces
