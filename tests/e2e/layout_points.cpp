// Prints every control of the wizard window as "name left top width height" in pixels of the
// window's client area, for the end-to-end tests that click and look at those places; with a
// number of dots per inch as its argument, at that display scale.
#include <cstdio>
#include <cstdlib>

#include "ui/wizard_layout.h"

using namespace typloom::interfaces;
using namespace typloom::ui;

int main(int argc, char** argv) {
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 96;
    if (dpi <= 0) return 2;
    const LiveControls live = WizardLayout().InitialControls(dpi);
    for (const ControlRecord& c : Controls()) {
        if (!c.control || c.kind == Kind::ListBox) continue;
        PixelRect r = live[IndexOf(*c.control)].rect;
        if (c.parent != Control::WizardWindow) {
            if (c.parent != Control::InstallPage && c.parent != Control::ReadmePage &&
                c.parent != Control::LicencePage && c.parent != Control::ReadyPage)
                continue;  // another window's control
            const PixelRect& panel = live[IndexOf(c.parent)].rect;
            r.left += panel.left;
            r.top += panel.top;
        }
        std::printf("%s %d %d %d %d\n", c.name, r.left, r.top, r.width, r.height);
    }
}
