#include <gtest/gtest.h>

#include "ui/page_flow.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

using interfaces::Control;
using E = WizardEvent;
using L = LicenceChoice;
constexpr std::optional<Control> none = std::nullopt;

std::string Show(const PageStep& s) {
    auto c = [](std::optional<Control> c) { return c ? std::to_string(static_cast<int>(*c)) : "-"; };
    return "hide " + c(s.hide) + " show " + c(s.show) + " page " + std::to_string(s.page) +
           (s.install ? " install" : "") + (s.needRestart ? " restart" : "") + (s.stop ? " stop" : "");
}

TEST(PageFlow, EveryTransitionOfTheWizard) {
    struct Case {
        std::int16_t from;
        E event;
        L choice;
        PageStep expected;
    } cases[] = {
        // Licence page: declined stops at once; accepted goes to the readme page.
        {1, E::Next, L::Decline, {none, none, 1, false, false, true}},
        {1, E::Next, L::Accept, {Control::picLicense, Control::picReadme, 2, false, false, false}},
        // Readme and ready pages start the installation with the page already set to 3.
        {2, E::Next, L::Decline, {Control::picReadme, Control::picInstall, 3, true, false, false}},
        {2, E::Next, L::Accept, {Control::picReadme, Control::picInstall, 3, true, false, false}},
        {4, E::Next, L::Decline, {Control::picReady, Control::picInstall, 3, true, false, false}},
        // Close after the installation: the restart question, then the stop.
        {3, E::Next, L::Decline, {none, none, 3, false, true, true}},
        {3, E::Next, L::Accept, {none, none, 3, false, true, true}},
        // Cancel stops without a restart question, whatever the licence choice.
        {1, E::Cancel, L::Accept, {none, none, 1, false, false, true}},
        {1, E::Cancel, L::Decline, {none, none, 1, false, false, true}},
        {2, E::Cancel, L::Accept, {none, none, 2, false, false, true}},
        {4, E::Cancel, L::Accept, {none, none, 4, false, false, true}},
        {3, E::Cancel, L::Accept, {none, none, 3, false, false, true}},
        {0, E::Cancel, L::Accept, {none, none, 0, false, false, true}},
        // No page chosen, or a number that is no page: Next does nothing.
        {0, E::Next, L::Decline, {none, none, 0, false, false, false}},
        {0, E::Next, L::Accept, {none, none, 0, false, false, false}},
        {5, E::Next, L::Accept, {none, none, 5, false, false, false}},
        {-1, E::Next, L::Accept, {none, none, -1, false, false, false}},
    };
    for (const Case& c : cases) {
        PageStep got = NextPageStep(c.from, c.event, c.choice);
        EXPECT_EQ(got, c.expected) << "from " << c.from << " event " << static_cast<int>(c.event) << " choice "
                                   << static_cast<int>(c.choice) << ": got " << Show(got) << ", expected "
                                   << Show(c.expected);
    }
}

TEST(PageFlow, EachPageHasItsPanel) {
    struct Case {
        std::int16_t page;
        std::optional<Control> panel;
    } cases[] = {
        {0, none},
        {1, Control::picLicense},
        {2, Control::picReadme},
        {3, Control::picInstall},
        {4, Control::picReady},
        {5, none},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelOf(c.page), c.panel) << c.page;
}

}  // namespace
}  // namespace typloom::ui
