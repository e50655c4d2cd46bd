/*
 * Checks which button Return and Escape press and where Tab and Shift+Tab move the focus in the
 * wizard's window. The functions tested take a LiveControls state and return a control or nothing,
 * so a test needs no window: it starts from InitialControls, changes the visible and enabled
 * flags, and asks. With sets the button row, OnPage shows a single page, and Ended gives the state
 * after an installation. The expected answers depend on those flags and not on keys pressed
 * before.
 */
#include "ui/dialog_keys.h"

#include "ui/hit_test.h"

#include <gtest/gtest.h>

#include <vector>

using namespace typloom::interfaces;

namespace typloom::ui {
namespace {

using C = Control;

// The button row: which of Next, Close and Cancel are shown, and whether Next is enabled.
struct Row {
    bool next, nextEnabled, close, cancel;
};

// Close and Cancel keep the enabled flag InitialControls gives them, because Row has none for
// them. A test about a disabled one must clear it afterwards.
LiveControls With(Row row) {
    LiveControls live = InitialControls();
    live[IndexOf(C::NextButton)].visible = row.next;
    live[IndexOf(C::NextButton)].enabled = row.nextEnabled;
    live[IndexOf(C::CloseButton)].visible = row.close;
    live[IndexOf(C::CancelButton)].visible = row.cancel;
    return live;
}

// A Next that is shown but disabled means work is going on, and then Escape presses nothing even
// if Cancel is still visible. A hidden Next does not block anything, whatever its enabled flag
// says. Close answers Escape when neither Cancel nor Next is shown; beside an enabled Next it does
// not.
TEST(DialogKeys, EachKeyPressesTheButtonAClickWouldFor) {
    const std::optional<C> none;
    struct Case {
        const char* what;
        Row row;
        std::optional<C> onReturn, onEscape;
    } cases[] = {
        {"licence, readme or ready page", {true, true, false, true}, C::NextButton, C::CancelButton},
        {"installation running: Next disabled, Cancel gone", {true, false, false, false}, none, none},
        {"installation running with Cancel still shown", {true, false, false, true}, none, none},
        {"installation ended: only Close", {false, false, true, false}, C::CloseButton, C::CloseButton},
        {"Close beside Cancel: Escape is Cancel", {false, false, true, true}, C::CloseButton, C::CancelButton},
        {"Close and an enabled Next: Next first", {true, true, true, false}, C::NextButton, none},
        {"no button at all", {false, true, false, false}, none, none},
        {"only Cancel", {false, true, false, true}, none, C::CancelButton},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ButtonPressedBy(DialogKey::Return, With(c.row)), c.onReturn) << c.what;
        EXPECT_EQ(ButtonPressedBy(DialogKey::Escape, With(c.row)), c.onEscape) << c.what;
    }
}

TEST(DialogKeys, AsTheWindowIsCreated) {
    EXPECT_EQ(ButtonPressedBy(DialogKey::Return, InitialControls()), C::NextButton);
    EXPECT_EQ(ButtonPressedBy(DialogKey::Escape, InitialControls()), C::CancelButton);
}

TEST(DialogKeys, ADisabledCloseOrCancelIsNotPressed) {
    // The values are next, nextEnabled, close and cancel in that order, so Close and Cancel are
    // shown here and Next is hidden.
    LiveControls live = With({false, false, true, true});
    live[IndexOf(C::CloseButton)].enabled = false;
    live[IndexOf(C::CancelButton)].enabled = false;
    EXPECT_EQ(ButtonPressedBy(DialogKey::Return, live), std::nullopt);
    EXPECT_EQ(ButtonPressedBy(DialogKey::Escape, live), std::nullopt);
}

LiveControls OnPage(C page) {
    LiveControls live = InitialControls();
    // InitialControls has more than one page visible, so the loop sets all four panels: the wanted
    // one on and the others off. Leaving one out would add its controls to the tab order.
    for (C panel : {C::InstallPage, C::ReadmePage, C::LicencePage, C::ReadyPage})
        live[IndexOf(panel)].visible = panel == page;
    return live;
}

// The installation ended: Close in place of Next and Exit.
LiveControls Ended() {
    LiveControls live = OnPage(C::InstallPage);
    live[IndexOf(C::NextButton)].visible = false;
    live[IndexOf(C::CancelButton)].visible = false;
    live[IndexOf(C::CloseButton)].visible = true;
    return live;
}

// The two licence options count as one stop, represented by Accept. The ready page adds none of
// its own, so there the link and the buttons are all that is left.
TEST(TabOrder, EachPageInReadingOrderThePageFirst) {
    struct Case {
        const char* what;
        LiveControls live;
        std::vector<C> stops;
    } cases[] = {
        {"licence: the options one stop", OnPage(C::LicencePage),
         {C::LicenceText, C::AcceptOption, C::VendorLink, C::CancelButton, C::NextButton}},
        {"readme", OnPage(C::ReadmePage), {C::ReadmeText, C::VendorLink, C::CancelButton, C::NextButton}},
        {"ready: only drawn ones", OnPage(C::ReadyPage), {C::VendorLink, C::CancelButton, C::NextButton}},
        {"install ended", Ended(), {C::ResultText, C::MakerLink, C::VendorLink, C::CloseButton}},
    };
    for (const Case& c : cases) EXPECT_EQ(TabStops(c.live), c.stops) << c.what;
    // The same licence page is built at larger scales. The stops must match the first case, since
    // the order comes from positions and those grow with the dpi.
    for (int dpi : {144, 192}) {
        LiveControls live = InitialControls(dpi);
        for (C panel : {C::InstallPage, C::ReadmePage, C::ReadyPage}) live[IndexOf(panel)].visible = false;
        EXPECT_EQ(TabStops(live), cases[0].stops) << dpi;
    }
}

// Without a focus, forward starts at the first stop and backward at the last. A control that is no
// stop, such as a panel, a picture or a box on a hidden page, is treated as if nothing had the
// focus. Decline is not listed as a stop itself but counts as its group's place, so Tab goes on to
// the link and Shift+Tab back to the text.
TEST(TabOrder, TabAndShiftTabWrapAround) {
    const LiveControls licence = OnPage(C::LicencePage);
    const std::optional<C> none;
    const bool forward = false, backward = true;
    struct Case {
        std::optional<C> from;
        bool backward;
        C to;
    } cases[] = {
        {C::LicenceText, forward, C::AcceptOption},
        {C::AcceptOption, forward, C::VendorLink},
        {C::DeclineOption, forward, C::VendorLink},  // from either option: past the group
        {C::VendorLink, forward, C::CancelButton},
        {C::NextButton, forward, C::LicenceText},
        {C::LicenceText, backward, C::NextButton},
        {C::VendorLink, backward, C::AcceptOption},
        {C::DeclineOption, backward, C::LicenceText},
        {C::CancelButton, backward, C::VendorLink},
        {none, forward, C::LicenceText},
        {none, backward, C::NextButton},
        {C::LicencePage, forward, C::LicenceText},  // a panel takes no focus of its own
        {C::ReadmeText, backward, C::NextButton},   // hidden with its page
        {C::Banner, forward, C::LicenceText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabStopAfter(licence, c.from, c.backward), c.to)
            << (c.from ? static_cast<int>(*c.from) : -1) << (c.backward ? " back" : " on");
}

TEST(TabOrder, HiddenAndDisabledControlsAreSkipped) {
    LiveControls live = OnPage(C::LicencePage);
    live[IndexOf(C::NextButton)].enabled = false;  // not accepted yet
    live[IndexOf(C::VendorLink)].visible = false;  // no web address
    // The remaining stops are the text, the options and Cancel. Tab from the options passes over
    // the hidden link, and from Cancel it passes over the disabled Next and wraps to the text.
    EXPECT_EQ(TabStopAfter(live, C::AcceptOption, false), C::CancelButton);
    EXPECT_EQ(TabStopAfter(live, C::CancelButton, false), C::LicenceText);
    EXPECT_EQ(TabStopAfter(live, C::LicenceText, true), C::CancelButton);
    // The group's stop is not tied to Accept: when that is disabled, Decline stands for the group,
    // so the options stay reachable by keyboard.
    live[IndexOf(C::AcceptOption)].enabled = false;  // the other option still takes the focus
    EXPECT_EQ(TabStopAfter(live, C::LicenceText, false), C::DeclineOption);
    // The last one left is reached from itself.
    LiveControls ready = OnPage(C::ReadyPage);
    ready[IndexOf(C::VendorLink)].visible = false;
    ready[IndexOf(C::CancelButton)].visible = false;
    EXPECT_EQ(TabStopAfter(ready, C::NextButton, false), C::NextButton);
    ready[IndexOf(C::NextButton)].enabled = false;
    // With no stop left the answer is nothing, with or without a starting control. The search must
    // end here and not go round for ever.
    EXPECT_EQ(TabStopAfter(ready, C::NextButton, false), std::nullopt);
    EXPECT_EQ(TabStopAfter(ready, std::nullopt, true), std::nullopt);
}

}  // namespace
}  // namespace typloom::ui
