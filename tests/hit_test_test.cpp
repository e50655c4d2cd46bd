/*
 * Tests which event a pointer position stands for and which handler that event calls. HandlerAt
 * takes the live controls, a parent, a point and the pointer action, and answers with a Raised:
 * nothing, the bare surface or a control. Raise then turns a Raised into one call, or none, on an
 * events object, here a recorder. The tests change their own copies of the initial controls, so
 * hiding, disabling or scaling a control shows up in the answer without a real window.
 */
#include "ui/hit_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/doubles/recording_events.h"

namespace typloom::ui {
namespace {

using namespace interfaces;

using C = Control;
using K = Raised::Kind;

// Returns a reference, so that a test can switch a control's state in place. The enum value is the
// index.
LiveControl& At(LiveControls& live, C c) { return live[static_cast<std::size_t>(c)]; }

struct Case {
    const char* what;
    C parent;
    // In pixels from the parent's own top left corner: (240, 194) on InstallPage lies in the maker
    // link, which starts at (232, 192) on that page.
    int x, y;
    Raised move, click;
};

const Raised None{};
// Only movement raises the surface; a click on the same bare spot gives None.
const Raised Surface{K::Surface};
Raised On(C c) { return {K::Control, c}; }

void Check(const LiveControls& live, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(HandlerAt(live, c.parent, c.x, c.y, Pointer::Move), c.move) << c.what;
        EXPECT_EQ(HandlerAt(live, c.parent, c.x, c.y, Pointer::Click), c.click) << c.what;
    }
}

TEST(HitTest, AsTheWindowIsCreated) {
    // The right and bottom edges are exclusive: Next starts at 336 and is 100 wide, so 435 hits
    // and 436 does not. The vendor link covers 6 to 158, which leaves pixel 159 bare before Cancel
    // at 160. A drawn control without a handler for the action still covers the surface, which is
    // why hovering the vendor link or the banner gives None and not Surface.
    Check(InitialControls(), {
        {"bare button row between Cancel and Next", C::WizardWindow, 300, 270, Surface, None},
        {"bare row left of the vendor link", C::WizardWindow, 2, 270, Surface, None},
        {"bare row above the buttons", C::WizardWindow, 350, 252, Surface, None},
        {"Next", C::WizardWindow, 340, 260, On(C::NextButton), On(C::NextButton)},
        {"Next, last pixel", C::WizardWindow, 435, 285, On(C::NextButton), On(C::NextButton)},
        {"just right of Next", C::WizardWindow, 436, 285, Surface, None},
        {"Cancel, first pixel", C::WizardWindow, 160, 256, On(C::CancelButton), On(C::CancelButton)},
        {"vendor link: clicks, no hover", C::WizardWindow, 100, 270, None, On(C::VendorLink)},
        {"between the vendor link and Cancel", C::WizardWindow, 159, 270, Surface, None},
        {"side banner", C::WizardWindow, 10, 10, None, None},
        {"header strip", C::WizardWindow, 200, 10, None, None},
        {"maker link in front of lblInstall", C::InstallPage, 240, 194, None, On(C::MakerLink)},
        {"lblInstall above the maker link", C::InstallPage, 240, 190, None, None},
        {"bare install panel", C::InstallPage, 300, 100, None, None},
        {"hidden source pictures are not hit", C::ReadyPage, 10, 10, None, None},
        {"left of the window (pointer captured)", C::WizardWindow, -1, 270, None, None},
        {"below the window", C::WizardWindow, 300, 297, None, None},
        {"right of the window", C::WizardWindow, 441, 270, None, None},
        {"last pixel of the window", C::WizardWindow, 440, 296, Surface, None},
    });
}

// On a scaled screen the places are the scaled table's; the same edges as at 96 dots per inch.
TEST(HitTest, AtTheScreensScale) {
    // Places are one and a half times those at 96. Next starts at 504 and is 150 wide, so its last
    // pixel is 653. The window's width of 441 becomes 661.5 and rounds to 662, so 661 is still
    // inside.
    Check(InitialControls(144), {
        {"Next, first pixel", C::WizardWindow, 504, 384, On(C::NextButton), On(C::NextButton)},
        {"Next, last pixel", C::WizardWindow, 653, 428, On(C::NextButton), On(C::NextButton)},
        {"just right of Next", C::WizardWindow, 654, 428, Surface, None},
        {"just below Next", C::WizardWindow, 600, 429, Surface, None},
        {"where Next is at 96 dots per inch", C::WizardWindow, 340, 260, Surface, None},
        {"maker link, top row", C::InstallPage, 360, 288, None, On(C::MakerLink)},
        {"above the maker link", C::InstallPage, 360, 287, None, None},
        {"last pixel of the window", C::WizardWindow, 661, 445, Surface, None},
        {"right of the window", C::WizardWindow, 662, 270, None, None},
    });
    // Doubling widens the gap as well: the vendor link ends before 318 and Cancel starts at 320,
    // which leaves 318 and 319 bare.
    Check(InitialControls(192), {
        {"Cancel, first pixel", C::WizardWindow, 320, 512, On(C::CancelButton), On(C::CancelButton)},
        {"between the vendor link and Cancel", C::WizardWindow, 319, 540, Surface, None},
        {"vendor link, last pixel", C::WizardWindow, 317, 563, None, On(C::VendorLink)},
        {"Next, centre", C::WizardWindow, 772, 542, On(C::NextButton), On(C::NextButton)},
        {"last pixel of the window", C::WizardWindow, 881, 593, Surface, None},
        {"below the window", C::WizardWindow, 300, 594, None, None},
    });
}

TEST(HitTest, AfterTheInstallationCloseTakesNextsPlace) {
    LiveControls live = InitialControls();
    // Next and Close have the same rectangle, so visibility decides which of them is hit. A hidden
    // control does not cover the surface either, as the old place of Cancel shows.
    At(live, C::NextButton).visible = false;
    At(live, C::CancelButton).visible = false;
    At(live, C::CloseButton).visible = true;
    Check(live, {
        {"Close", C::WizardWindow, 340, 260, On(C::CloseButton), On(C::CloseButton)},
        {"where Cancel was", C::WizardWindow, 200, 270, Surface, None},
    });
}

TEST(HitTest, DisabledImageRaisesNothing) {
    LiveControls live = InitialControls();
    // A disabled control keeps its place but raises nothing, and it does not let the movement
    // through to the surface behind it.
    At(live, C::NextButton).enabled = false;
    Check(live, {{"disabled Next", C::WizardWindow, 340, 260, None, None}});
}

TEST(HitTest, PanelsAreNoDrawnControlsOfTheWindow) {
    // Panels are system windows: the window never sees the pointer over a visible one, and a
    // drawn control of the window never lies under one.
    Check(InitialControls(), {{"page area", C::WizardWindow, 200, 100, Surface, None}});
}

using Recorder = doubles::RecordingEvents;

TEST(HitTest, RaiseCallsTheNamedHandler) {
    struct Case {
        // Built by hand and not taken from HandlerAt, so that pairs the hit test does not give,
        // such as a movement over the vendor link, are covered too.
        Raised raised;
        Pointer pointer;
        const char* call;  // null: none
    };
    const Case cases[] = {
        {Surface, Pointer::Move, "OnSurfaceHovered"},
        {Surface, Pointer::Click, nullptr},
        {None, Pointer::Move, nullptr},
        {On(C::NextButton), Pointer::Move, "OnNextHovered"},
        {On(C::NextButton), Pointer::Click, "OnNextClicked"},
        {On(C::CloseButton), Pointer::Move, "OnCloseHovered"},
        {On(C::CloseButton), Pointer::Click, "OnCloseClicked"},
        {On(C::CancelButton), Pointer::Move, "OnCancelHovered"},
        {On(C::CancelButton), Pointer::Click, "OnCancelClicked"},
        {On(C::VendorLink), Pointer::Click, "OnVendorLinkClicked"},
        {On(C::MakerLink), Pointer::Click, "OnMakerLinkClicked"},
        {On(C::VendorLink), Pointer::Move, nullptr},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the calls of earlier cases out of the list.
        Recorder r;
        Raise(r, c.raised, c.pointer);
        if (c.call) {
            // Comparing the whole list also rules out a second call.
            EXPECT_EQ(r.calls, std::vector<std::string>{c.call});
        } else {
            EXPECT_TRUE(r.calls.empty());
        }
    }
}

}  // namespace
}  // namespace typloom::ui
