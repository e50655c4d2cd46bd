#pragma once
#include <cstdint>
#include <string>

#include "interfaces/controls.h"
#include "interfaces/window_events.h"
#include "interfaces/window_input.h"
#include "interfaces/window_layout.h"

namespace typloom::interfaces {

// The wizard window and its controls, as the program's logic sees them.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    // Makes the window and its controls as `layout` defines them, hidden; their events go to
    // `events`, and `input` says which handler a pointer event or a dialog key raises. Both stay
    // with the window while it lives. Throws Failure.
    virtual void Create(WindowEvents& events, const WindowLayout& layout, const WindowInput& input) = 0;
    virtual void SetVisible(bool visible) = 0;   // the window itself
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void Repaint() = 0;                  // draw now, before the next step runs
    // An image whose record gives a font shows a text it is given in place of its picture.
    virtual void SetText(Control control, const std::string& text) = 0;
    virtual std::string GetText(Control control) = 0;
    virtual void SetTextColor(Control control, std::uint32_t rgb) = 0;  // 0xRRGGBB
    virtual void SetControlVisible(Control control, bool visible) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    // The target shows the source's picture; the source stays as it is.
    virtual void CopyPicture(Control target, Control source) = 0;
    virtual bool IsSelected(Control optionButton) = 0;
};

}  // namespace typloom::interfaces
