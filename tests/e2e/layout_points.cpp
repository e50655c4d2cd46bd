// Prints every control of the wizard window as "name left top width height" in pixels of the
// window's client area, for the end-to-end tests that click and look at those places.
#include <cstdio>

#include "ui/wizard_layout.h"

using namespace typloom::interfaces;
using namespace typloom::ui;

int main() {
    for (const ControlRecord& c : Controls()) {
        if (!c.control || c.kind == Kind::ListBox) continue;
        PixelRect r = c.place.Pixels();
        if (c.parent != Control::WizardWindow) {
            if (c.parent != Control::InstallPage && c.parent != Control::ReadmePage &&
                c.parent != Control::LicencePage && c.parent != Control::ReadyPage)
                continue;  // another window's control
            PixelRect panel = Record(c.parent).place.Pixels();
            r.left += panel.left;
            r.top += panel.top;
        }
        std::printf("%s %d %d %d %d\n", c.name, r.left, r.top, r.width, r.height);
    }
}
