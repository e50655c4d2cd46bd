/*
 * Checks the wizard's page rules as tables, with no window or files behind them. One table feeds a
 * page, an event and a licence choice to NextPageStep and compares the whole returned step: the
 * panels to hide and show, the page that follows, and whether to install, ask about a restart or
 * stop. The other asks PanelOf for each page's panel. Show turns a step into text, so that a
 * failing row can be read as it stands.
 */
#include <gtest/gtest.h>

#include "ui/page_flow.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

using interfaces::Control;
using E = WizardEvent;
using L = LicenceChoice;
using P = Page;
constexpr std::optional<Control> none = std::nullopt;

// Controls and pages appear as their enum numbers, a missing control as "-", and a flag only when
// it is set: a declined licence reads "hide - show - page N stop", with N the number of
// Page::Licence.
std::string Show(const PageStep& s) {
    auto c = [](std::optional<Control> c) { return c ? std::to_string(static_cast<int>(*c)) : "-"; };
    return "hide " + c(s.hide) + " show " + c(s.show) + " page " + std::to_string(static_cast<int>(s.page)) +
           (s.install ? " install" : "") + (s.needRestart ? " restart" : "") + (s.stop ? " stop" : "");
}

TEST(PageFlow, EveryTransitionOfTheWizard) {
    struct Case {
        Page from;
        E event;
        L choice;
        // Filled by position: hide, show, page, then install, needRestart and stop. The last three
        // are all bool, so a new field order in PageStep would still compile and change what the
        // rows mean.
        PageStep expected;
    } cases[] = {
        // Licence page: declined stops at once; accepted goes to the readme page.
        {P::Licence, E::Next, L::Decline, {none, none, P::Licence, false, false, true}},
        {P::Licence, E::Next, L::Accept, {Control::LicencePage, Control::ReadmePage, P::Readme, false, false, false}},
        // Readme and ready pages start the installation with the install page already set.
        {P::Readme, E::Next, L::Decline, {Control::ReadmePage, Control::InstallPage, P::Install, true, false, false}},
        {P::Readme, E::Next, L::Accept, {Control::ReadmePage, Control::InstallPage, P::Install, true, false, false}},
        {P::Ready, E::Next, L::Decline, {Control::ReadyPage, Control::InstallPage, P::Install, true, false, false}},
        // Close after the installation: the restart question, then the stop.
        {P::Install, E::Next, L::Decline, {none, none, P::Install, false, true, true}},
        {P::Install, E::Next, L::Accept, {none, none, P::Install, false, true, true}},
        // Cancel stops without a restart question, whatever the licence choice.
        {P::Licence, E::Cancel, L::Accept, {none, none, P::Licence, false, false, true}},
        {P::Licence, E::Cancel, L::Decline, {none, none, P::Licence, false, false, true}},
        {P::Readme, E::Cancel, L::Accept, {none, none, P::Readme, false, false, true}},
        {P::Ready, E::Cancel, L::Accept, {none, none, P::Ready, false, false, true}},
        {P::Install, E::Cancel, L::Accept, {none, none, P::Install, false, false, true}},
        {P::None, E::Cancel, L::Accept, {none, none, P::None, false, false, true}},
        // No page chosen: Next does nothing.
        {P::None, E::Next, L::Decline, {none, none, P::None, false, false, false}},
        {P::None, E::Next, L::Accept, {none, none, P::None, false, false, false}},
    };
    for (const Case& c : cases) {
        PageStep got = NextPageStep(c.from, c.event, c.choice);
        EXPECT_EQ(got, c.expected) << "from " << static_cast<int>(c.from) << " event " << static_cast<int>(c.event) << " choice "
                                   << static_cast<int>(c.choice) << ": got " << Show(got) << ", expected "
                                   << Show(c.expected);
    }
}

// Page::None has no panel, so callers must expect an empty optional.
TEST(PageFlow, EachPageHasItsPanel) {
    struct Case {
        Page page;
        std::optional<Control> panel;
    } cases[] = {
        {Page::None, none},
        {Page::Licence, Control::LicencePage},
        {Page::Readme, Control::ReadmePage},
        {Page::Install, Control::InstallPage},
        {Page::Ready, Control::ReadyPage},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelOf(c.page), c.panel) << static_cast<int>(c.page);
}

}  // namespace
}  // namespace typloom::ui
