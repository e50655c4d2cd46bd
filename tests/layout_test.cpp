/*
 * Tests the fixed description of the wizard's windows and controls: places, order, colours, fonts,
 * texts and starting states. Controls() is a table of records whose order is the stacking order,
 * while Record and Window look up single entries by Control. Places are stored in twips and turned
 * into pixels, and InitialControls gives the starting state scaled to a screen. Besides fixed
 * values, the tests compare entries with each other, because drawing and focus depend on relations
 * such as edges that meet, places that are shared and which control lies in front.
 */
#include "ui/wizard_layout.h"
#include "interfaces/texts.h"
#include "interfaces/window_scale.h"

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

// Keeps the order of the table, which runs front to back, so the names come out in stacking order.
std::vector<std::string> StackOf(C parent) {
    std::vector<std::string> names;
    for (const ControlRecord& record : Controls())
        if (record.parent == parent) names.push_back(record.name);
    return names;
}

// One pixel is 15 twips, and the nearest whole pixel is taken, not the one below. The window's
// width of 6615 twips divides evenly into 441.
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
        // Left, top, width and height, measured from the parent's corner. The ready heading at {8,
        // 0} therefore sits at the top of its page, not at the top of the window.
        PixelRect rect;
    };
    const Case cases[] = {
        {C::SideStrip, {0, 0, 132, 250}},      {C::Banner, {132, 0, 309, 38}},
        {C::InstallPage, {132, 38, 309, 212}}, {C::ReadmePage, {132, 38, 309, 212}},
        {C::LicencePage, {132, 38, 309, 212}}, {C::ReadyPage, {132, 38, 309, 212}},
        {C::VendorLink, {6, 264, 153, 18}},       {C::CancelButton, {160, 256, 100, 30}},
        {C::NextButton, {336, 256, 100, 30}},    {C::CloseButton, {336, 256, 100, 30}},
        {C::DeclineOption, {8, 192, 241, 21}},   {C::AcceptOption, {8, 168, 240, 29}},
        {C::LicenceText, {8, 40, 294, 127}},   {C::LicenceHeading, {8, 5, 297, 30}},
        {C::ReadmeText, {8, 40, 294, 166}},    {C::ReadmeHeading, {8, 5, 291, 32}},
        {C::ReadyPrompt, {8, 32, 285, 62}},        {C::ReadyHeading, {8, 0, 132, 25}},
        {C::MakerLink, {232, 192, 74, 14}},      {C::LinksStage, {72, 128, 32, 32}},
        {C::RegisterStage, {72, 88, 32, 32}},   {C::CopyStage, {72, 48, 32, 32}},
        {C::ResultText, {8, 168, 220, 44}},   {C::LinksCaption, {112, 136, 94, 14}},
        {C::RegisterCaption, {112, 96, 72, 14}},       {C::CopyCaption, {112, 56, 132, 14}},
        {C::InstallWait, {8, 32, 275, 19}},        {C::InstallHeading, {8, 0, 79, 25}},
        {C::NoticeText, {0, 8, 216, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(Record(c.control).place.Pixels(), c.rect) << Record(c.control).name;
}

// The result is value * dpi / 96, rounded to the nearest whole number: 11 at 144 is 16.5 and gives
// 17, and -3 is -4.5 and gives -5. Cutting off the fraction, or rounding halves upwards, would
// give -4 for the second.
TEST(Layout, ScalingRoundsAsMulDiv) {
    struct Case {
        int value, dpi, scaled;
    };
    const Case cases[] = {
        {441, 96, 441}, {441, 120, 551}, {441, 144, 662}, {441, 192, 882},  // 551.25, 661.5
        {297, 120, 371}, {297, 144, 446}, {297, 192, 594},                  // 371.25, 445.5
        {11, 144, 17},   {-3, 144, -5},   {0, 192, 0},   {1, 120, 1},       // halves away from zero
    };
    for (const Case& c : cases) EXPECT_EQ(Scaled(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
}

// The table's pixels at the scales Windows offers most, the windows' entries being their client
// areas; at 96 dots per inch they are the table's own.
TEST(Layout, RectanglesScaledToTheScreen) {
    struct Case {
        C control;
        // Next's height of 30 is 37.5 at 120 and becomes 38, while its left edge of 336 becomes
        // exactly 420. The licence page still reaches the window's right edge after rounding: 165
        // + 386 is 551 at 120, and 198 + 464 is 662 at 144.
        PixelRect at96, at120, at144, at192;
    };
    const Case cases[] = {
        {C::WizardWindow, {0, 0, 441, 297}, {0, 0, 551, 371}, {0, 0, 662, 446}, {0, 0, 882, 594}},
        {C::NoticeWindow, {0, 0, 218, 35}, {0, 0, 273, 44}, {0, 0, 327, 53}, {0, 0, 436, 70}},
        {C::LicencePage, {132, 38, 309, 212}, {165, 48, 386, 265}, {198, 57, 464, 318}, {264, 76, 618, 424}},
        {C::NextButton, {336, 256, 100, 30}, {420, 320, 125, 38}, {504, 384, 150, 45}, {672, 512, 200, 60}},
        {C::CancelButton, {160, 256, 100, 30}, {200, 320, 125, 38}, {240, 384, 150, 45}, {320, 512, 200, 60}},
        {C::AcceptOption, {8, 168, 240, 29}, {10, 210, 300, 36}, {12, 252, 360, 44}, {16, 336, 480, 58}},
        {C::CopyStage, {72, 48, 32, 32}, {90, 60, 40, 40}, {108, 72, 48, 48}, {144, 96, 64, 64}},
        {C::ReadyHeading, {8, 0, 132, 25}, {10, 0, 165, 31}, {12, 0, 198, 38}, {16, 0, 264, 50}},
        {C::NoticeText, {0, 8, 216, 20}, {0, 10, 270, 25}, {0, 12, 324, 30}, {0, 16, 432, 40}},
    };
    // Called without an argument, InitialControls works at 96 dots per inch, as the first column
    // expects. The two windows have entries in these sets as well, each at its own index.
    const LiveControls live96 = WizardLayout().InitialControls(), live120 = WizardLayout().InitialControls(120),
                       live144 = WizardLayout().InitialControls(144), live192 = WizardLayout().InitialControls(192);
    for (const Case& c : cases) {
        // The two windows have no record in Controls(), so their name for the message has to come
        // from Window().
        const char* name = c.control == C::WizardWindow || c.control == C::NoticeWindow ? Window(c.control).name
                                                                                          : Record(c.control).name;
        EXPECT_EQ(live96[IndexOf(c.control)].rect, c.at96) << name;
        EXPECT_EQ(live120[IndexOf(c.control)].rect, c.at120) << name;
        EXPECT_EQ(live144[IndexOf(c.control)].rect, c.at144) << name;
        EXPECT_EQ(live192[IndexOf(c.control)].rect, c.at192) << name;
    }
}

TEST(Layout, FontHeightsScaledToTheScreen) {
    struct Case {
        const FontRecord& font;
        int at96, at120, at144, at192;
    };
    // Heights scale from the whole pixel height at 96 with the same rounding as places: 15 at 120
    // is 18.75 and gives 19, and 21 at 144 is 31.5 and gives 32.
    const Case cases[] = {{ArialSmall, 11, 14, 17, 22}, {ArialMedium, 15, 19, 23, 30}, {NarrowLarge, 21, 26, 32, 42}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaledFontHeight(c.font, 96), c.at96) << c.font.face;
        EXPECT_EQ(ScaledFontHeight(c.font, 120), c.at120) << c.font.face;
        EXPECT_EQ(ScaledFontHeight(c.font, 144), c.at144) << c.font.face;
        EXPECT_EQ(ScaledFontHeight(c.font, 192), c.at192) << c.font.face;
    }
}

TEST(Layout, WindowsClientAreasAndSurfaces) {
    const WindowRecord& main = Window(C::WizardWindow);
    EXPECT_EQ(ToPixels(main.clientWidth), 441);
    EXPECT_EQ(ToPixels(main.clientHeight), 297);
    EXPECT_EQ(main.background, 0x202020u);
    EXPECT_EQ(main.frame, Frame::FixedDialog);
    EXPECT_TRUE(main.centred && main.taskbarEntry);
    EXPECT_STREQ(main.caption, "");

    const WindowRecord& notice = Window(C::NoticeWindow);
    EXPECT_EQ(ToPixels(notice.clientWidth), 218);
    EXPECT_EQ(ToPixels(notice.clientHeight), 35);
    EXPECT_EQ(notice.background, 0x404040u);
    EXPECT_EQ(notice.frame, Frame::None);
    EXPECT_TRUE(notice.centred);
    EXPECT_FALSE(notice.taskbarEntry);
    // The caption is set even though the frame is None.
    EXPECT_STREQ(notice.caption, "Extracting");
}

// Works on rounded pixels, since edges that meet in twips could still part by a pixel once
// rounded. The side strip ends at 132, where the banner and the pages start, and 132 + 309 gives
// the client width of 441.
TEST(Layout, RegionsMeetEdgeToEdgeAndPanelsReachTheRightEdge) {
    int clientWidth = ToPixels(Window(C::WizardWindow).clientWidth);
    int clientHeight = ToPixels(Window(C::WizardWindow).clientHeight);
    PixelRect side = Record(C::SideStrip).place.Pixels();
    PixelRect header = Record(C::Banner).place.Pixels();
    // The four pages share one place, the area right of the strip and below the banner, so
    // resizing one means resizing the others.
    for (C panel : {C::InstallPage, C::ReadmePage, C::LicencePage, C::ReadyPage}) {
        PixelRect r = Record(panel).place.Pixels();
        EXPECT_EQ(r.right(), clientWidth);
        EXPECT_EQ(r.left, side.right());
        EXPECT_EQ(r.top, header.bottom());
        EXPECT_EQ(r.bottom(), side.bottom());
    }
    EXPECT_EQ(header.right(), clientWidth);
    EXPECT_EQ(header.left, side.right());
    // The button row below the banner and the pages holds the three buttons.
    for (C button : {C::CancelButton, C::NextButton, C::CloseButton}) {
        PixelRect r = Record(button).place.Pixels();
        // The row runs from 250 down to 297, and the buttons take 256 to 286 of it.
        EXPECT_GE(r.top, side.bottom());
        EXPECT_LE(r.bottom(), clientHeight);
    }
}

TEST(Layout, CloseSharesNextsPlace) {
    // Compared in twips and not in pixels, so the two cannot drift apart at another scale through
    // rounding.
    const TwipRect& next = Record(C::NextButton).place;
    const TwipRect& close = Record(C::CloseButton).place;
    EXPECT_EQ(close.left, next.left);
    EXPECT_EQ(close.top, next.top);
    EXPECT_EQ(close.width, next.width);
    EXPECT_EQ(close.height, next.height);
    // Only one of the two may start visible, as they would otherwise cover each other.
    EXPECT_FALSE(Record(C::CloseButton).visible);
    EXPECT_TRUE(Record(C::NextButton).visible);
    // The vendor's link ends 10 twips left of Cancel: less than a pixel, but no overlap.
    EXPECT_EQ(Record(C::CancelButton).place.left - (Record(C::VendorLink).place.left + Record(C::VendorLink).place.width), 10);
}

// Order matters where places overlap, as with the four pages, cmdClose and cmdNext, or optDecline
// and optAccept. Moving a record within the table changes what lies on top.
TEST(Layout, StackingOrderFrontToBack) {
    EXPECT_EQ(StackOf(C::WizardWindow),
              (std::vector<std::string>{"packagedFiles", "packagedFonts", "picInstall", "picReadme", "picLicense", "picReady",
                                        "Image1", "cmdClose", "cmdCancel", "cmdNext", "Image2", "imgSide"}));
    EXPECT_EQ(StackOf(C::LicencePage),
              (std::vector<std::string>{"optDecline", "optAccept", "txtLicense", "lblLicense"}));
    EXPECT_EQ(StackOf(C::ReadmePage), (std::vector<std::string>{"txtReadme", "lblReadMe"}));
    EXPECT_EQ(StackOf(C::ReadyPage),
              (std::vector<std::string>{"imgCloseBig", "imgCloseSmall", "imgNextBig", "imgNextSmall", "imgExitBig",
                                        "imgExitSmall", "Label5", "lblReady"}));
    EXPECT_EQ(StackOf(C::InstallPage),
              (std::vector<std::string>{"lblInstall", "Image3", "imgFail", "imgPass", "imgLinks", "imgRegister",
                                        "imgCopy", "Label10", "Label8", "Label7", "Label6", "Label3"}));
    EXPECT_EQ(StackOf(C::NoticeWindow), (std::vector<std::string>{"Label1"}));
}

TEST(Layout, EveryControlHasOneRecordUnderItsName) {
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        // The windows are values of the enum but have no control record, here and in the other
        // loops over it.
        if (c == C::WizardWindow || c == C::NoticeWindow) continue;
        int records = 0;
        // Adds one for each match, so a duplicate record shows as 2 and a missing one as 0.
        for (const ControlRecord& record : Controls()) records += record.control == c;
        EXPECT_EQ(records, 1) << i;
        // A round trip: the record found for a value must carry that same value.
        EXPECT_EQ(*Record(c).control, c);
    }
    // The enum counts the two windows, which have no record, and the table holds two lists that
    // the enum does not name, so the totals come out equal. A new control has to be added to both.
    EXPECT_EQ(Controls().size(), static_cast<std::size_t>(C::Count));  // 37 controls and the 2 lists
}

// The rendering draws images and labels on their parent's surface, below the parent's system
// windows: that is only right if those windows lie in front of every drawn control.
TEST(Layout, SystemWindowsLieInFrontOfDrawnControls) {
    for (C parent : {C::WizardWindow, C::LicencePage, C::ReadmePage, C::ReadyPage, C::InstallPage}) {
        // Order counts only among the controls of one parent, so the flag starts again for each.
        bool drawnSeen = false;
        for (const ControlRecord& record : Controls()) {
            // List boxes are left out of the rule; they start hidden and so cover nothing.
            if (record.parent != parent || record.kind == Kind::ListBox) continue;
            if (IsWindowed(record.kind)) {
                // Records run front to back, so a system window met after a drawn control would be
                // meant to lie behind it. The rendering cannot show that, because it draws beneath
                // the system windows.
                EXPECT_FALSE(drawnSeen) << record.name;
            } else {
                drawnSeen = true;
            }
        }
    }
}

// Colours go by the kind of control and not by the single control, so a new record must take the
// colours of its kind.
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
            // A kind without a case of its own must have no background, so a kind that is to have
            // one needs a case here.
            default:
                EXPECT_FALSE(record.background) << record.name;
        }
    }
}

// These are the heights at 96 dots per inch, the base from which the scaled heights are worked
// out.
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
        {C::ReadyHeading, "Arial Narrow", 21}, {C::InstallHeading, "Arial Narrow", 21}, {C::NoticeText, "Arial", 15},
        {C::DeclineOption, "Arial", 11},      {C::AcceptOption, "Arial", 11},     {C::LicenceText, "Arial", 11},
        {C::ReadmeText, "Arial", 11},       {C::LicenceHeading, "Arial", 11},    {C::ReadmeHeading, "Arial", 11},
        {C::ReadyPrompt, "Arial", 11},          {C::ResultText, "Arial", 11},    {C::InstallWait, "Arial", 11},
        {C::CopyCaption, "Arial", 11},          {C::RegisterCaption, "Arial", 11},        {C::LinksCaption, "Arial", 11},
    };
    for (const Case& c : cases) {
        // An assertion, because the lines below dereference the font: a null one ends the test
        // with the control's name instead of crashing it.
        ASSERT_NE(Record(c.control).font, nullptr) << Record(c.control).name;
        EXPECT_STREQ(Record(c.control).font->face, c.face) << Record(c.control).name;
        EXPECT_EQ(Record(c.control).font->PixelHeight(), c.pixels) << Record(c.control).name;
        // 700 is the weight that Windows calls bold.
        EXPECT_EQ(Record(c.control).font->weight, 700);
    }
}

TEST(Layout, InitialState) {
    // The full set of controls that start hidden. The loop demands that the rest be visible, so a
    // new hidden control has to be added here. The set holds Close, whose place Next takes at
    // first, the hover and rest pictures of the three buttons, and the pass and fail pictures.
    const C hidden[] = {C::CloseButton,     C::CloseHoverPicture, C::CloseRestPicture, C::NextHoverPicture, C::NextRestPicture,
                        C::CancelHoverPicture,   C::CancelRestPicture, C::FailPicture,      C::PassPicture};
    for (int i = 0; i < static_cast<int>(C::Count); ++i) {
        C c = static_cast<C>(i);
        if (c == C::WizardWindow || c == C::NoticeWindow) continue;
        bool shouldHide = std::find(std::begin(hidden), std::end(hidden), c) != std::end(hidden);
        EXPECT_EQ(Record(c).visible, !shouldHide) << Record(c).name;
        EXPECT_TRUE(Record(c).enabled) << Record(c).name;
    }
    // Decline is selected at the start, so the page does not open with the licence already
    // accepted.
    EXPECT_TRUE(Record(C::DeclineOption).selected);
    EXPECT_FALSE(Record(C::AcceptOption).selected);
    EXPECT_STREQ(Record(C::LicenceText).text, "");
    EXPECT_STREQ(Record(C::ReadmeText).text, "");
    EXPECT_STREQ(Record(C::ResultText).text, texts::InstallResultAtStart);
    EXPECT_STREQ(Record(C::NoticeText).text, texts::Extracting);
    EXPECT_TRUE(Record(C::NoticeText).centred);
    for (const ControlRecord& record : Controls()) {
        // The loop above runs over the enum, which has no values for the lists, so they are
        // reached through the table instead.
        if (record.kind == Kind::ListBox) {
            EXPECT_FALSE(record.visible);
        }
    }
    // These labels take their size from their text, while those in the next loop keep the size
    // given in the table.
    for (C auto_ : {C::ReadyHeading, C::InstallHeading, C::CopyCaption, C::RegisterCaption, C::LinksCaption}) EXPECT_TRUE(Record(auto_).autoSize);
    for (C box : {C::LicenceHeading, C::ReadmeHeading, C::ReadyPrompt, C::ResultText, C::InstallWait, C::NoticeText})
        EXPECT_FALSE(Record(box).autoSize);
}

TEST(Layout, PicturesEachButtonStartsWithItsNormalLook) {
    // Compares the picture names and not the pointers, so two equal names pass wherever they are
    // stored.
    EXPECT_STREQ(Record(C::NextButton).picture, Record(C::NextRestPicture).picture);
    EXPECT_STREQ(Record(C::CancelButton).picture, Record(C::CancelRestPicture).picture);
    EXPECT_STREQ(Record(C::CloseButton).picture, Record(C::CloseRestPicture).picture);
    // A stage starts without a picture, which is marked by a null pointer and not by an empty
    // name.
    for (C empty : {C::CopyStage, C::RegisterStage, C::LinksStage}) EXPECT_EQ(Record(empty).picture, nullptr);
    // With one picture for both looks, hovering would show no change.
    EXPECT_STRNE(Record(C::NextHoverPicture).picture, Record(C::NextRestPicture).picture);
    EXPECT_STRNE(Record(C::PassPicture).picture, Record(C::FailPicture).picture);
}

TEST(Layout, EventsAndKeys) {
    for (const ControlRecord& record : Controls()) {
        bool button = record.control == C::NextButton || record.control == C::CloseButton || record.control == C::CancelButton;
        bool link = record.control == C::VendorLink || record.control == C::MakerLink;
        // Buttons take clicks and movement, links take clicks only, and the rest take neither.
        // This must agree with the hit test, where hovering a link gives nothing.
        EXPECT_EQ(record.clicks, button || link) << record.name;
        EXPECT_EQ(record.mouseMoves, button) << record.name;
        if (record.accessKey) {
            // The access key is the letter after the first ampersand of the text. The table stores
            // it in upper case, whatever its case in the text, so the letter is raised before
            // comparing.
            const char* amp = std::strchr(record.text, '&');
            ASSERT_NE(amp, nullptr) << record.name;
            // The cast keeps the argument in the range toupper accepts; a negative char would be
            // undefined behaviour.
            EXPECT_EQ(std::toupper(static_cast<unsigned char>(amp[1])), record.accessKey) << record.name;
        }
    }
    EXPECT_EQ(Record(C::AcceptOption).accessKey, 'A');
    EXPECT_EQ(Record(C::DeclineOption).accessKey, 'D');
    // The focus moves from the licence text to the option buttons.
    EXPECT_LT(Record(C::LicenceText).tabIndex, Record(C::DeclineOption).tabIndex);
    EXPECT_LT(Record(C::LicenceText).tabIndex, Record(C::AcceptOption).tabIndex);
}

// The result text is a system window, drawn over the panel: it must leave the maker's link and the stage
// rows free, and it takes the panel's height below them.
TEST(Layout, TheResultBoxFillsTheFreeHeightBesideTheMakersLink) {
    const ControlRecord& result = Record(C::ResultText);
    EXPECT_EQ(result.kind, Kind::TextBox);
    EXPECT_TRUE(result.readOnly);
    PixelRect box = result.place.Pixels();
    PixelRect link = Record(C::MakerLink).place.Pixels();
    // The box spans 8 to 228 and the link starts at 232. The two share rows from 192 down, so a
    // wider box would cover the link.
    EXPECT_LT(box.right(), link.left);
    for (C row : {C::LinksStage, C::LinksCaption}) EXPECT_LE(Record(row).place.Pixels().bottom(), box.top);
    // The box is measured from the panel's own corner, so its bottom is compared with the panel's
    // height and not with the panel's bottom edge in the window: 168 + 44 is 212.
    EXPECT_EQ(box.bottom(), Record(C::InstallPage).place.Pixels().height);
    // Three lines of its font.
    EXPECT_GE(box.height, 3 * (ArialSmall.PixelHeight() + 1));
    for (const ControlRecord& record : Controls()) {
        if (record.kind == Kind::TextBox && record.control != C::ResultText) {
            // The result text is the only text box with this flag; a new read-only box would have
            // to be excepted here.
            EXPECT_FALSE(record.readOnly) << record.name;
        }
    }
}

// The two option buttons overlap by 5 px; the one in front (DeclineOption) must also come first
// among the system windows, which stack in focus order.
TEST(Layout, OverlappingOptionButtonsStackInFocusOrder) {
    PixelRect decline = Record(C::DeclineOption).place.Pixels();
    PixelRect accept = Record(C::AcceptOption).place.Pixels();
    // Accept runs from 168 to 197 and Decline starts at 192. In the shared strip the front one
    // lies on top, so the order of the two decides which is seen there.
    EXPECT_EQ(accept.bottom() - decline.top, 5);
    // The focus order has to agree with the table, where optDecline also comes before optAccept.
    // Changing one without the other would leave the two orders at odds.
    EXPECT_LT(Record(C::DeclineOption).tabIndex, Record(C::AcceptOption).tabIndex);
    // optDecline reaches 1 px past the panel's lower edge.
    EXPECT_EQ(decline.bottom() - Record(C::LicencePage).place.Pixels().height, 1);
}

}  // namespace
}  // namespace typloom::ui
