#include "interfaces/window_layout.h"
#include "interfaces/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

using namespace typloom::interfaces;

namespace typloom::ui {
namespace {

using C = Control;

std::vector<std::string> StackOf(C parent) {
    std::vector<std::string> names;
    for (const ControlRecord& record : Controls())
        if (record.parent == parent) names.push_back(record.name);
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
        {C::lblInstall, {8, 168, 220, 44}},   {C::Label10, {112, 136, 94, 14}},
        {C::Label8, {112, 96, 72, 14}},       {C::Label7, {112, 56, 132, 14}},
        {C::Label6, {8, 32, 275, 19}},        {C::Label3, {8, 0, 79, 25}},
        {C::Label1, {0, 8, 216, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(Record(c.control).place.Pixels(), c.rect) << Record(c.control).name;
}

TEST(Layout, WindowsClientAreasAndSurfaces) {
    const WindowRecord& main = Window(C::frmMain);
    EXPECT_EQ(ToPixels(main.clientWidth), 441);
    EXPECT_EQ(ToPixels(main.clientHeight), 297);
    EXPECT_EQ(main.background, 0x202020u);
    EXPECT_EQ(main.frame, Frame::FixedDialog);
    EXPECT_TRUE(main.centred && main.taskbarEntry);
    EXPECT_STREQ(main.caption, "");

    const WindowRecord& notice = Window(C::frmExtracting);
    EXPECT_EQ(ToPixels(notice.clientWidth), 218);
    EXPECT_EQ(ToPixels(notice.clientHeight), 35);
    EXPECT_EQ(notice.background, 0x404040u);
    EXPECT_EQ(notice.frame, Frame::None);
    EXPECT_TRUE(notice.centred);
    EXPECT_FALSE(notice.taskbarEntry);
    EXPECT_STREQ(notice.caption, "Extracting");
}

TEST(Layout, RegionsMeetEdgeToEdgeAndPanelsReachTheRightEdge) {
    int clientWidth = ToPixels(Window(C::frmMain).clientWidth);
    int clientHeight = ToPixels(Window(C::frmMain).clientHeight);
    PixelRect side = Record(C::imgSide).place.Pixels();
    PixelRect header = Record(C::Image2).place.Pixels();
    for (C panel : {C::picInstall, C::picReadme, C::picLicense, C::picReady}) {
        PixelRect r = Record(panel).place.Pixels();
        EXPECT_EQ(r.right(), clientWidth);
        EXPECT_EQ(r.left, side.right());
        EXPECT_EQ(r.top, header.bottom());
        EXPECT_EQ(r.bottom(), side.bottom());
    }
    EXPECT_EQ(header.right(), clientWidth);
    EXPECT_EQ(header.left, side.right());
    // The button row below the banner and the pages holds the three buttons.
    for (C button : {C::cmdCancel, C::cmdNext, C::cmdClose}) {
        PixelRect r = Record(button).place.Pixels();
        EXPECT_GE(r.top, side.bottom());
        EXPECT_LE(r.bottom(), clientHeight);
    }
}

TEST(Layout, CloseSharesNextsPlace) {
    const TwipRect& next = Record(C::cmdNext).place;
    const TwipRect& close = Record(C::cmdClose).place;
    EXPECT_EQ(close.left, next.left);
    EXPECT_EQ(close.top, next.top);
    EXPECT_EQ(close.width, next.width);
    EXPECT_EQ(close.height, next.height);
    EXPECT_FALSE(Record(C::cmdClose).visible);
    EXPECT_TRUE(Record(C::cmdNext).visible);
    // Image1 ends 10 twips left of Cancel: less than a pixel, but no overlap.
    EXPECT_EQ(Record(C::cmdCancel).place.left - (Record(C::Image1).place.left + Record(C::Image1).place.width), 10);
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
              (std::vector<std::string>{"lblInstall", "Image3", "imgFail", "imgPass", "imgLinks", "imgRegister",
                                        "imgCopy", "Label10", "Label8", "Label7", "Label6", "Label3"}));
    EXPECT_EQ(StackOf(C::frmExtracting), (std::vector<std::string>{"Label1"}));
}

TEST(Layout, EveryControlHasOneRecordUnderItsName) {
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        if (c == C::frmMain || c == C::frmExtracting) continue;
        int records = 0;
        for (const ControlRecord& record : Controls()) records += record.control == c;
        EXPECT_EQ(records, 1) << i;
        EXPECT_EQ(*Record(c).control, c);
    }
    EXPECT_EQ(Controls().size(), static_cast<std::size_t>(C::Count));  // 37 controls and the 2 lists
}

// The rendering draws images and labels on their parent's surface, below the parent's system
// windows: that is only right if those windows lie in front of every drawn control.
TEST(Layout, SystemWindowsLieInFrontOfDrawnControls) {
    for (C parent : {C::frmMain, C::picLicense, C::picReadme, C::picReady, C::picInstall}) {
        bool drawnSeen = false;
        for (const ControlRecord& record : Controls()) {
            if (record.parent != parent || record.kind == Kind::ListBox) continue;
            if (IsWindowed(record.kind)) {
                EXPECT_FALSE(drawnSeen) << record.name;
            } else {
                drawnSeen = true;
            }
        }
    }
}

TEST(Layout, Colours) {
    for (const ControlRecord& record : Controls()) {
        switch (record.kind) {
            case Kind::Panel:
                EXPECT_EQ(record.background, 0x404040u) << record.name;
                break;
            case Kind::TextBox:
                EXPECT_EQ(record.background, 0x404040u) << record.name;
                EXPECT_EQ(record.foreground, 0xFF0000u) << record.name;
                break;
            case Kind::OptionButton:
                EXPECT_EQ(record.background, 0x404040u) << record.name;
                EXPECT_EQ(record.foreground, 0xFFFFFFu) << record.name;
                break;
            case Kind::Label:
                EXPECT_FALSE(record.background) << record.name;  // transparent
                EXPECT_EQ(record.foreground, 0xFF0000u) << record.name;
                break;
            default:
                EXPECT_FALSE(record.background) << record.name;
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
        ASSERT_NE(Record(c.control).font, nullptr) << Record(c.control).name;
        EXPECT_STREQ(Record(c.control).font->face, c.face) << Record(c.control).name;
        EXPECT_EQ(Record(c.control).font->PixelHeight(), c.pixels) << Record(c.control).name;
        EXPECT_EQ(Record(c.control).font->weight, 700);
    }
}

TEST(Layout, InitialState) {
    const C hidden[] = {C::cmdClose,     C::imgCloseBig, C::imgCloseSmall, C::imgNextBig, C::imgNextSmall,
                        C::imgExitBig,   C::imgExitSmall, C::imgFail,      C::imgPass};
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        if (c == C::frmMain || c == C::frmExtracting) continue;
        bool shouldHide = std::find(std::begin(hidden), std::end(hidden), c) != std::end(hidden);
        EXPECT_EQ(Record(c).visible, !shouldHide) << Record(c).name;
        EXPECT_TRUE(Record(c).enabled) << Record(c).name;
    }
    EXPECT_TRUE(Record(C::optDecline).selected);
    EXPECT_FALSE(Record(C::optAccept).selected);
    EXPECT_STREQ(Record(C::txtLicense).text, "");
    EXPECT_STREQ(Record(C::txtReadme).text, "");
    EXPECT_STREQ(Record(C::lblInstall).text, texts::InstallResultAtStart);
    EXPECT_STREQ(Record(C::Label1).text, texts::Extracting);
    EXPECT_TRUE(Record(C::Label1).centred);
    for (const ControlRecord& record : Controls()) {
        if (record.kind == Kind::ListBox) {
            EXPECT_FALSE(record.visible);
        }
    }
    for (C auto_ : {C::lblReady, C::Label3, C::Label7, C::Label8, C::Label10}) EXPECT_TRUE(Record(auto_).autoSize);
    for (C box : {C::lblLicense, C::lblReadMe, C::Label5, C::lblInstall, C::Label6, C::Label1})
        EXPECT_FALSE(Record(box).autoSize);
}

TEST(Layout, PicturesEachButtonStartsWithItsNormalLook) {
    EXPECT_STREQ(Record(C::cmdNext).picture, Record(C::imgNextSmall).picture);
    EXPECT_STREQ(Record(C::cmdCancel).picture, Record(C::imgExitSmall).picture);
    EXPECT_STREQ(Record(C::cmdClose).picture, Record(C::imgCloseSmall).picture);
    for (C empty : {C::imgCopy, C::imgRegister, C::imgLinks}) EXPECT_EQ(Record(empty).picture, nullptr);
    EXPECT_STRNE(Record(C::imgNextBig).picture, Record(C::imgNextSmall).picture);
    EXPECT_STRNE(Record(C::imgPass).picture, Record(C::imgFail).picture);
}

TEST(Layout, EventsAndKeys) {
    for (const ControlRecord& record : Controls()) {
        bool button = record.control == C::cmdNext || record.control == C::cmdClose || record.control == C::cmdCancel;
        bool link = record.control == C::Image1 || record.control == C::Image3;
        EXPECT_EQ(record.clicks, button || link) << record.name;
        EXPECT_EQ(record.mouseMoves, button) << record.name;
        if (record.accessKey) {
            const char* amp = std::strchr(record.text, '&');
            ASSERT_NE(amp, nullptr) << record.name;
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(amp[1])), record.accessKey) << record.name;
        }
    }
    EXPECT_EQ(Record(C::optAccept).accessKey, 'A');
    EXPECT_EQ(Record(C::optDecline).accessKey, 'D');
    // The focus moves from the licence text to the option buttons.
    EXPECT_LT(Record(C::txtLicense).tabIndex, Record(C::optDecline).tabIndex);
    EXPECT_LT(Record(C::txtLicense).tabIndex, Record(C::optAccept).tabIndex);
}

// The result text is a system window, drawn over the panel: it must leave Image3 and the stage
// rows free, and it takes the panel's height below them.
TEST(Layout, TheResultBoxFillsTheFreeHeightBesideTheMakersLink) {
    const ControlRecord& result = Record(C::lblInstall);
    EXPECT_EQ(result.kind, Kind::TextBox);
    EXPECT_TRUE(result.readOnly);
    PixelRect box = result.place.Pixels();
    PixelRect link = Record(C::Image3).place.Pixels();
    EXPECT_LT(box.right(), link.left);
    for (C row : {C::imgLinks, C::Label10}) EXPECT_LE(Record(row).place.Pixels().bottom(), box.top);
    EXPECT_EQ(box.bottom(), Record(C::picInstall).place.Pixels().height);
    // Three lines of its font.
    EXPECT_GE(box.height, 3 * (ArialSmall.PixelHeight() + 1));
    for (const ControlRecord& record : Controls()) {
        if (record.kind == Kind::TextBox && record.control != C::lblInstall) {
            EXPECT_FALSE(record.readOnly) << record.name;
        }
    }
}

// The two option buttons overlap by 5 px; the one in front (optDecline) must also come first
// among the system windows, which stack in focus order.
TEST(Layout, OverlappingOptionButtonsStackInFocusOrder) {
    PixelRect decline = Record(C::optDecline).place.Pixels();
    PixelRect accept = Record(C::optAccept).place.Pixels();
    EXPECT_EQ(accept.bottom() - decline.top, 5);
    EXPECT_LT(Record(C::optDecline).tabIndex, Record(C::optAccept).tabIndex);
    // optDecline reaches 1 px past the panel's lower edge.
    EXPECT_EQ(decline.bottom() - Record(C::picLicense).place.Pixels().height, 1);
}

}  // namespace
}  // namespace typloom::ui
