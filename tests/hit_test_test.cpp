#include "interfaces/hit_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/doubles/recording_events.h"


namespace typloom::interfaces {
namespace {

using C = Control;
using K = Raised::Kind;

LiveControl& At(LiveControls& live, C c) { return live[static_cast<std::size_t>(c)]; }

struct Case {
    const char* what;
    C parent;
    int x, y;
    Raised move, click;
};

const Raised None{};
const Raised Form{K::Form};
Raised On(C c) { return {K::Control, c}; }

void Check(const LiveControls& live, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(HandlerAt(live, c.parent, c.x, c.y, Pointer::Move), c.move) << c.what;
        EXPECT_EQ(HandlerAt(live, c.parent, c.x, c.y, Pointer::Click), c.click) << c.what;
    }
}

TEST(HitTest, AsTheWindowIsCreated) {
    Check(InitialControls(), {
        {"bare button row between Cancel and Next", C::frmMain, 300, 270, Form, None},
        {"bare row left of the vendor link", C::frmMain, 2, 270, Form, None},
        {"bare row above the buttons", C::frmMain, 350, 252, Form, None},
        {"Next", C::frmMain, 340, 260, On(C::cmdNext), On(C::cmdNext)},
        {"Next, last pixel", C::frmMain, 435, 285, On(C::cmdNext), On(C::cmdNext)},
        {"just right of Next", C::frmMain, 436, 285, Form, None},
        {"Cancel, first pixel", C::frmMain, 160, 256, On(C::cmdCancel), On(C::cmdCancel)},
        {"vendor link: clicks, no hover", C::frmMain, 100, 270, None, On(C::Image1)},
        {"between the vendor link and Cancel", C::frmMain, 159, 270, Form, None},
        {"side banner", C::frmMain, 10, 10, None, None},
        {"header strip", C::frmMain, 200, 10, None, None},
        {"maker link in front of lblInstall", C::picInstall, 240, 194, None, On(C::Image3)},
        {"lblInstall above the maker link", C::picInstall, 240, 190, None, None},
        {"bare install panel", C::picInstall, 300, 100, None, None},
        {"hidden source pictures are not hit", C::picReady, 10, 10, None, None},
        {"left of the window (pointer captured)", C::frmMain, -1, 270, None, None},
        {"below the window", C::frmMain, 300, 297, None, None},
        {"right of the window", C::frmMain, 441, 270, None, None},
        {"last pixel of the window", C::frmMain, 440, 296, Form, None},
    });
}

TEST(HitTest, AfterTheInstallationCloseTakesNextsPlace) {
    LiveControls live = InitialControls();
    At(live, C::cmdNext).visible = false;
    At(live, C::cmdCancel).visible = false;
    At(live, C::cmdClose).visible = true;
    Check(live, {
        {"Close", C::frmMain, 340, 260, On(C::cmdClose), On(C::cmdClose)},
        {"where Cancel was", C::frmMain, 200, 270, Form, None},
    });
}

TEST(HitTest, DisabledImageRaisesNothing) {
    LiveControls live = InitialControls();
    At(live, C::cmdNext).enabled = false;
    Check(live, {{"disabled Next", C::frmMain, 340, 260, None, None}});
}

TEST(HitTest, PanelsAreNoDrawnControlsOfTheWindow) {
    // Panels are system windows: the window never sees the pointer over a visible one, and a
    // drawn control of the window never lies under one.
    Check(InitialControls(), {{"page area", C::frmMain, 200, 100, Form, None}});
}

using Recorder = doubles::RecordingEvents;

TEST(HitTest, RaiseCallsTheNamedHandler) {
    struct Case {
        Raised raised;
        Pointer pointer;
        const char* call;  // null: none
    };
    const Case cases[] = {
        {Form, Pointer::Move, "Form_MouseMove"},
        {Form, Pointer::Click, nullptr},
        {None, Pointer::Move, nullptr},
        {On(C::cmdNext), Pointer::Move, "cmdNext_MouseMove"},
        {On(C::cmdNext), Pointer::Click, "cmdNext_Click"},
        {On(C::cmdClose), Pointer::Move, "cmdClose_MouseMove"},
        {On(C::cmdClose), Pointer::Click, "cmdClose_Click"},
        {On(C::cmdCancel), Pointer::Move, "cmdCancel_MouseMove"},
        {On(C::cmdCancel), Pointer::Click, "cmdCancel_Click"},
        {On(C::Image1), Pointer::Click, "Image1_Click"},
        {On(C::Image3), Pointer::Click, "Image3_Click"},
        {On(C::Image1), Pointer::Move, nullptr},
    };
    for (const Case& c : cases) {
        Recorder r;
        Raise(r, c.raised, c.pointer);
        if (c.call) {
            EXPECT_EQ(r.calls, std::vector<std::string>{c.call});
        } else {
            EXPECT_TRUE(r.calls.empty());
        }
    }
}

TEST(ClickMatch, AClickIsAPressAndAReleaseOverOneHandlerOnOneSurface) {
    // Each step: 'p' press, 'd' second press of a double click, 'r' release; where, over what.
    struct Step {
        char what;
        C surface;
        Raised at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Raised clicked;  // what the last release raises
    };
    const Case cases[] = {
        {"press and release over Next", {{'p', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, On(C::cmdNext)}},
         On(C::cmdNext)},
        {"released over Cancel", {{'p', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, On(C::cmdCancel)}}, None},
        {"released beside the button", {{'p', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, None}}, None},
        {"pressed beside, released over it", {{'p', C::frmMain, None}, {'r', C::frmMain, On(C::cmdNext)}}, None},
        {"a release with no press", {{'r', C::frmMain, On(C::cmdNext)}}, None},
        {"released on another surface", {{'p', C::picInstall, On(C::Image3)}, {'r', C::frmMain, On(C::Image3)}},
         None},
        {"the maker link on its panel", {{'p', C::picInstall, On(C::Image3)}, {'r', C::picInstall, On(C::Image3)}},
         On(C::Image3)},
        {"the second press of a double click",
         {{'p', C::frmMain, On(C::cmdNext)},
          {'r', C::frmMain, On(C::cmdNext)},
          {'d', C::frmMain, On(C::cmdNext)},
          {'r', C::frmMain, On(C::cmdNext)}},
         None},
        {"one release ends the press",
         {{'p', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, On(C::cmdNext)}},
         None},
        {"a later press starts anew",
         {{'p', C::frmMain, On(C::cmdCancel)}, {'p', C::frmMain, On(C::cmdNext)}, {'r', C::frmMain, On(C::cmdNext)}},
         On(C::cmdNext)},
    };
    for (const Case& c : cases) {
        ClickMatch clicks;
        Raised last{};
        for (const Step& s : c.steps) {
            if (s.what == 'p') {
                EXPECT_EQ(clicks.Press(s.surface, s.at), s.at.kind != K::None) << c.name;
            } else if (s.what == 'd') {
                clicks.SecondPress();
            } else {
                last = clicks.Release(s.surface, s.at);
            }
        }
        EXPECT_EQ(last, c.clicked) << c.name;
    }
}

}  // namespace
}  // namespace typloom::interfaces
