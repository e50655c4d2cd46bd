#include "ui/dialog_keys.h"

#include "ui/hit_test.h"

#include <gtest/gtest.h>

using namespace typloom::interfaces;

namespace typloom::ui {
namespace {

using C = Control;

// The button row: which of Next, Close and Cancel are shown, and whether Next is enabled.
struct Row {
    bool next, nextEnabled, close, cancel;
};

LiveControls With(Row row) {
    LiveControls live = InitialControls();
    live[IndexOf(C::NextButton)].visible = row.next;
    live[IndexOf(C::NextButton)].enabled = row.nextEnabled;
    live[IndexOf(C::CloseButton)].visible = row.close;
    live[IndexOf(C::CancelButton)].visible = row.cancel;
    return live;
}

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
    LiveControls live = With({false, false, true, true});
    live[IndexOf(C::CloseButton)].enabled = false;
    live[IndexOf(C::CancelButton)].enabled = false;
    EXPECT_EQ(ButtonPressedBy(DialogKey::Return, live), std::nullopt);
    EXPECT_EQ(ButtonPressedBy(DialogKey::Escape, live), std::nullopt);
}

}  // namespace
}  // namespace typloom::ui
