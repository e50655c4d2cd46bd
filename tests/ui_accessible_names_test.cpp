/*
 * Checks the role and name under which a control is told to assistive technology, and the order in
 * which a window or page is read out. Describe gets a control, its current text and the picture it
 * shows. ReadingOrder gets a whole LiveControls state and a surface, and NamesOf turns its answer
 * into record names, so a failed comparison prints words rather than enum numbers.
 */
#include "ui/accessible_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/hit_test.h"
#include "ui/wizard_layout.h"

namespace typloom::ui {
namespace {

using namespace interfaces;
using C = Control;

TEST(AccessibleNames, EachDrawnControlByWhatItShows) {
    struct Case {
        C drawn;
        const char* text;
        C picture;
        Accessible told;
    };
    // For a stage the picture decides the last words: PassPicture gives "done", FailPicture
    // "failed", and Count, which stands for no picture, "not done yet". In texts a doubled
    // ampersand is one literal and a single one is dropped. An empty Accessible means the control
    // is not told at all.
    const Case cases[] = {
        {C::NextButton, "", C::NextHoverPicture, {Role::Button, "Next"}},
        {C::CancelButton, "", C::CancelRestPicture, {Role::Button, "Exit"}},
        {C::CloseButton, "", C::CloseRestPicture, {Role::Button, "Close"}},
        {C::VendorLink, "", C::Count, {Role::Link, "Vendor's web site"}},
        {C::MakerLink, "", C::Count, {Role::Link, "Typloom web site"}},
        {C::CopyStage, "", C::PassPicture, {Role::Picture, "Copy font to Font Folder: done"}},
        {C::RegisterStage, "", C::FailPicture, {Role::Picture, "Register font: failed"}},
        {C::LinksStage, "", C::Count, {Role::Picture, "Create Web links: not done yet"}},
        {C::ReadyHeading, "Ready to Install Sample Fonts", C::Count, {Role::Text, "Ready to Install Sample Fonts"}},
        {C::InstallWait, "Salt && Pepper &fonts", C::Count, {Role::Text, "Salt & Pepper fonts"}},
        {C::CopyCaption, "Copy font to Font Folder", C::Count, {}},  // the indicator's name holds it
        {C::Banner, "", C::Count, {}},
        {C::SideStrip, "", C::Count, {}},
        {C::PassPicture, "", C::Count, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.drawn, c.text, c.picture), c.told) << Record(c.drawn).name;
}

std::vector<std::string> NamesOf(const std::vector<C>& controls) {
    std::vector<std::string> names;
    for (C c : controls) names.push_back(Record(c).name);
    return names;
}

// Rows from the top, each from the left, at every scale; what is hidden is left out.
TEST(AccessibleNames, ReadingOrderOfEachSurface) {
    struct Case {
        C surface;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {C::WizardWindow, {"picInstall", "picReadme", "picLicense", "picReady", "Image1", "cmdCancel", "cmdNext"}},
        {C::LicencePage, {"lblLicense", "txtLicense", "optAccept", "optDecline"}},
        {C::ReadmePage, {"lblReadMe", "txtReadme"}},
        {C::ReadyPage, {"lblReady", "Label5"}},
        {C::InstallPage, {"Label3", "Label6", "imgCopy", "imgRegister", "imgLinks", "lblInstall", "Image3"}},
    };
    // 96 dpi is 100 percent, 192 is 200 percent. Scaled positions must not change which controls
    // share a row, so one expected list serves all four.
    for (int dpi : {96, 120, 144, 192})
        for (const Case& c : cases) EXPECT_EQ(NamesOf(ReadingOrder(InitialControls(dpi), c.surface)), c.names) << dpi;
}

TEST(AccessibleNames, ReadingOrderFollowsWhatIsShown) {
    LiveControls live = InitialControls(144);
    // With three of the four pages hidden the licence page remains. The hidden buttons drop out
    // and Close, not shown at the start, takes the last place.
    for (C page : {C::InstallPage, C::ReadmePage, C::ReadyPage}) live[IndexOf(page)].visible = false;
    live[IndexOf(C::NextButton)].visible = false;
    live[IndexOf(C::CancelButton)].visible = false;
    live[IndexOf(C::CloseButton)].visible = true;
    EXPECT_EQ(NamesOf(ReadingOrder(live, C::WizardWindow)), (std::vector<std::string>{"picLicense", "Image1", "cmdClose"}));
}

}  // namespace
}  // namespace typloom::ui
