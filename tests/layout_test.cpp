#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace typloom::ui {
namespace {

using C = Control;

std::vector<std::string> StackOf(C parent) {
    std::vector<std::string> names;
    for (const ControlSpec& spec : Controls())
        if (spec.parent == parent) names.push_back(spec.name);
    return names;
}

TEST(Layout, TwipsRoundToTheNearestPixel) {
    EXPECT_EQ(ToPixels(0), 0);
    EXPECT_EQ(ToPixels(15), 1);
    EXPECT_EQ(ToPixels(95), 6);  // 6.3 px
    EXPECT_EQ(ToPixels(70), 5);  // 4.7 px
    EXPECT_EQ(ToPixels(6615), 441);
}

TEST(Layout, KeyRectanglesInPixels) {
    struct Case {
        C control;
        PixelRect rect;
    };
    const Case cases[] = {
        {C::imgSide, {0, 0, 132, 250}},      {C::Image2, {132, 0, 309, 38}},
        {C::picInstall, {132, 38, 309, 212}}, {C::picReadme, {132, 38, 309, 212}},
        {C::picLicense, {132, 38, 309, 212}}, {C::picReady, {132, 38, 309, 212}},
        {C::Image1, {6, 264, 153, 18}},       {C::cmdCancel, {160, 256, 100, 30}},
        {C::cmdNext, {336, 256, 100, 30}},    {C::cmdClose, {336, 256, 100, 30}},
        {C::optDecline, {8, 192, 241, 21}},   {C::optAccept, {8, 168, 240, 29}},
        {C::txtLicense, {8, 40, 294, 127}},   {C::lblLicense, {8, 5, 297, 30}},
        {C::txtReadme, {8, 40, 294, 166}},    {C::lblReadMe, {8, 5, 291, 32}},
        {C::Label5, {8, 32, 285, 62}},        {C::lblReady, {8, 0, 132, 25}},
        {C::Image3, {232, 192, 74, 14}},      {C::imgLinks, {72, 128, 32, 32}},
        {C::imgRegister, {72, 88, 32, 32}},   {C::imgCopy, {72, 48, 32, 32}},
        {C::lblInstall, {8, 168, 291, 29}},   {C::Label10, {112, 136, 94, 14}},
        {C::Label8, {112, 96, 72, 14}},       {C::Label7, {112, 56, 132, 14}},
        {C::Label6, {8, 32, 275, 19}},        {C::Label3, {8, 0, 79, 25}},
        {C::Label1, {0, 8, 216, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(Spec(c.control).place.Pixels(), c.rect) << Spec(c.control).name;
}

TEST(Layout, WindowsClientAreasAndSurfaces) {
    const WindowSpec& main = Window(C::frmMain);
    EXPECT_EQ(ToPixels(main.clientWidth), 441);
    EXPECT_EQ(ToPixels(main.clientHeight), 297);
    EXPECT_EQ(main.background, 0x202020u);
    EXPECT_EQ(main.frame, Frame::FixedDialog);
    EXPECT_TRUE(main.centred && main.taskbarEntry && main.created);
    EXPECT_STREQ(main.caption, "");

    const WindowSpec& notice = Window(C::frmExtracting);
    EXPECT_EQ(ToPixels(notice.clientWidth), 218);
    EXPECT_EQ(ToPixels(notice.clientHeight), 35);
    EXPECT_EQ(notice.background, 0x404040u);
    EXPECT_EQ(notice.frame, Frame::None);
    EXPECT_TRUE(notice.centred);
    EXPECT_FALSE(notice.taskbarEntry);
    EXPECT_STREQ(notice.caption, "Extracting");

    ASSERT_EQ(Windows().size(), 3u);
    const WindowSpec& icon = Windows()[2];
    EXPECT_STREQ(icon.name, "frmIcon");
    EXPECT_FALSE(icon.created);
    EXPECT_EQ(icon.iconId, 1);
}

TEST(Layout, RegionsMeetEdgeToEdgeAndPanelsReachTheRightEdge) {
    int clientWidth = ToPixels(Window(C::frmMain).clientWidth);
    int clientHeight = ToPixels(Window(C::frmMain).clientHeight);
    PixelRect side = Spec(C::imgSide).place.Pixels();
    PixelRect header = Spec(C::Image2).place.Pixels();
    for (C panel : {C::picInstall, C::picReadme, C::picLicense, C::picReady}) {
        PixelRect r = Spec(panel).place.Pixels();
        EXPECT_EQ(r.right(), clientWidth);
        EXPECT_EQ(r.left, side.right());
        EXPECT_EQ(r.top, header.bottom());
        EXPECT_EQ(r.bottom(), side.bottom());
    }
    EXPECT_EQ(header.right(), clientWidth);
    EXPECT_EQ(header.left, side.right());
    // The button row below the banner and the pages holds the three buttons.
    for (C button : {C::cmdCancel, C::cmdNext, C::cmdClose}) {
        PixelRect r = Spec(button).place.Pixels();
        EXPECT_GE(r.top, side.bottom());
        EXPECT_LE(r.bottom(), clientHeight);
    }
}

TEST(Layout, CloseSharesNextsPlace) {
    const TwipRect& next = Spec(C::cmdNext).place;
    const TwipRect& close = Spec(C::cmdClose).place;
    EXPECT_EQ(close.left, next.left);
    EXPECT_EQ(close.top, next.top);
    EXPECT_EQ(close.width, next.width);
    EXPECT_EQ(close.height, next.height);
    EXPECT_FALSE(Spec(C::cmdClose).visible);
    EXPECT_TRUE(Spec(C::cmdNext).visible);
    // Image1 ends 10 twips left of Cancel: less than a pixel, but no overlap.
    EXPECT_EQ(Spec(C::cmdCancel).place.left - (Spec(C::Image1).place.left + Spec(C::Image1).place.width), 10);
}

TEST(Layout, StackingOrderFrontToBack) {
    EXPECT_EQ(StackOf(C::frmMain),
              (std::vector<std::string>{"lstFiles", "lstFonts", "picInstall", "picReadme", "picLicense", "picReady",
                                        "Image1", "cmdClose", "cmdCancel", "cmdNext", "Image2", "imgSide"}));
    EXPECT_EQ(StackOf(C::picLicense),
              (std::vector<std::string>{"optDecline", "optAccept", "txtLicense", "lblLicense"}));
    EXPECT_EQ(StackOf(C::picReadme), (std::vector<std::string>{"txtReadme", "lblReadMe"}));
    EXPECT_EQ(StackOf(C::picReady),
              (std::vector<std::string>{"imgCloseBig", "imgCloseSmall", "imgNextBig", "imgNextSmall", "imgExitBig",
                                        "imgExitSmall", "Label5", "lblReady"}));
    EXPECT_EQ(StackOf(C::picInstall),
              (std::vector<std::string>{"Image3", "imgFail", "imgPass", "imgLinks", "imgRegister", "imgCopy",
                                        "lblInstall", "Label10", "Label8", "Label7", "Label6", "Label3"}));
    EXPECT_EQ(StackOf(C::frmExtracting), (std::vector<std::string>{"Label1"}));
}

TEST(Layout, EveryControlHasOneRecordUnderItsName) {
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        if (c == C::frmMain || c == C::frmExtracting) continue;
        int records = 0;
        for (const ControlSpec& spec : Controls()) records += spec.control == c;
        EXPECT_EQ(records, 1) << i;
        EXPECT_EQ(*Spec(c).control, c);
    }
    EXPECT_EQ(Controls().size(), static_cast<std::size_t>(C::Count));  // 37 controls and the 2 lists
}

// The rendering draws images and labels on their parent's surface, below the parent's system
// windows: that is only right if those windows lie in front of every drawn control.
TEST(Layout, SystemWindowsLieInFrontOfDrawnControls) {
    for (C parent : {C::frmMain, C::picLicense, C::picReadme, C::picReady, C::picInstall}) {
        bool drawnSeen = false;
        for (const ControlSpec& spec : Controls()) {
            if (spec.parent != parent || spec.kind == Kind::ListBox) continue;
            if (IsWindowed(spec.kind)) {
                EXPECT_FALSE(drawnSeen) << spec.name;
            } else {
                drawnSeen = true;
            }
        }
    }
}

TEST(Layout, Colours) {
    for (const ControlSpec& spec : Controls()) {
        switch (spec.kind) {
            case Kind::Panel:
                EXPECT_EQ(spec.background, 0x404040u) << spec.name;
                break;
            case Kind::TextBox:
                EXPECT_EQ(spec.background, 0x404040u) << spec.name;
                EXPECT_EQ(spec.foreground, 0xFF0000u) << spec.name;
                break;
            case Kind::OptionButton:
                EXPECT_EQ(spec.background, 0x404040u) << spec.name;
                EXPECT_EQ(spec.foreground, 0xFFFFFFu) << spec.name;
                break;
            case Kind::Label:
                EXPECT_FALSE(spec.background) << spec.name;  // transparent
                EXPECT_EQ(spec.foreground, 0xFF0000u) << spec.name;
                break;
            default:
                EXPECT_FALSE(spec.background) << spec.name;
        }
    }
}

TEST(Layout, Fonts) {
    EXPECT_EQ(ArialSmall.PixelHeight(), 11);
    EXPECT_EQ(ArialMedium.PixelHeight(), 15);
    EXPECT_EQ(NarrowLarge.PixelHeight(), 21);
    struct Case {
        C control;
        const char* face;
        int pixels;
    };
    const Case cases[] = {
        {C::lblReady, "Arial Narrow", 21}, {C::Label3, "Arial Narrow", 21}, {C::Label1, "Arial", 15},
        {C::optDecline, "Arial", 11},      {C::optAccept, "Arial", 11},     {C::txtLicense, "Arial", 11},
        {C::txtReadme, "Arial", 11},       {C::lblLicense, "Arial", 11},    {C::lblReadMe, "Arial", 11},
        {C::Label5, "Arial", 11},          {C::lblInstall, "Arial", 11},    {C::Label6, "Arial", 11},
        {C::Label7, "Arial", 11},          {C::Label8, "Arial", 11},        {C::Label10, "Arial", 11},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Spec(c.control).font, nullptr) << Spec(c.control).name;
        EXPECT_STREQ(Spec(c.control).font->face, c.face) << Spec(c.control).name;
        EXPECT_EQ(Spec(c.control).font->PixelHeight(), c.pixels) << Spec(c.control).name;
        EXPECT_EQ(Spec(c.control).font->weight, 700);
    }
}

TEST(Layout, InitialState) {
    const C hidden[] = {C::cmdClose,     C::imgCloseBig, C::imgCloseSmall, C::imgNextBig, C::imgNextSmall,
                        C::imgExitBig,   C::imgExitSmall, C::imgFail,      C::imgPass};
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        if (c == C::frmMain || c == C::frmExtracting) continue;
        bool shouldHide = std::find(std::begin(hidden), std::end(hidden), c) != std::end(hidden);
        EXPECT_EQ(Spec(c).visible, !shouldHide) << Spec(c).name;
        EXPECT_TRUE(Spec(c).enabled) << Spec(c).name;
    }
    EXPECT_TRUE(Spec(C::optDecline).selected);
    EXPECT_FALSE(Spec(C::optAccept).selected);
    EXPECT_STREQ(Spec(C::txtLicense).text, "");
    EXPECT_STREQ(Spec(C::txtReadme).text, "");
    EXPECT_STREQ(Spec(C::lblInstall).text, "Font Information");
    EXPECT_STREQ(Spec(C::Label1).text, "Extracting fonts...");
    EXPECT_TRUE(Spec(C::Label1).centred);
    for (const ControlSpec& spec : Controls()) {
        if (spec.kind == Kind::ListBox) {
            EXPECT_FALSE(spec.visible);
        }
    }
    for (C auto_ : {C::lblReady, C::Label3, C::Label7, C::Label8, C::Label10}) EXPECT_TRUE(Spec(auto_).autoSize);
    for (C box : {C::lblLicense, C::lblReadMe, C::Label5, C::lblInstall, C::Label6, C::Label1})
        EXPECT_FALSE(Spec(box).autoSize);
}

TEST(Layout, PicturesEachButtonStartsWithItsNormalLook) {
    EXPECT_STREQ(Spec(C::cmdNext).picture, Spec(C::imgNextSmall).picture);
    EXPECT_STREQ(Spec(C::cmdCancel).picture, Spec(C::imgExitSmall).picture);
    EXPECT_STREQ(Spec(C::cmdClose).picture, Spec(C::imgCloseSmall).picture);
    for (C empty : {C::imgCopy, C::imgRegister, C::imgLinks}) EXPECT_EQ(Spec(empty).picture, nullptr);
    EXPECT_STRNE(Spec(C::imgNextBig).picture, Spec(C::imgNextSmall).picture);
    EXPECT_STRNE(Spec(C::imgPass).picture, Spec(C::imgFail).picture);
}

TEST(Layout, EventsAndKeys) {
    for (const ControlSpec& spec : Controls()) {
        bool button = spec.control == C::cmdNext || spec.control == C::cmdClose || spec.control == C::cmdCancel;
        bool link = spec.control == C::Image1 || spec.control == C::Image3;
        EXPECT_EQ(spec.clicks, button || link) << spec.name;
        EXPECT_EQ(spec.mouseMoves, button) << spec.name;
        if (spec.accessKey) {
            const char* amp = std::strchr(spec.text, '&');
            ASSERT_NE(amp, nullptr) << spec.name;
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(amp[1])), spec.accessKey) << spec.name;
        }
    }
    EXPECT_EQ(Spec(C::optAccept).accessKey, 'A');
    EXPECT_EQ(Spec(C::optDecline).accessKey, 'D');
    // The focus moves from the licence text to the option buttons.
    EXPECT_LT(Spec(C::txtLicense).tabIndex, Spec(C::optDecline).tabIndex);
    EXPECT_LT(Spec(C::txtLicense).tabIndex, Spec(C::optAccept).tabIndex);
}

// The two option buttons overlap by 5 px; the one in front (optDecline) must also come first
// among the system windows, which stack in focus order.
TEST(Layout, OverlappingOptionButtonsStackInFocusOrder) {
    PixelRect decline = Spec(C::optDecline).place.Pixels();
    PixelRect accept = Spec(C::optAccept).place.Pixels();
    EXPECT_EQ(accept.bottom() - decline.top, 5);
    EXPECT_LT(Spec(C::optDecline).tabIndex, Spec(C::optAccept).tabIndex);
    // optDecline reaches 1 px past the panel's lower edge.
    EXPECT_EQ(decline.bottom() - Spec(C::picLicense).place.Pixels().height, 1);
}

}  // namespace
}  // namespace typloom::ui
