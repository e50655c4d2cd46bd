/*
 * Drives the wizard's window with mouse and key messages and checks the events it raises, its
 * child windows, its drawn pixels and what it tells assistive technology. Sent messages are
 * handled at once, posted ones when the toolkit's ProcessMessages runs. A recorder collects the
 * names of the events raised, and Take empties it, so a Take covers what came since the one
 * before. The window must be created before handles, texts or states are asked for, and it starts
 * hidden; tests about the focus show a page first. Where no window can be made, the tests are
 * skipped.
 */
#include "backends/win32/window_main.h"

#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "backends/win32/utf16.h"
#include "backends/win32/window_toolkit.h"
#include "win32_test_support.h"
#include "backends/doubles/recording_events.h"
#include "ui/wizard_input.h"
#include "ui/wizard_layout.h"

namespace typloom::win32 {
namespace {

using interfaces::Control;

using Recorder = doubles::RecordingEvents;

// A client rectangle starts at 0, 0, so right and bottom are its width and height.
RECT ClientOf(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    return r;
}

// Every test has a window of its own, not yet shown. Coordinates passed to Move and Click count
// from the corner of the window they go to, so points on a page are not those of the main window.
class Win32Window : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test's body from running, so no test meets a window that
        // was not created.
        if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
        window.Create(events, ui::WizardLayout(), input);
    }

    // A child's place in its parent's client area.
    RECT PlaceOf(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        // The null source stands for the screen. The count 2 converts the rectangle as its two
        // corners.
        MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The message goes straight to the window and the real pointer stays where it is, so the test
    // does not depend on the screen.
    void Move(HWND h, int x, int y) { SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    // Press and release go to the same point. The window raises a click when both fall on the same
    // control, so a test of the opposite case sends the two halves itself.
    void Click(HWND h, int x, int y) {
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // Posts a key to the window that has it and lets the message loop (the dialog manager) run.
    void Key(HWND to, WPARAM key) {
        // Posted and not sent, because the dialog manager picks Tab, Return and Escape out of the
        // messages passing through the loop, and a sent message goes past it. The 1 is a repeat
        // count of one; 0xC0000001 adds the two top bits, which say that the key was down and is
        // now let go.
        PostMessageA(to, WM_KEYDOWN, key, 1);
        PostMessageA(to, WM_KEYUP, key, 0xC0000001);
        toolkit.ProcessMessages();
    }
    // The same with Shift held.
    void ShiftKey(HWND to, WPARAM key) {
        // A posted key says nothing about Shift, so the thread's key table is changed instead,
        // where 0x80 means down. Key has handled its messages when it returns, so Shift can be
        // released then; left down, it would turn every later Tab backwards.
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = 0x80;
        SetKeyboardState(keys);
        Key(to, key);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }
    // The window shown and active, one page visible, as the wizard runs.
    void ShowPage(Control page) {
        // Goes through all these pages and not just the new one, so that a page shown earlier is
        // hidden again and a test can call this more than once.
        for (Control panel : {Control::InstallPage, Control::ReadmePage, Control::LicencePage, Control::ReadyPage})
            window.SetControlVisible(panel, panel == page);
        window.SetVisible(true);
        // The keyboard focus goes with the active window; without this GetFocus may give null in
        // the tests that follow.
        SetForegroundWindow(window.hwnd());
        SetActiveWindow(window.hwnd());
        // Showing and activating leave messages in the queue, which are handled here before the
        // test looks.
        toolkit.ProcessMessages();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> calls;
        calls.swap(events.calls);
        return calls;
    }

    // The order matters: the window is handed events and input in Create, and the toolkit is built
    // on the window. Members are destroyed from the last to the first, so nothing outlasts what it
    // was given.
    const ui::WizardInput input;
    Recorder events;
    Win32MainWindow window{GetModuleHandleA(nullptr)};
    Win32Toolkit toolkit{GetModuleHandleA(nullptr), window};
};

// The window's or a panel's own drawing, into a bitmap.
class Snapshot {
public:
    // The bitmap takes the size of the client area as it is now, and the picture is drawn once. A
    // change to the window needs a new Snapshot to be seen.
    explicit Snapshot(HWND h) : bitmap_(ClientOf(h).right, ClientOf(h).bottom) {
        // The window draws itself into the given context on request, so it need not be visible.
        SendMessageA(h, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap_.dc()), PRF_CLIENT);
    }
    COLORREF At(int x, int y) const { return GetPixel(bitmap_.dc(), x, y); }
    // Right and bottom are excluded, as in any Windows rectangle, so boxes that touch do not count
    // a pixel twice.
    int RedIn(RECT box) const {
        int n = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) {
                COLORREF c = At(x, y);
                // Counts nearly pure red. The greys of the surfaces, 0x20 and 0x40, have a red
                // part of 32 and 64 and fall far short of 200; the paler or darker edge pixels of
                // smoothed letters may be left out.
                n += GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60;
            }
        return n;
    }

private:
    test::Bitmap bitmap_;
};

// The focus rectangle inverts every other pixel of a drawn control's outline to a light grey:
// the light dots along its top edge, on the window or page it lies on.
int DotsOnTop(const Win32MainWindow& window, Control drawn) {
    const interfaces::PixelRect r = ui::Record(drawn).place.Pixels();
    // A control's place counts from its parent's corner, so the picture is taken of that parent,
    // the window or a page, and both use the same coordinates.
    Snapshot surface(window.HandleOf(ui::Record(drawn).parent));
    int dots = 0;
    // Inverted, a grey of 0x40 becomes 0xBF and one of 0x20 becomes 0xDF, both above 0x90, while
    // the greys themselves and the labels' red, whose green part is near 0, stay below. As every
    // other pixel is inverted, an edge 80 pixels long gives about 40.
    for (int x = r.left; x < r.right(); ++x) dots += GetGValue(surface.At(x, r.top)) > 0x90;
    return dots;
}

TEST_F(Win32Window, FixedDialogFrameHiddenCentredWithExactClientArea) {
    HWND h = window.hwnd();
    ASSERT_NE(h, nullptr);
    RECT client = ClientOf(h);
    // The client area is checked and not the frame, whose size also depends on the system's
    // caption and borders.
    EXPECT_EQ(client.right, 441);
    EXPECT_EQ(client.bottom, 297);
    LONG style = GetWindowLongA(h, GWL_STYLE), ex = GetWindowLongA(h, GWL_EXSTYLE);
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so it is compared as a whole; a
    // plain truth test would pass with a border alone.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(ex & WS_EX_APPWINDOW);
    EXPECT_FALSE(IsWindowVisible(h));
    RECT frame;
    GetWindowRect(h, &frame);
    // Halving an odd width or height can move the middle by one pixel.
    EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(Win32Window, PanelsAndTheirSystemControlsAtTheirPlaces) {
    for (Control c : {Control::InstallPage, Control::ReadmePage, Control::LicencePage, Control::ReadyPage,
                      Control::LicenceText, Control::ReadmeText, Control::DeclineOption, Control::AcceptOption}) {
        HWND h = window.HandleOf(c);
        ASSERT_NE(h, nullptr);
        // The layout gives left, top, width and height, a Windows rectangle its right and bottom
        // edges. PlaceOf measures from the parent, as the layout does.
        const interfaces::PixelRect place = ui::Record(c).place.Pixels();
        const RECT expected{place.left, place.top, place.right(), place.bottom()};
        RECT r = PlaceOf(h);
        EXPECT_TRUE(EqualRect(&r, &expected)) << static_cast<int>(c) << ": " << r.left << "," << r.top << ","
                                              << r.right << "," << r.bottom;
        EXPECT_TRUE(IsWindowVisible(GetParent(h)) == IsWindowVisible(h));
    }
    // Drawn controls have no window of their own.
    EXPECT_EQ(window.HandleOf(Control::NextButton), nullptr);
    EXPECT_EQ(window.HandleOf(Control::LicenceHeading), nullptr);
    // optDecline lies in front of optAccept where they overlap.
    EXPECT_EQ(GetWindow(window.HandleOf(Control::DeclineOption), GW_HWNDNEXT), window.HandleOf(Control::AcceptOption));
}

// Moved to a screen of twice the scale, as the system tells it: the client area, the system
// controls and their fonts follow; and back again.
TEST_F(Win32Window, AMoveToAScreenOfAnotherScaleRescalesEverything) {
    HWND h = window.hwnd();
    // The same frame of 900 by 650 is suggested for either scale, yet the client area must be 882
    // by 594 at 192 and 441 by 297 at 96. So the window has to work out its size itself and cannot
    // take over the suggested one. The message is sent, so the local rectangle is still alive
    // while it is handled.
    auto sendDpi = [&](int dpi) {
        RECT frame;
        GetWindowRect(h, &frame);
        const RECT suggested{frame.left, frame.top, frame.left + 900, frame.top + 650};
        SendMessageW(h, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    };
    HWND licence = window.HandleOf(Control::LicenceText);
    // Asks the control for its font each time, as rescaling may give it another. A negative height
    // measures the characters and a positive one the whole cell, so the sign is taken off for
    // comparing sizes.
    auto fontHeight = [&] {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(licence, WM_GETFONT, 0, 0)), sizeof font, &font);
        return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    };
    const LONG height96 = fontHeight();
    sendDpi(192);
    RECT client = ClientOf(h);
    EXPECT_EQ(client.right, 882);
    EXPECT_EQ(client.bottom, 594);
    const interfaces::PixelRect place = ui::Record(Control::LicenceText).place.Pixels();
    RECT r = PlaceOf(licence);
    EXPECT_EQ(r.left, 2 * place.left);
    EXPECT_EQ(r.right - r.left, 2 * place.width);
    // A pixel of rounding is allowed: a height of 11 should become 22.
    EXPECT_NEAR(fontHeight(), 2 * height96, 1);
    sendDpi(96);
    client = ClientOf(h);
    EXPECT_EQ(client.right, 441);
    EXPECT_EQ(client.bottom, 297);
    // Exact this time: going up and back again must not leave a rounding error behind.
    EXPECT_EQ(fontHeight(), height96);
}

TEST_F(Win32Window, TextBoxesAndOptionButtons) {
    for (Control box : {Control::LicenceText, Control::ReadmeText}) {
        HWND h = window.HandleOf(box);
        LONG style = GetWindowLongA(h, GWL_STYLE);
        EXPECT_TRUE(style & ES_MULTILINE);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & (ES_READONLY | WS_HSCROLL | ES_AUTOHSCROLL));  // wraps at its width
        EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
        EXPECT_EQ(window.GetText(box), "");
    }
    // The agreement starts out declined, so accepting it takes an act of the user.
    EXPECT_TRUE(window.IsSelected(Control::DeclineOption));
    EXPECT_FALSE(window.IsSelected(Control::AcceptOption));
    char caption[64] = {};
    GetWindowTextA(window.HandleOf(Control::AcceptOption), caption, sizeof caption);
    // The window's text keeps the ampersand. It makes A the access key and is drawn as an
    // underline, not as a character.
    EXPECT_STREQ(caption, "I &accept the agreement");

    // Selecting one deselects the other.
    SendMessageA(window.HandleOf(Control::AcceptOption), BM_CLICK, 0, 0);
    EXPECT_TRUE(window.IsSelected(Control::AcceptOption));
    EXPECT_FALSE(window.IsSelected(Control::DeclineOption));
    SendMessageA(window.HandleOf(Control::DeclineOption), BM_CLICK, 0, 0);
    EXPECT_FALSE(window.IsSelected(Control::AcceptOption));
    EXPECT_TRUE(window.IsSelected(Control::DeclineOption));
}

TEST_F(Win32Window, FontsOfTheSystemControls) {
    for (Control c : {Control::LicenceText, Control::ReadmeText, Control::AcceptOption, Control::DeclineOption}) {
        auto font = reinterpret_cast<HFONT>(SendMessageA(window.HandleOf(c), WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTA lf{};
        ASSERT_NE(GetObjectA(font, sizeof lf, &lf), 0);
        // A negative height is that of the characters without the space above them, here 11
        // pixels.
        EXPECT_EQ(lf.lfHeight, -11);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
        EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
}

TEST_F(Win32Window, TheWindowsAreUnicodeWindows) {
    // In a Unicode window a WM_CHAR carries a UTF-16 unit. If one window procedure on the way were
    // of the ANSI kind, a character missing from the code page would be lost.
    EXPECT_TRUE(IsWindowUnicode(window.hwnd()));
    for (Control c : {Control::InstallPage, Control::LicencePage, Control::LicenceText, Control::AcceptOption}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_TRUE(IsWindowUnicode(window.HandleOf(c)));
    }
    // A character typed into a text box arrives whole, through the box's replaced procedure.
    SendMessageW(window.HandleOf(Control::LicenceText), WM_CHAR, L'Ж', 1);
    EXPECT_EQ(window.GetText(Control::LicenceText), "Ж");
}

TEST_F(Win32Window, TextsKeepEveryCharacter) {
    struct Case {
        std::string text;    // UTF-8
        std::wstring shown;  // what the system window holds
    };
    for (const Case& c : {
             Case{"Café — line one\r\nline two", L"Café — line one\r\nline two"},
             Case{"Лицензионное соглашение", L"Лицензионное соглашение"},
             Case{"使用許諾 字体 😀", L"使用許諾 字体 😀"},
         }) {
        SCOPED_TRACE(c.text);
        for (Control box : {Control::LicenceText, Control::AcceptOption}) {
            window.SetText(box, c.text);
            EXPECT_EQ(window.GetText(box), c.text);
            // The wide text is read from the window directly, past GetText, since an error made
            // alike in SetText and GetText would leave their round trip intact.
            wchar_t shown[64] = {};
            GetWindowTextW(window.HandleOf(box), shown, 64);
            EXPECT_EQ(std::wstring(shown), c.shown);
        }
        window.SetCaption(c.text);
        wchar_t caption[64] = {};
        GetWindowTextW(window.hwnd(), caption, 64);
        EXPECT_EQ(std::wstring(caption), c.shown);
        // This label is drawn and not a system control, so its text is checked through the
        // window's own GetText alone.
        window.SetText(Control::ReadyHeading, c.text);
        EXPECT_EQ(window.GetText(Control::ReadyHeading), c.text);
    }
}

TEST_F(Win32Window, PointerOverTheBareSurfaceAndOverTheButtons) {
    HWND h = window.hwnd();
    // Four moves give three events: 300, 270 is bare surface, 340, 260 lies on Next and 200, 270
    // on Cancel, while the banner raises nothing.
    Move(h, 300, 270);
    Move(h, 340, 260);
    Move(h, 200, 270);
    Move(h, 10, 10);  // the side banner is a picture
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnSurfaceHovered", "OnNextHovered", "OnCancelHovered"}));

    Click(h, 340, 260);
    Click(h, 200, 270);
    Click(h, 100, 270);
    Click(h, 300, 270);  // bare surface: no click
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnNextClicked", "OnCancelClicked", "OnVendorLinkClicked"}));

    // Pressed on one button, released on another: no click.
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(340, 260));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(200, 270));
    EXPECT_TRUE(Take().empty());

    // The maker's link lies on the install page, so the messages go to that page and the point
    // counts from its corner. The move after the click adds no event: this link has a click and no
    // hover.
    Click(window.HandleOf(Control::InstallPage), 240, 198);
    Move(window.HandleOf(Control::InstallPage), 240, 198);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnMakerLinkClicked"}));
}

TEST_F(Win32Window, HiddenAndDisabledButtons) {
    HWND h = window.hwnd();
    // Disabled, the button still covers its place: neither its own events nor OnSurfaceHovered
    // come from there.
    window.SetEnabled(Control::NextButton, false);
    Move(h, 340, 260);
    Click(h, 340, 260);
    EXPECT_TRUE(Take().empty());

    // Close takes the place where Next was, so 340, 260 now reaches Close. Where the hidden Cancel
    // button was, at 200, 270, the bare surface answers again.
    window.SetControlVisible(Control::NextButton, false);
    window.SetControlVisible(Control::CancelButton, false);
    window.SetControlVisible(Control::CloseButton, true);
    Move(h, 340, 260);
    Click(h, 340, 260);
    Move(h, 200, 270);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnCloseHovered", "OnCloseClicked", "OnSurfaceHovered"}));
}

TEST_F(Win32Window, SurfacesAndLabelsAreDrawnInTheirColours) {
    {
        Snapshot main(window.hwnd());
        EXPECT_EQ(main.At(300, 270), RGB(0x20, 0x20, 0x20));
        // The last pixel of a client area of 441 by 297, so the colour must reach right into the
        // corner.
        EXPECT_EQ(main.At(440, 296), RGB(0x20, 0x20, 0x20));
    }
    HWND license = window.HandleOf(Control::LicencePage);
    const interfaces::PixelRect heading = ui::Record(Control::LicenceHeading).place.Pixels();
    RECT label{heading.left, heading.top, heading.right(), heading.bottom()};
    {
        Snapshot panel(license);
        EXPECT_EQ(panel.At(300, 200), RGB(0x40, 0x40, 0x40));
        // A lower limit and no exact count, because the number of red pixels depends on how the
        // system draws the font.
        EXPECT_GT(panel.RedIn(label), 20);
    }
    // The same box without the label must be bare, which proves that the red counted before came
    // from the label and not from the page.
    window.SetControlVisible(Control::LicenceHeading, false);
    {
        Snapshot panel(license);
        EXPECT_EQ(panel.RedIn(label), 0);
    }
}

TEST_F(Win32Window, AnAutoSizeLabelGrowsWithItsText) {
    HWND ready = window.HandleOf(Control::ReadyPage);
    // Right of the label's defined width, to the panel's edge.
    const interfaces::PixelRect defined = ui::Record(Control::ReadyHeading).place.Pixels();
    const interfaces::PixelRect panel = ui::Record(Control::ReadyPage).place.Pixels();
    // The strip from the right edge of the label's defined box to the edge of the page. It is bare
    // as long as the text fits the box, and the longer title must run into it.
    RECT beyond{defined.right(), defined.top, panel.width, defined.bottom()};
    {
        Snapshot panel(ready);
        EXPECT_EQ(panel.RedIn(beyond), 0);
    }
    window.SetText(Control::ReadyHeading, "Ready to Install A Rather Long Package Title");
    {
        Snapshot panel(ready);
        EXPECT_GT(panel.RedIn(beyond), 20);
    }
}

// A title longer than the page ends in an ellipsis before the page's right margin, which stays bare.
TEST_F(Win32Window, TheReadyHeadingIsShortenedWithinThePage) {
    HWND ready = window.HandleOf(Control::ReadyPage);
    const interfaces::PixelRect heading = ui::Record(Control::ReadyHeading).place.Pixels();
    const interfaces::PixelRect panel = ui::Record(Control::ReadyPage).place.Pixels();
    window.SetText(Control::ReadyHeading,
                   "Ready to Install The Complete Family of Sample Fonts of the Prontel Type Foundry, 2027 Edition");
    Snapshot shot(ready);
    // The right margin is as wide as the heading's distance from the left edge: on a page 300 wide
    // with a heading at 10, the text would have to end by 290.
    RECT margin{panel.width - heading.left, heading.top, panel.width, heading.bottom()};
    // The last 30 pixels before the margin must hold some red, or a title cut off far too early,
    // or not drawn at all, would pass as well.
    RECT end{panel.width - heading.left - 30, heading.top, panel.width - heading.left, heading.bottom()};
    EXPECT_EQ(shot.RedIn(margin), 0);
    EXPECT_GT(shot.RedIn(end), 0);
}

// What assistive technology finds: the drawn buttons and link by name and role, in reading order,
// after the page shown.
TEST_F(Win32Window, TheDrawnControlsAreNamedForAssistiveTechnology) {
    // The page has to be visible, since it is the child that is found first, before the drawn
    // controls.
    ShowPage(Control::ReadyPage);
    IAccessible* client = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(window.hwnd(), static_cast<DWORD>(OBJID_CLIENT),
                                                     IID_IAccessible, reinterpret_cast<void**>(&client))));
    LONG count = 0;
    EXPECT_EQ(client->get_accChildCount(&count), S_OK);
    std::vector<std::string> found;
    // Child ids count from 1, as 0 (CHILDID_SELF) stands for the object itself.
    for (LONG id = 1; id <= count; ++id) {
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = id;
        IDispatch* object = nullptr;
        // A child with an object of its own is a window, here the page. It comes with a reference
        // that must be released. A drawn control has no such object, so its name and role are
        // asked from the parent by its id.
        if (client->get_accChild(child, &object) == S_OK && object) {
            object->Release();
            found.push_back("window");
            continue;
        }
        BSTR name = nullptr;
        VARIANT role;
        VariantInit(&role);
        client->get_accName(child, &name);
        client->get_accRole(child, &role);
        found.push_back(Narrow(name ? name : L"") + " " + std::to_string(role.lVal));
        // SysFreeString takes null as well, so a child without a name needs no case of its own.
        SysFreeString(name);
    }
    client->Release();
    EXPECT_EQ(found, (std::vector<std::string>{"window", "Vendor's web site " + std::to_string(ROLE_SYSTEM_LINK),
                                               "Exit " + std::to_string(ROLE_SYSTEM_PUSHBUTTON),
                                               "Next " + std::to_string(ROLE_SYSTEM_PUSHBUTTON)}));
}

// Each child id is answered where its answer lies: the window itself and a page by the system's
// objects, a drawn control by the window, an id past the last child not at all.
TEST_F(Win32Window, EachChildIdIsAnsweredByItsOwnObject) {
    ShowPage(Control::ReadyPage);
    IAccessible* client = nullptr;
    ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(window.hwnd(), static_cast<DWORD>(OBJID_CLIENT),
                                                     IID_IAccessible, reinterpret_cast<void**>(&client))));
    // The action is looked at for the drawn controls, which the main window answers for itself.
    // The ids follow from the page shown: 1 the page, 2 the vendor's link, 3 Exit, 4 Next.
    struct Case {
        LONG id;
        HRESULT result;
        LONG role;
        const wchar_t* action;  // null: none asked for
    } cases[] = {
        {CHILDID_SELF, S_OK, ROLE_SYSTEM_CLIENT, nullptr},
        {1, S_OK, ROLE_SYSTEM_CLIENT, nullptr},  // the ready page, by its own object
        {2, S_OK, ROLE_SYSTEM_LINK, L"Jump"},
        {3, S_OK, ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {4, S_OK, ROLE_SYSTEM_PUSHBUTTON, L"Press"},
        {5, E_INVALIDARG, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        VARIANT child;
        child.vt = VT_I4;
        child.lVal = c.id;
        VARIANT role;
        VariantInit(&role);
        // A wrong result ends the test here, since the checks below read the role that a
        // successful call fills in.
        ASSERT_EQ(client->get_accRole(child, &role), c.result);
        if (c.result != S_OK) continue;
        EXPECT_EQ(role.vt, VT_I4);
        EXPECT_EQ(role.lVal, c.role);
        if (!c.action) continue;
        BSTR action = nullptr;
        EXPECT_EQ(client->get_accDefaultAction(child, &action), S_OK);
        EXPECT_EQ(std::wstring(action ? action : L""), c.action);
        SysFreeString(action);
    }
    // A drawn control's place is on the screen, where the window shows it.
    const interfaces::PixelRect next = ui::Record(Control::NextButton).place.Pixels();
    // The layout places a control within the client area, accLocation on the screen. The
    // difference is the client area's corner, fetched here.
    POINT origin{0, 0};
    ClientToScreen(window.hwnd(), &origin);
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 4;
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(client->accLocation(&left, &top, &width, &height, child), S_OK);
    EXPECT_EQ(left, origin.x + next.left);
    EXPECT_EQ(top, origin.y + next.top);
    EXPECT_EQ(width, next.width);
    EXPECT_EQ(height, next.height);
    client->Release();
}

// The vendor link given a text draws it in its box, in the labels' red, cut short inside the box.
TEST_F(Win32Window, TheVendorLinkShowsAGivenTextInsideItsBox) {
    const interfaces::PixelRect place = ui::Record(Control::VendorLink).place.Pixels();
    const RECT link{place.left, place.top, place.right(), place.bottom()};
    const RECT beyond{place.right(), place.top, place.right() + 10, place.bottom()};  // up to EXIT
    {
        Snapshot main(window.hwnd());
        // Before a text is given the box holds no red, so what is counted afterwards comes from
        // the text.
        EXPECT_EQ(main.RedIn(link), 0);
    }
    window.SetText(Control::VendorLink, "Velvet Type Fonts, the whole library of them and more besides");
    // Shortening concerns the drawing; the text itself is kept and given back whole.
    EXPECT_EQ(window.GetText(Control::VendorLink), "Velvet Type Fonts, the whole library of them and more besides");
    {
        Snapshot main(window.hwnd());
        EXPECT_GT(main.RedIn(link), 20);
        EXPECT_EQ(main.RedIn(beyond), 0);
    }
    window.SetControlVisible(Control::VendorLink, false);
    {
        Snapshot main(window.hwnd());
        EXPECT_EQ(main.RedIn(link), 0);
    }
}

TEST_F(Win32Window, CloseCommandRaisesUnloadThenEndsTheLoop) {
    HWND h = window.hwnd();
    // What the handler of OnClose answers decides: with 1 the window stays, with 0 it is
    // destroyed. The event is raised both times.
    events.cancelWith = 1;
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(h));
    events.cancelWith = 0;
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnClose", "OnClose"}));
    MSG m;
    // The filter asks for WM_QUIT alone. Taking it out of the queue also keeps it from ending the
    // loop of a later test on the same thread.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(m.wParam, 0u);
}

TEST_F(Win32Window, NoEventReachesTheLogicOnceTheLoopIsEnded) {
    HWND h = window.hwnd();
    // From here on the window still exists but passes nothing on. Even WM_CLOSE neither raises
    // OnClose nor destroys it, as the last two checks show.
    toolkit.EndMessageLoop();
    Move(h, 300, 270);
    Click(h, 340, 260);
    Key(h, VK_RETURN);
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(IsWindow(h));
}

TEST_F(Win32Window, EscapeInATextBoxClosesNothing) {
    HWND license = window.HandleOf(Control::LicencePage);
    // The page is the box's parent and so receives this message. A window's default answer to
    // WM_CLOSE is to destroy itself, so the page must swallow it, and it must not reach the wizard
    // as OnClose.
    SendMessageA(license, WM_CLOSE, 0, 0);  // what a multi-line text box sends on Escape
    EXPECT_TRUE(IsWindow(license));
    EXPECT_TRUE(Take().empty());
}

TEST_F(Win32Window, ProcessMessagesHandlesWhatIsPending) {
    // A posted message waits in the queue. ProcessMessages has to deliver it and then return
    // instead of waiting for more.
    PostMessageA(window.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 270));
    toolkit.ProcessMessages();
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnSurfaceHovered"}));
}

// Return stands for Next and Escape for Cancel as long as those can be pressed. When Close is the
// one button left, both keys press it.
TEST_F(Win32Window, ReturnAndEscapePressThePictureButtonTheyStandFor) {
    HWND h = window.hwnd();
    Key(h, VK_RETURN);
    Key(h, VK_ESCAPE);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnNextClicked", "OnCancelClicked"}));

    // The installation running: neither key does anything.
    window.SetEnabled(Control::NextButton, false);
    window.SetControlVisible(Control::CancelButton, false);
    Key(h, VK_RETURN);
    Key(h, VK_ESCAPE);
    EXPECT_TRUE(Take().empty());

    // Only Close is left.
    window.SetControlVisible(Control::NextButton, false);
    window.SetControlVisible(Control::CloseButton, true);
    Key(h, VK_RETURN);
    Key(h, VK_ESCAPE);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnCloseClicked", "OnCloseClicked"}));
}

// A second Return typed while the first one's click runs (the installation) presses nothing:
// Close, shown afterwards at Next's place, is not pressed by it.
TEST(Win32WindowKeys, KeysTypedWhileAClickRunsAreDropped) {
    if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
    // A recorder that types ahead from inside the click. The test builds its own window instead of
    // using the fixture, because the window has to be created with this recorder.
    struct TypingAhead : Recorder {
        HWND window = nullptr;
        void OnNextClicked() override {
            Recorder::OnNextClicked();
            // The base class has recorded the call by now, so the size is 1 during the first
            // click. Should the typed key press Next after all, the second call posts nothing, and
            // the test fails instead of running on.
            if (calls.size() == 1) PostMessageA(window, WM_KEYDOWN, VK_RETURN, 1);
        }
    } events;
    const ui::WizardInput input;
    Win32MainWindow window{GetModuleHandleA(nullptr)};
    Win32Toolkit toolkit{GetModuleHandleA(nullptr), window};
    window.Create(events, ui::WizardLayout(), input);
    events.window = window.hwnd();
    PostMessageA(window.hwnd(), WM_KEYDOWN, VK_RETURN, 1);
    // Run twice, since a key that was merely put off would arrive in the second round. One
    // recorded click therefore means that the key was dropped.
    toolkit.ProcessMessages();
    toolkit.ProcessMessages();
    EXPECT_EQ(events.calls, std::vector<std::string>{"OnNextClicked"});
}

TEST_F(Win32Window, TextBoxesLeaveTabReturnAndEscapeToTheWindow) {
    ShowPage(Control::LicencePage);
    HWND licence = window.HandleOf(Control::LicenceText);
    window.SetText(Control::LicenceText, "one");
    // The keys below are posted to the text box, so it must really have the focus before they mean
    // what they would for a user.
    ASSERT_EQ(GetFocus(), licence);
    Key(licence, VK_RETURN);
    Key(licence, VK_ESCAPE);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnNextClicked", "OnCancelClicked"}));
    EXPECT_EQ(window.GetText(Control::LicenceText), "one");  // no line break typed
    EXPECT_TRUE(IsWindowVisible(window.HandleOf(Control::LicencePage)));

    // Tab goes on to the option buttons and back, as in any dialog; the text is not selected.
    Key(licence, VK_TAB);
    EXPECT_EQ(GetFocus(), window.HandleOf(Control::DeclineOption));
    ShiftKey(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), licence);
    DWORD start = 1, end = 1;
    SendMessageA(licence, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // A box that selected its text on getting the focus would give 0 and 3 for "one". Equal ends
    // mean a bare caret.
    EXPECT_EQ(start, end);
}

TEST_F(Win32Window, TheFocusFollowsThePageShown) {
    ShowPage(Control::LicencePage);
    EXPECT_EQ(GetFocus(), window.HandleOf(Control::LicenceText));
    // Between these two calls no page is shown, so the focus has to move when the next page
    // appears, without a click or key.
    window.SetControlVisible(Control::LicencePage, false);
    window.SetControlVisible(Control::ReadmePage, true);
    EXPECT_EQ(GetFocus(), window.HandleOf(Control::ReadmeText));
    // A page without a control that takes the focus leaves it on the window, never on a panel.
    window.SetControlVisible(Control::ReadmePage, false);
    window.SetControlVisible(Control::ReadyPage, true);
    EXPECT_EQ(GetFocus(), window.hwnd());
    window.SetControlVisible(Control::ReadyPage, false);
    window.SetControlVisible(Control::InstallPage, true);
    EXPECT_EQ(GetFocus(), window.HandleOf(Control::ResultText));
    // Focus rectangles and access keys show from the start.
    EXPECT_EQ(SendMessageA(window.HandleOf(Control::AcceptOption), WM_QUERYUISTATE, 0, 0), 0);
}

TEST_F(Win32Window, WithTheFocusOnTheWindowTheReturnPictureShowsIt) {
    auto dotsOnTop = [&](Control button) { return DotsOnTop(window, button); };
    ShowPage(Control::ReadyPage);
    ASSERT_EQ(GetFocus(), window.hwnd());
    EXPECT_GT(dotsOnTop(Control::NextButton), 30);
    // Return would press Next, so Next alone shows the focus, and Escape's button stays plain.
    EXPECT_EQ(dotsOnTop(Control::CancelButton), 0);
    window.SetEnabled(Control::NextButton, false);  // the installation running: Return presses nothing
    EXPECT_EQ(dotsOnTop(Control::NextButton), 0);
    window.SetControlVisible(Control::NextButton, false);
    window.SetControlVisible(Control::CloseButton, true);
    EXPECT_GT(dotsOnTop(Control::CloseButton), 30);
    // With the focus on a control, no picture shows it.
    ShowPage(Control::LicencePage);
    // Close is still visible, as ShowPage changes nothing but the pages; its mark is gone because
    // the text box has the focus.
    EXPECT_EQ(dotsOnTop(Control::CloseButton), 0);
}

// What a screen reader hears of the focus: each EVENT_OBJECT_FOCUS of the window's own
// surfaces, by the name of the control and whether its state says it has the focus.
class FocusEvents {
public:
    // Out of context means that the system delivers the events through this thread's message
    // queue, so they arrive while ProcessMessages runs and not at the moment the focus moves. The
    // hook covers this process, with 0 for all its threads.
    FocusEvents()
        : hook_(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &FocusEvents::Heard,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT)) {
        heard_ = &told;
    }
    // The hook goes first and the pointer after it, so Heard is not left with a list that is being
    // destroyed.
    ~FocusEvents() {
        if (hook_) UnhookWinEvent(hook_);
        heard_ = nullptr;
    }
    std::vector<std::string> told;

private:
    // Windows calls a plain function without an object, so the list is reached through the static
    // heard_. That allows one FocusEvents at a time: a second would take over the pointer and
    // clear it for both when it goes.
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND h, LONG object, LONG child, DWORD, DWORD) {
        IAccessible* surface = nullptr;
        // A drawn control is reported as a child id of its window's client object. Events about a
        // window itself have CHILDID_SELF and are passed over, as are those of other objects.
        if (!heard_ || object != OBJID_CLIENT || child == CHILDID_SELF ||
            FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                              reinterpret_cast<void**>(&surface))))
            return;
        VARIANT id;
        id.vt = VT_I4;
        id.lVal = child;
        BSTR name = nullptr;
        VARIANT state;
        VariantInit(&state);
        surface->get_accName(id, &name);
        surface->get_accState(id, &state);
        // Name and state are asked when the event arrives, so " focused" is added if the control
        // has the focus at that time, which catches a window that announces a control without
        // marking it.
        heard_->push_back(Narrow(name ? name : L"") + ((state.lVal & STATE_SYSTEM_FOCUSED) ? " focused" : ""));
        SysFreeString(name);
        surface->Release();
    }
    // Null while no FocusEvents exists, which Heard checks before it asks for anything.
    static inline std::vector<std::string>* heard_ = nullptr;
    HWINEVENTHOOK hook_;
};

// From the page's last system control Tab goes on to the drawn controls in reading order, each
// showing the focus in turn, then round to the page's first control; Shift+Tab goes back.
TEST_F(Win32Window, TabReachesTheDrawnControlsInReadingOrder) {
    // The order that Tab has to follow. The test walks it forwards and then, reversed, backwards.
    const Control drawn[] = {Control::VendorLink, Control::CancelButton, Control::NextButton};
    // Collects every drawn control that shows the mark, so comparing with a list of one also
    // proves that the others do not.
    auto shown = [&] {
        std::vector<Control> showing;
        for (Control c : drawn)
            if (DotsOnTop(window, c) > 10) showing.push_back(c);
        return showing;
    };
    // This hides the fixture's recorder of the same name within the test. Take is the fixture's
    // method and still empties the recorder.
    FocusEvents events;
    ShowPage(Control::LicencePage);
    HWND h = window.hwnd(), licence = window.HandleOf(Control::LicenceText);
    Key(licence, VK_TAB);
    ASSERT_EQ(GetFocus(), window.HandleOf(Control::DeclineOption));  // the selected option
    // Drops what showing the page and the first Tab raised, so that the list compared below covers
    // the walk alone.
    events.told.clear();
    for (Control c : drawn) {
        // The first Tab starts at the option button, the later ones at the main window, which
        // holds the system's focus for all its drawn controls. GetFocus therefore stays the same
        // while the mark moves on.
        Key(GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), h);
        EXPECT_EQ(shown(), std::vector<Control>{c}) << static_cast<int>(c);
    }
    EXPECT_EQ(events.told, (std::vector<std::string>{"Vendor's web site focused", "Exit focused", "Next focused"}));
    Key(h, VK_TAB);
    EXPECT_EQ(GetFocus(), licence);
    EXPECT_TRUE(shown().empty());

    // The focus is back in the text box, the page's first control, so the first step backwards
    // goes round to Next.
    for (Control c : drawn | std::views::reverse) {
        ShiftKey(GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), h);
        EXPECT_EQ(shown(), std::vector<Control>{c}) << static_cast<int>(c);
    }
    ShiftKey(h, VK_TAB);
    EXPECT_EQ(GetFocus(), window.HandleOf(Control::DeclineOption));
    EXPECT_TRUE(window.IsSelected(Control::DeclineOption));
    EXPECT_TRUE(Take().empty());  // moving the focus presses nothing

    // The maker's link, on the install page once the installation has ended.
    window.SetControlVisible(Control::NextButton, false);
    window.SetControlVisible(Control::CancelButton, false);
    window.SetControlVisible(Control::CloseButton, true);
    ShowPage(Control::InstallPage);
    ASSERT_EQ(GetFocus(), window.HandleOf(Control::ResultText));
    EXPECT_EQ(DotsOnTop(window, Control::MakerLink), 0);
    Key(GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), h);
    // The link is drawn on the page and comes before Close, which is drawn on the main window, so
    // one Tab from the result text reaches the link.
    EXPECT_GT(DotsOnTop(window, Control::MakerLink), 10);
    EXPECT_EQ(DotsOnTop(window, Control::CloseButton), 0);
}

TEST_F(Win32Window, SpaceAndReturnPressTheDrawnControlWithTheFocus) {
    ShowPage(Control::LicencePage);
    HWND h = window.hwnd(), licence = window.HandleOf(Control::LicenceText);
    // Going backwards from the text box, the first step reaches Next and the second Exit.
    ShiftKey(licence, VK_TAB);
    ShiftKey(h, VK_TAB);  // on EXIT
    // With the focus on Exit, Space and Return both press it, where Return would otherwise press
    // Next. Escape presses it in any case, which makes the third OnCancelClicked.
    Key(h, VK_SPACE);
    Key(h, VK_RETURN);
    Key(h, VK_ESCAPE);
    ShiftKey(h, VK_TAB);  // on the vendor's link
    Key(h, VK_RETURN);
    EXPECT_EQ(Take(), (std::vector<std::string>{"OnCancelClicked", "OnCancelClicked", "OnCancelClicked",
                                                "OnVendorLinkClicked"}));
    // Hidden, the control gives the focus back to the page; Return presses Next again.
    ShiftKey(h, VK_TAB);
    ShiftKey(h, VK_TAB);  // Next, Exit
    window.SetControlVisible(Control::CancelButton, false);
    EXPECT_EQ(GetFocus(), licence);
    Key(licence, VK_RETURN);
    EXPECT_EQ(Take(), std::vector<std::string>{"OnNextClicked"});
}

TEST_F(Win32Window, TheResultTextScrollsWhenItDoesNotFit) {
    HWND result = window.HandleOf(Control::ResultText);
    ASSERT_NE(result, nullptr);
    // The style is read anew after each change of text below, because the window adds and removes
    // the scroll bar as the text needs it.
    LONG style = GetWindowLongA(result, GWL_STYLE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongA(result, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(window.GetText(Control::ResultText), "Font Information");
    EXPECT_FALSE(GetWindowLongA(result, GWL_STYLE) & WS_VSCROLL);

    const std::string failure =
        "There was an error installing the fonts. Restart your computer and try again. If the problem persists, "
        "contact Corvanta Technical Support. Error: 32 Copying \"C:\\Temp\\a.ttf\" to \"C:\\Fonts\\a.ttf\": "
        "The process cannot access the file because it is being used by another process.";
    window.SetText(Control::ResultText, failure);
    EXPECT_EQ(window.GetText(Control::ResultText), failure);
    EXPECT_TRUE(GetWindowLongA(result, GWL_STYLE) & WS_VSCROLL);
    // A text that fits again must take the scroll bar away, not just leave it unused.
    window.SetText(Control::ResultText, "Your font was sucessfully installed and is ready to use!");
    EXPECT_FALSE(GetWindowLongA(result, GWL_STYLE) & WS_VSCROLL);

    // Red on the panel's grey, as the other texts.
    WindowDC resultDC(result);
    // A read-only text box asks its parent for colours with WM_CTLCOLORSTATIC before it draws. The
    // test plays that part: the page sets the colours in the context it is handed and returns a
    // background brush, hence not 0.
    HDC dc = resultDC.get();
    EXPECT_NE(SendMessageA(window.HandleOf(Control::InstallPage), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(result)),
              0);
    EXPECT_EQ(GetTextColor(dc), RGB(0xFF, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(0x40, 0x40, 0x40));
}

TEST(Win32Notice, BorderlessCentredWithoutTaskbarEntry) {
    if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
    NoticeWindow notice(GetModuleHandleA(nullptr));
    notice.Show(ui::WizardLayout());
    HWND h = notice.hwnd();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(IsWindowVisible(h));
    LONG style = GetWindowLongA(h, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME));
    // The tool window style is what keeps the notice out of the taskbar.
    EXPECT_TRUE(GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    RECT client, frame;
    GetClientRect(h, &client);
    GetWindowRect(h, &frame);
    EXPECT_EQ(client.right, 218);
    EXPECT_EQ(client.bottom, 35);
    // Without a border the frame is as large as the client area, so the place is exact: on a
    // screen 1024 wide the left edge is (1024 - 218) / 2 = 403.
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - 218) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - 35) / 2);
    char caption[32] = {};
    GetWindowTextA(h, caption, sizeof caption);
    EXPECT_STREQ(caption, "Extracting");
    // Closing destroys the window and clears the stored handle as well, so hwnd() does not hand
    // out a handle that has lost its window.
    notice.Close();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(notice.hwnd(), nullptr);
}

}  // namespace
}  // namespace typloom::win32
