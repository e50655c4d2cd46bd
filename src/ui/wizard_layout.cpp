/*
 * Builds the table of the installer's windows and controls wholly at compile time. Small functions
 * fill in the fields that controls of one sort share, AllControls and AllWindows list the records,
 * and Layout is made from both for the accessors at the end. Between them, Index and the
 * static_asserts check the table, so a control left out or a wrong count of fonts or backgrounds
 * stops the build.
 */
#include "ui/wizard_layout.h"

#include <array>

#include "interfaces/texts.h"

namespace typloom::ui {
namespace {

using interfaces::ControlRecord;
using interfaces::Frame;
using interfaces::IndexOf;
using interfaces::Kind;
using interfaces::TwipRect;
using interfaces::WindowRecord;
using C = interfaces::Control;

// Three equal bytes make a grey whichever way round they are read; Red is the only colour in the
// table whose byte order matters.
constexpr std::uint32_t WindowSurface = 0x202020;
constexpr std::uint32_t PageSurface = 0x404040;
constexpr std::uint32_t White = 0xFFFFFF;

// The page panels share this one place, so just one can be seen at a time. It fills what the
// banner and side strip leave: 1980 + 4635 is the window's width of 6615, and 570 + 3180 ends at
// 3750, where the side strip ends.
constexpr ControlRecord Panel(const char* name, C c) {
    return {.name = name, .control = c, .kind = Kind::Panel, .parent = C::WizardWindow,
            .place = {1980, 570, 4635, 3180}, .background = PageSurface};
}

constexpr ControlRecord Picture(const char* name, C c, C parent, TwipRect place, const char* picture,
                              bool visible = true) {
    return {.name = name, .control = c, .kind = Kind::Image, .parent = parent, .place = place,
            .picture = picture, .visible = visible};
}

// A button is an image that also reports clicks and mouse moves; the moves are what its hover
// events need. `visible` has no default, because Close and Next lie on the same place and each
// must state how it starts.
constexpr ControlRecord Button(const char* name, C c, TwipRect place, const char* picture, bool visible) {
    return {.name = name, .control = c, .kind = Kind::Image, .parent = C::WizardWindow, .place = place,
            .picture = picture, .visible = visible, .clicks = true, .mouseMoves = true};
}

// A link given a font shows a text in place of its picture when it is given one, as a label
// would, on one line cut short to its box.
constexpr ControlRecord Link(const char* name, C c, C parent, TwipRect place, const char* picture,
                             const interfaces::FontRecord* font = nullptr) {
    return {.name = name, .control = c, .kind = Kind::Image, .parent = parent, .place = place,
            .foreground = Red, .font = font, .picture = picture, .clicks = true};
}

// The record keeps the font's address, so `font` must be an object of static storage, like those
// in the header. A temporary could not be used in the constexpr table.
constexpr ControlRecord Text(const char* name, C c, C parent, TwipRect place, const interfaces::FontRecord& font,
                           const char* text, bool autoSize) {
    return {.name = name, .control = c, .kind = Kind::Label, .parent = parent, .place = place,
            .foreground = Red, .font = &font, .text = text, .autoSize = autoSize};
}

// A heading that holds the package title, which can be longer than the page is wide.
constexpr ControlRecord Shortened(ControlRecord heading) {
    // `heading` is a copy, so the change reaches the table only through the returned record.
    heading.shortened = true;
    return heading;
}

constexpr ControlRecord Box(const char* name, C c, C parent, TwipRect place, int tabIndex) {
    return {.name = name, .control = c, .kind = Kind::TextBox, .parent = parent, .place = place,
            .background = PageSurface, .foreground = Red, .font = &ArialSmall, .tabIndex = tabIndex};
}

// The install panel's result: it fills the panel's free height below the stage rows, left of
// the maker's link, and scrolls when the text is longer than that, so that a failure's number and
// description can always be read (and copied).
constexpr ControlRecord ResultBox(const char* name, C c, C parent, TwipRect place, const char* text, int tabIndex) {
    // The numbers behind the fit: the last stage row ends at 1920 + 480 = 2400 and the box starts
    // at 2520; 2520 + 660 = 3180 is the panel's height, and 120 + 3300 = 3420 stays left of the
    // maker's link at 3480.
    return {.name = name, .control = c, .kind = Kind::TextBox, .parent = parent, .place = place,
            .background = PageSurface, .foreground = Red, .font = &ArialSmall, .text = text, .readOnly = true,
            .tabIndex = tabIndex};
}

constexpr ControlRecord Option(const char* name, C c, TwipRect place, const char* text, char key,
                             bool selected, int tabIndex) {
    return {.name = name, .control = c, .kind = Kind::OptionButton, .parent = C::LicencePage,
            .place = place, .background = PageSurface, .foreground = White, .font = &ArialSmall,
            .text = text, .selected = selected, .accessKey = key, .tabIndex = tabIndex};
}

// Has no `control` and no place, so Index passes it over, and code that goes through the table
// must test `control` before using it.
constexpr ControlRecord List(const char* name) {
    return {.name = name, .kind = Kind::ListBox, .parent = C::WizardWindow, .visible = false};
}

// For the hover and rest pictures, which start hidden at the page's corner; the size is that of
// the buttons.
constexpr TwipRect ButtonSize{0, 0, 1500, 450};
constexpr TwipRect StageSize{0, 0, 480, 480};

// A place counts from the parent's corner: imgCopy at 1080 lies 1980 + 1080 = 3060 from the
// window's left edge. Tab indexes run on across the pages, from 0 for the licence text to 4 for
// the install result, so a new tab stop must fit into that one sequence. Decline starts selected,
// so that accepting the licence takes a choice by the user.
constexpr std::array AllControls{
    // the wizard window
    List("packagedFiles"),
    List("packagedFonts"),
    Panel("picInstall", C::InstallPage),
    Panel("picReadme", C::ReadmePage),
    Panel("picLicense", C::LicencePage),
    Panel("picReady", C::ReadyPage),
    Link("Image1", C::VendorLink, C::WizardWindow, {95, 3960, 2295, 270}, "IMAGE1", &ArialSmall),
    Button("cmdClose", C::CloseButton, {5040, 3840, 1500, 450}, "CLOSESMALL", false),
    Button("cmdCancel", C::CancelButton, {2400, 3840, 1500, 450}, "EXITSMALL", true),
    Button("cmdNext", C::NextButton, {5040, 3840, 1500, 450}, "NEXTSMALL", true),
    Picture("Image2", C::Banner, C::WizardWindow, {1980, 0, 4635, 570}, "IMAGE2"),
    Picture("imgSide", C::SideStrip, C::WizardWindow, {0, 0, 1980, 3750}, "IMGSIDE"),
    // the licence page
    Option("optDecline", C::DeclineOption, {120, 2880, 3615, 315}, texts::Decline, 'D', true, 1),
    Option("optAccept", C::AcceptOption, {120, 2520, 3600, 435}, texts::Accept, 'A', false, 2),
    Box("txtLicense", C::LicenceText, C::LicencePage, {120, 600, 4410, 1905}, 0),
    Text("lblLicense", C::LicenceHeading, C::LicencePage, {120, 75, 4455, 450}, ArialSmall,
         texts::LicenseHeadingAtStart, false),
    // the readme page
    Box("txtReadme", C::ReadmeText, C::ReadmePage, {120, 600, 4410, 2490}, 3),
    Text("lblReadMe", C::ReadmeHeading, C::ReadmePage, {120, 70, 4365, 480}, ArialSmall,
         texts::ReadmeHeadingAtStart, false),
    // the ready page
    Picture("imgCloseBig", C::CloseHoverPicture, C::ReadyPage, ButtonSize, "CLOSEBIG", false),
    Picture("imgCloseSmall", C::CloseRestPicture, C::ReadyPage, ButtonSize, "CLOSESMALL", false),
    Picture("imgNextBig", C::NextHoverPicture, C::ReadyPage, ButtonSize, "NEXTBIG", false),
    Picture("imgNextSmall", C::NextRestPicture, C::ReadyPage, ButtonSize, "NEXTSMALL", false),
    Picture("imgExitBig", C::CancelHoverPicture, C::ReadyPage, ButtonSize, "EXITBIG", false),
    Picture("imgExitSmall", C::CancelRestPicture, C::ReadyPage, ButtonSize, "EXITSMALL", false),
    Text("Label5", C::ReadyPrompt, C::ReadyPage, {120, 480, 4275, 930}, ArialSmall,
         texts::ReadyPrompt, false),
    Shortened(Text("lblReady", C::ReadyHeading, C::ReadyPage, {120, 0, 1980, 375}, NarrowLarge,
                   texts::ReadyHeadingAtStart, true)),
    // the install page
    ResultBox("lblInstall", C::ResultText, C::InstallPage, {120, 2520, 3300, 660}, texts::InstallResultAtStart, 4),
    Link("Image3", C::MakerLink, C::InstallPage, {3480, 2880, 1110, 210}, "IMAGE3"),
    Picture("imgFail", C::FailPicture, C::InstallPage, StageSize, "FAIL", false),
    Picture("imgPass", C::PassPicture, C::InstallPage, StageSize, "PASS", false),
    Picture("imgLinks", C::LinksStage, C::InstallPage, {1080, 1920, 480, 480}, nullptr),
    Picture("imgRegister", C::RegisterStage, C::InstallPage, {1080, 1320, 480, 480}, nullptr),
    Picture("imgCopy", C::CopyStage, C::InstallPage, {1080, 720, 480, 480}, nullptr),
    Text("Label10", C::LinksCaption, C::InstallPage, {1680, 2040, 1410, 210}, ArialSmall, texts::StageLinks, true),
    Text("Label8", C::RegisterCaption, C::InstallPage, {1680, 1440, 1080, 210}, ArialSmall, texts::StageRegister, true),
    Text("Label7", C::CopyCaption, C::InstallPage, {1680, 840, 1980, 210}, ArialSmall, texts::StageCopy, true),
    Text("Label6", C::InstallWait, C::InstallPage, {120, 480, 4125, 285}, ArialSmall,
         texts::InstallWait, false),
    Text("Label3", C::InstallHeading, C::InstallPage, {120, 0, 1185, 375}, NarrowLarge, texts::InstallHeading, true),
    // the notice window
    ControlRecord{.name = "Label1", .control = C::NoticeText, .kind = Kind::Label, .parent = C::NoticeWindow,
                .place = {0, 120, 3240, 300}, .foreground = Red, .font = &ArialMedium,
                .text = texts::Extracting, .centred = true},
};

// Sizes are in twips, 1440 to the inch: at 96 dots per inch 15 make a pixel, so the wizard window
// is 441 by 297 pixels.
constexpr std::array AllWindows{
    WindowRecord{"WizardWindow", C::WizardWindow, 6615, 4455, Frame::FixedDialog, WindowSurface, "", true, true},
    WindowRecord{"NoticeWindow", C::NoticeWindow, 3270, 525, Frame::None, PageSurface, texts::ExtractingCaption, true, false},
};

// Index of each control's record, worked out once.
constexpr auto Index = [] {
    std::array<int, static_cast<std::size_t>(C::Count)> index{};
    // 0 is a valid position, so a control without a record needs a value of its own for the check
    // below to find.
    index.fill(-1);
    // The two lists at positions 0 and 1 name no control and are skipped, so the first entry set
    // is InstallPage, with 2.
    for (std::size_t i = 0; i < AllControls.size(); ++i)
        if (AllControls[i].control) index[static_cast<std::size_t>(*AllControls[i].control)] = static_cast<int>(i);
    return index;
}();

constexpr bool EveryControlHasARecord() {
    // The two windows are values of Control as well, but their records are in AllWindows, so they
    // are let through here.
    for (std::size_t i = 0; i < Index.size(); ++i)
        if (Index[i] < 0 && i != IndexOf(C::WizardWindow) && i != IndexOf(C::NoticeWindow))
            return false;
    return true;
}
static_assert(EveryControlHasARecord(), "a control without a record");

// How many different values `of` gives over the controls, a null or empty one not counted.
template <class Of>
constexpr std::size_t DistinctValues(Of of) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < AllControls.size(); ++i) {
        if (!of(AllControls[i])) continue;
        bool earlier = false;
        // A value counts only where it first appears. ArialSmall adds one at Image1 and nothing at
        // its later uses.
        for (std::size_t j = 0; j < i; ++j) earlier = earlier || of(AllControls[j]) == of(AllControls[i]);
        count += earlier ? 0 : 1;
    }
    return count;
}
// Fonts are compared by address, so a second FontRecord with the same contents would count as
// another font.
static_assert(DistinctValues([](const ControlRecord& r) { return r.font; }) == interfaces::FontsUsed,
              "FontsUsed is not the number of fonts the table uses");
// Looks at controls only: WindowSurface, which just a window record uses, is not counted.
static_assert(DistinctValues([](const ControlRecord& r) { return r.background; }) == interfaces::BackgroundsUsed,
              "BackgroundsUsed is not the number of background colours the table uses");

// Being constexpr, it is ready before any code runs, so the accessors can be called even while
// other static objects are being set up.
constexpr interfaces::WindowLayout Layout(AllControls, AllWindows);

}  // namespace

const interfaces::WindowLayout& WizardLayout() { return Layout; }

// Includes the list boxes, whose `control` is empty.
std::span<const ControlRecord> Controls() { return AllControls; }

const ControlRecord& Record(C control) { return Layout.Record(control); }

const WindowRecord& Window(C window) { return Layout.Window(window); }

}  // namespace typloom::ui
