#include "backends/win32/window_main.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "backends/win32/utf16.h"
#include "backends/win32/window_class.h"

namespace typloom::win32 {
namespace {

using interfaces::Control;
using interfaces::ControlRecord;
using interfaces::Kind;

constexpr wchar_t MainClass[] = L"TyploomMain";
constexpr wchar_t PanelClass[] = L"TyploomPanel";
constexpr int IdBase = 100;  // a system control's id is IdBase plus its Control number
// A press that assistive technology asked for, carried out from the message loop, not inside
// its call: wParam is the Control.
constexpr UINT PressMessage = WM_APP + 1;

int IdOf(Control c) { return IdBase + static_cast<int>(c); }

bool ControlOfId(int id, Control& c) {
    if (id < IdBase || id >= IdBase + static_cast<int>(Control::Count)) return false;
    c = static_cast<Control>(id - IdBase);
    return true;
}

// Themed option buttons draw their caption in the theme's colour; without the theme they take
// the colours the panel hands them. uxtheme is only loaded when visual styles are in use.
void UseClassicLook(HWND control) {
    HMODULE uxtheme = GetModuleHandleW(L"uxtheme.dll");
    if (!uxtheme) return;
    using SetWindowThemeFn = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
    auto setTheme = reinterpret_cast<SetWindowThemeFn>(reinterpret_cast<void*>(GetProcAddress(uxtheme, "SetWindowTheme")));
    if (setTheme) setTheme(control, L"", L"");
}

// A text box leaves Tab, Return and Escape to the dialog manager, as a one-line box does, so
// that they move the focus and press the picture buttons from every control. Nor is its text
// selected whole when the focus enters it: the texts are there to be read.
LRESULT CALLBACK DialogTextBox(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    auto system = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(h, GWLP_USERDATA));
    LRESULT result = CallWindowProcW(system, h, message, wParam, lParam);
    if (message == WM_GETDLGCODE) result &= ~(DLGC_WANTALLKEYS | DLGC_HASSETSEL);
    return result;
}

// A read-only box shows its scroll bar only while its text is longer than the box; the box
// keeps its scroll range up to date either way.
void FitScrollBar(HWND box) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    GetScrollInfo(box, SB_VERT, &info);
    ShowScrollBar(box, SB_VERT, info.nMax - info.nMin + 1 > static_cast<int>(info.nPage));
}

void PlaceAtBottom(HWND hwnd) {
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

Win32MainWindow::Win32MainWindow(HINSTANCE instance) : instance_(instance) { pictureFrom_.fill(Control::Count); }

Win32MainWindow::~Win32MainWindow() {
    ReleaseAccessibles();
    if (!hwnd_ || !IsWindow(hwnd_)) return;
    // No message of the dying window may reach this object any more.
    for (HWND h : windows_)
        if (h && GetParent(h) == hwnd_) SetWindowLongPtrW(h, GWLP_USERDATA, 0);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void Win32MainWindow::Create(interfaces::WindowEvents& events, const interfaces::WindowLayout& layout,
                             const interfaces::WindowInput& input) {
    events_ = &events;
    layout_ = &layout;
    input_ = &input;
    dpi_ = SystemDpi();
    scene_.Start(layout, dpi_);
    fonts_ = Fonts(dpi_);
    // The system's dialog manager moves the focus (Tab, arrows, access keys), keeps it across
    // activation and turns Return and Escape into IDOK and IDCANCEL.
    RegisterWindowClass(instance_, MainClass,
                        &WindowProc<Win32MainWindow, &Win32MainWindow::OnWindowMessage, &DialogWindowDefault>,
                        CS_DBLCLKS, DLGWINDOWEXTRA);
    RegisterWindowClass(instance_, PanelClass, &WindowProc<Win32MainWindow, &Win32MainWindow::OnPanelMessage>,
                        CS_DBLCLKS);

    const interfaces::WindowRecord& record = layout_->Window(Control::WizardWindow);
    const WindowPlace place = PlaceOf(record, dpi_);
    hwnd_ = CreateWindowExW(place.exStyle | WS_EX_CONTROLPARENT, MainClass, Wide(record.caption).c_str(),
                            place.style | WS_CLIPCHILDREN, place.x, place.y, place.width, place.height, nullptr,
                            nullptr, instance_, this);
    if (!hwnd_) throw Failure(static_cast<long>(GetLastError()), texts::WindowNotCreated);
    Handle(Control::WizardWindow) = hwnd_;
    // The screen it opens on can have another scale than the system's.
    if (const int monitorDpi = DpiOf(hwnd_); monitorDpi != dpi_) {
        dpi_ = monitorDpi;
        scene_.Start(layout, dpi_);
        fonts_ = Fonts(dpi_);
    }
    FitClientArea(true);
    CreateControls();
    // Focus rectangles and access-key underlines always show, not only once a key was pressed.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

// Where the frame turns out other than computed, the client area is kept exact: centred on the
// screen again, or where the window is.
void Win32MainWindow::FitClientArea(bool centre) {
    const interfaces::PixelRect& wanted = scene_[Control::WizardWindow].rect;
    RECT client, frame;
    GetClientRect(hwnd_, &client);
    GetWindowRect(hwnd_, &frame);
    const int dx = wanted.width - client.right, dy = wanted.height - client.bottom;
    if (!dx && !dy) return;
    const int width = frame.right - frame.left + dx, height = frame.bottom - frame.top + dy;
    if (centre)
        SetWindowPos(hwnd_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Win32MainWindow::MeasureLabels() {
    WindowDC screen;
    for (const ControlRecord& record : layout_->Controls())
        if (record.control && record.kind == Kind::Label && record.autoSize && record.parent != Control::NoticeWindow)
            scene_[*record.control].rect = MeasureLabel(screen.get(), scene_, *record.control, fonts_);
}

// The window moved to a screen of another scale: everything is placed, sized and lettered for
// it, in the frame the system suggests.
void Win32MainWindow::ChangeDpi(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    scene_.Rescale(dpi);
    // The old fonts go once every control has the new ones.
    Fonts previous = std::exchange(fonts_, Fonts(dpi));
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    FitClientArea(false);
    for (const ControlRecord& record : layout_->Controls()) {
        if (!record.control || !interfaces::IsWindowed(record.kind) || !Handle(*record.control)) continue;
        HWND h = Handle(*record.control);
        const interfaces::PixelRect& r = scene_[*record.control].rect;
        SetWindowPos(h, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (record.font) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(*record.font)), FALSE);
        if (record.readOnly) {
            SendMessageW(h, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            FitScrollBar(h);
        }
    }
    MeasureLabels();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Win32MainWindow::CreateControls() {
    for (const ControlRecord& panel : layout_->Controls()) {
        if (panel.parent != Control::WizardWindow || panel.kind != Kind::Panel) continue;
        const interfaces::PixelRect& r = scene_[*panel.control].rect;
        HWND h = CreateWindowExW(WS_EX_CONTROLPARENT, PanelClass, L"",
                                 WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (panel.visible ? WS_VISIBLE : 0),
                                 r.left, r.top, r.width, r.height, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(*panel.control))), instance_, this);
        if (!h) throw Failure(static_cast<long>(GetLastError()), texts::WindowNotCreated);
        PlaceAtBottom(h);  // created front to back
        Handle(*panel.control) = h;

        // The system controls stack, and take the focus, in focus order.
        std::vector<const ControlRecord*> children;
        for (const ControlRecord& child : layout_->Controls())
            if (child.parent == *panel.control && interfaces::IsWindowed(child.kind)) children.push_back(&child);
        std::sort(children.begin(), children.end(),
                  [](const ControlRecord* a, const ControlRecord* b) { return a->tabIndex < b->tabIndex; });
        Kind previous = Kind::Label;
        for (const ControlRecord* child : children) {
            CreateSystemControl(*child, h, child->kind != previous);
            previous = child->kind;
        }
    }

    // Auto-size labels take the size of their text.
    MeasureLabels();
}

void Win32MainWindow::CreateSystemControl(const ControlRecord& record, HWND parent, bool firstOfGroup) {
    const interfaces::PixelRect& r = scene_[*record.control].rect;
    DWORD style = WS_CHILD | (record.visible ? WS_VISIBLE : 0) | (record.enabled ? 0 : WS_DISABLED);
    DWORD exStyle = 0;
    const wchar_t* windowClass = L"BUTTON";
    if (record.kind == Kind::TextBox) {
        windowClass = L"EDIT";
        style |= WS_TABSTOP | WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | (record.readOnly ? ES_READONLY : 0);
        exStyle = record.readOnly ? 0 : WS_EX_CLIENTEDGE;
    } else {
        style |= BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0);
    }
    HWND h = CreateWindowExW(exStyle, windowClass, Wide(record.text).c_str(), style, r.left, r.top, r.width, r.height,
                             parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(*record.control))), instance_,
                             nullptr);
    if (!h) throw Failure(static_cast<long>(GetLastError()), texts::WindowNotCreated);
    PlaceAtBottom(h);
    Handle(*record.control) = h;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(*record.font)), FALSE);
    if (record.kind == Kind::TextBox) {
        SendMessageW(h, EM_LIMITTEXT, 0, 0);  // typing is not limited to 32 K
        SetWindowLongPtrW(h, GWLP_USERDATA, GetWindowLongPtrW(h, GWLP_WNDPROC));
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogTextBox));
        if (record.readOnly) {
            // Its text starts where a label's would.
            SendMessageW(h, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
            FitScrollBar(h);
        }
    } else {
        UseClassicLook(h);
        SendMessageW(h, BM_SETCHECK, record.selected ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

bool Win32MainWindow::TranslateDialogKey(MSG& message) {
    if (!hwnd_) return false;
    // The dialog manager knows only the system controls: Tab also reaches the drawn ones here,
    // and a drawn one with the focus takes Space and Return as a button does.
    if (message.message == WM_KEYDOWN && (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd)) && input_ &&
        GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
        if (message.wParam == VK_TAB) {
            MoveFocus(GetKeyState(VK_SHIFT) < 0);
            return true;
        }
        if (message.wParam == VK_SPACE || message.wParam == VK_RETURN)
            if (std::optional<Control> drawn = DrawnFocus()) {
                PressByKey(*drawn);
                return true;
            }
    }
    return IsDialogMessageW(hwnd_, &message);
}

void Win32MainWindow::SetVisible(bool visible) {
    // Decoded when first shown: a run that never shows the window (/I, /E, /?) needs none.
    if (visible && !picturesLoaded_ && layout_) {
        pictures_.Load(instance_, *layout_);
        scene_.LoadPictures(pictures_);
        picturesLoaded_ = true;
    }
    if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

void Win32MainWindow::SetCaption(const std::string& caption) {
    if (hwnd_) SetWindowTextW(hwnd_, Wide(caption).c_str());
}

void Win32MainWindow::Repaint() {
    if (hwnd_) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32MainWindow::SetText(Control c, const std::string& text) {
    const ControlRecord& record = layout_->Record(c);
    if (record.kind == Kind::Label || (record.kind == Kind::Image && record.font)) {
        Invalidate(c);
        scene_.text[IndexOf(c)] = text;
        if (record.autoSize) {
            WindowDC screen;
            scene_[c].rect = MeasureLabel(screen.get(), scene_, c, fonts_);
        }
        Invalidate(c);
    } else if (record.kind == Kind::TextBox || record.kind == Kind::OptionButton) {
        if (!Handle(c)) return;
        SetWindowTextW(Handle(c), Wide(text).c_str());
        if (record.readOnly) FitScrollBar(Handle(c));
    }
}

std::string Win32MainWindow::GetText(Control c) {
    const ControlRecord& record = layout_->Record(c);
    if (record.kind == Kind::Label || record.kind == Kind::Image) return scene_.text[IndexOf(c)];
    HWND h = Handle(c);
    if (!h || !(record.kind == Kind::TextBox || record.kind == Kind::OptionButton)) return {};
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(h, wide.data(), static_cast<int>(wide.size()))));
    return Narrow(wide);
}

void Win32MainWindow::SetTextColor(Control c, std::uint32_t rgb) {
    scene_.color[IndexOf(c)] = rgb;
    if (interfaces::IsWindowed(layout_->Record(c).kind)) {
        if (Handle(c)) InvalidateRect(Handle(c), nullptr, TRUE);
    } else {
        Invalidate(c);
    }
}

void Win32MainWindow::SetControlVisible(Control c, bool visible) {
    const ControlRecord& record = layout_->Record(c);
    if (interfaces::IsWindowed(record.kind)) {
        if (!Handle(c)) return;
        scene_[c].visible = visible;  // for the reading order
        ShowWindow(Handle(c), visible ? SW_SHOW : SW_HIDE);
        FocusShownPage();
    } else if (record.kind != Kind::ListBox && scene_[c].visible != visible) {
        scene_[c].visible = visible;
        Invalidate(c);
        ReleaseFocus(c);
    }
}

void Win32MainWindow::SetEnabled(Control c, bool enabled) {
    // A disabled image keeps its picture and only stops raising events.
    scene_[c].enabled = enabled;  // for the tab order
    if (interfaces::IsWindowed(layout_->Record(c).kind)) {
        if (Handle(c)) EnableWindow(Handle(c), enabled);
    } else {
        Invalidate(c);  // the focus rectangle goes with what Return presses
        ReleaseFocus(c);
    }
}

void Win32MainWindow::CopyPicture(Control target, Control source) {
    Invalidate(target);
    scene_.Show(target, scene_.PictureOf(source));
    const Control from = pictureFrom_[IndexOf(target)];
    pictureFrom_[IndexOf(target)] = source;
    Invalidate(target);
    if (from != source) NotifyAccessible(EVENT_OBJECT_NAMECHANGE, target);
}

bool Win32MainWindow::IsSelected(Control c) {
    if (!Handle(c)) return layout_->Record(c).selected;
    return SendMessageW(Handle(c), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32MainWindow::Invalidate(Control drawn) {
    HWND surface = Handle(layout_->Record(drawn).parent);
    if (!surface) return;
    const interfaces::PixelRect& r = scene_[drawn].rect;
    RECT box{r.left, r.top, r.right(), r.bottom()};
    InvalidateRect(surface, &box, FALSE);
}

void Win32MainWindow::Paint(HWND hwnd, Control surface, HDC given) {
    RECT client;
    GetClientRect(hwnd, &client);
    std::uint32_t background = surface == Control::WizardWindow ? layout_->Window(Control::WizardWindow).background
                                                           : layout_->Record(surface).background.value_or(0);
    std::optional<interfaces::PixelRect> focus;
    if (Control drawn; FocusedOn(surface, drawn)) focus = scene_[drawn].rect;
    if (given) {
        PaintSurface(given, client, surface, background, scene_, fonts_, focus);
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    PaintSurface(dc, client, surface, background, scene_, fonts_, focus);
    EndPaint(hwnd, &ps);
}

interfaces::WindowEvents* Win32MainWindow::Events() const {
    return eventsStopped_ || HandlerHasFailed() ? nullptr : events_;
}

void Win32MainWindow::Pointer(Control surface, HWND hwnd, UINT message, LPARAM lParam) {
    interfaces::WindowEvents* events = Events();
    if (!events) return;
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    using interfaces::Pointer;
    switch (message) {
        case WM_MOUSEMOVE:
            input_->Raise(*events, input_->HandlerAt(scene_.live, surface, x, y, Pointer::Move), Pointer::Move);
            break;
        case WM_LBUTTONDOWN:
            if (clicks_.Press(surface, input_->HandlerAt(scene_.live, surface, x, y, Pointer::Click))) SetCapture(hwnd);
            break;
        case WM_LBUTTONDBLCLK:
            clicks_.SecondPress();
            break;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd) ReleaseCapture();
            input_->Raise(*events, clicks_.Release(surface, input_->HandlerAt(scene_.live, surface, x, y, Pointer::Click)),
                      Pointer::Click);
            break;
        default:
            break;
    }
}

LRESULT Win32MainWindow::ControlColors(WPARAM dc, LPARAM control) {
    Control c;
    if (!ControlOfId(GetDlgCtrlID(reinterpret_cast<HWND>(control)), c)) return 0;
    const ControlRecord& record = layout_->Record(c);
    if (!record.background) return 0;
    HDC hdc = reinterpret_cast<HDC>(dc);
    ::SetTextColor(hdc, ToColorRef(scene_.color[IndexOf(c)]));
    SetBkColor(hdc, ToColorRef(*record.background));
    return reinterpret_cast<LRESULT>(brushes_.Get(*record.background));
}

HWND Win32MainWindow::FirstTabStop() const {
    HWND first = hwnd_ ? GetNextDlgTabItem(hwnd_, nullptr, FALSE) : nullptr;
    return first && first != hwnd_ && IsWindowVisible(first) ? first : nullptr;
}

// The dialog manager does not follow a page change: when the focus was on the page just hidden,
// or is on the window itself, it goes to the first control of the page now shown, or stays on
// the window when that page has none.
void Win32MainWindow::FocusShownPage() {
    if (!hwnd_ || GetActiveWindow() != hwnd_) return;
    HWND focus = GetFocus();
    if (focus && focus != hwnd_ && IsChild(hwnd_, focus) && IsWindowVisible(focus)) return;
    if (focus == hwnd_ && tabbedTo_) return;  // a drawn control keeps it across pages
    HWND first = FirstTabStop();
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first ? first : hwnd_), TRUE);
}

std::optional<Control> Win32MainWindow::DrawnFocus() const {
    if (!hwnd_ || !input_ || GetFocus() != hwnd_) return std::nullopt;
    if (tabbedTo_) return tabbedTo_;
    return input_->ButtonPressedBy(interfaces::DialogKey::Return, scene_.live);
}

std::optional<Control> Win32MainWindow::FocusedControl() const {
    if (std::optional<Control> drawn = DrawnFocus()) return drawn;
    HWND focus = GetFocus();
    Control c;
    if (focus && focus != hwnd_ && IsChild(hwnd_, focus) && ControlOfId(GetDlgCtrlID(focus), c)) return c;
    return std::nullopt;
}

void Win32MainWindow::MoveFocus(bool backward) {
    const std::optional<Control> to = input_->TabStopAfter(scene_.live, FocusedControl(), backward);
    if (!to) return;
    const ControlRecord& record = layout_->Record(*to);
    if (!interfaces::IsWindowed(record.kind)) {
        FocusDrawn(*to);
        return;
    }
    HWND target = Handle(*to);
    // Into a group of option buttons at the selected one, as the dialog manager goes: the focus
    // selects the option button it lands on.
    if (record.kind == Kind::OptionButton)
        for (const ControlRecord& option : layout_->Controls())
            if (option.control && option.kind == Kind::OptionButton && option.parent == record.parent &&
                Handle(*option.control) && IsSelected(*option.control))
                target = Handle(*option.control);
    if (target) SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

void Win32MainWindow::FocusDrawn(Control drawn) {
    InvalidateFocus();
    tabbedTo_ = drawn;
    InvalidateFocus();
    if (GetFocus() == hwnd_) NotifyAccessible(EVENT_OBJECT_FOCUS, drawn);
    else SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hwnd_), TRUE);  // WM_SETFOCUS tells of it
}

void Win32MainWindow::ReleaseFocus(Control drawn) {
    if (tabbedTo_ != drawn || (scene_[drawn].visible && scene_[drawn].enabled)) return;
    tabbedTo_.reset();
    InvalidateFocus();
    if (GetFocus() != hwnd_) return;
    FocusShownPage();
    if (std::optional<Control> shown = DrawnFocus()) NotifyAccessible(EVENT_OBJECT_FOCUS, *shown);
}

void Win32MainWindow::InvalidateFocus() {
    Invalidate(Control::NextButton);
    Invalidate(Control::CloseButton);
    if (tabbedTo_) Invalidate(*tabbedTo_);
}

void Win32MainWindow::PressKey(interfaces::DialogKey key) {
    if (!input_) return;
    if (std::optional<Control> button = input_->ButtonPressedBy(key, scene_.live)) PressByKey(*button);
}

void Win32MainWindow::PressByKey(Control drawn) {
    interfaces::WindowEvents* events = Events();
    if (!events || !scene_[drawn].visible || !scene_[drawn].enabled) return;
    input_->Raise(*events, {interfaces::Raised::Kind::Control, drawn}, interfaces::Pointer::Click);
    // Keys typed while the click ran (the whole installation runs in it) were typed while no
    // button could be pressed: they are dropped, not pressed on the page shown afterwards.
    // The system hands out WM_QUIT whatever the filter: that one goes back for the message loop.
    MSG typed;
    while (PeekMessageW(&typed, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (typed.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(typed.wParam));
            break;
        }
    }
}

void Win32MainWindow::Unload() {
    interfaces::WindowEvents* events = Events();
    if (unloaded_ || !events) return;
    bool cancel = false;
    events->OnClose(cancel);
    if (cancel) return;
    unloaded_ = true;
    if (hwnd_) DestroyWindow(hwnd_);
}

LRESULT Win32MainWindow::OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(hwnd, Control::WizardWindow);
            return 0;
        case WM_PRINTCLIENT:
            Paint(hwnd, Control::WizardWindow, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
            Pointer(Control::WizardWindow, hwnd, message, lParam);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:  // the focus rectangle on the drawn control that shows the focus
            InvalidateFocus();
            // Into a control of the window (a click, an access key) the focus leaves the drawn
            // one for good; into another window it comes back to it.
            if (message == WM_KILLFOCUS && IsChild(hwnd_, reinterpret_cast<HWND>(wParam))) tabbedTo_.reset();
            // A drawn control keeps the focus on the window; so does a page where no control takes
            // it (the dialog manager would hand it to a page panel). A screen reader hears of the
            // control that shows it.
            if (message == WM_SETFOCUS && (tabbedTo_ || !FirstTabStop())) {
                if (std::optional<Control> drawn = DrawnFocus()) NotifyAccessible(EVENT_OBJECT_FOCUS, *drawn);
                return 0;
            }
            return DefDlgProcW(hwnd, message, wParam, lParam);
        case WM_ACTIVATE:  // the dialog manager would give the focus back to a system control
            if (LOWORD(wParam) != WA_INACTIVE && tabbedTo_) {
                SetFocus(hwnd_);
                return 0;
            }
            return DefDlgProcW(hwnd, message, wParam, lParam);
        case WM_COMMAND:  // Return and Escape, from the dialog manager
            if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
                PressKey(LOWORD(wParam) == IDOK ? interfaces::DialogKey::Return : interfaces::DialogKey::Escape);
            return 0;
        case WM_CLOSE:  // the close box, the window menu, Alt+F4
            Unload();
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_GETOBJECT:
            return AccessibleObject(hwnd, Control::WizardWindow, wParam, lParam);
        case PressMessage:
            if (wParam < ControlCount) {
                const Control pressed = static_cast<Control>(wParam);
                if (interfaces::WindowEvents* events = Events(); events && scene_[pressed].visible && scene_[pressed].enabled)
                    input_->Raise(*events, {interfaces::Raised::Kind::Control, pressed}, interfaces::Pointer::Click);
            }
            return 0;
        case WM_DESTROY:
            ReleaseAccessibles();
            hwnd_ = nullptr;
            windows_.fill(nullptr);
            PostQuitMessage(0);
            return 0;
        default:
            return DefDlgProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT Win32MainWindow::OnPanelMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Control panel;
    if (!ControlOfId(GetDlgCtrlID(hwnd), panel)) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            Paint(hwnd, panel);
            return 0;
        case WM_PRINTCLIENT:
            Paint(hwnd, panel, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (LRESULT brush = ControlColors(wParam, lParam)) return brush;
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
            Pointer(panel, hwnd, message, lParam);
            return 0;
        case WM_CLOSE:  // what a multi-line text box sends its parent on Escape: a page never closes
            return 0;
        case WM_GETOBJECT:
            return AccessibleObject(hwnd, panel, wParam, lParam);
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

std::vector<Control> Win32MainWindow::ChildrenOf(Control surface) { return input_->ReadingOrder(scene_.live, surface); }

HWND Win32MainWindow::WindowOf(Control c) { return interfaces::IsWindowed(layout_->Record(c).kind) ? Handle(c) : nullptr; }

interfaces::Accessible Win32MainWindow::Describe(Control drawn) {
    return input_->Describe(drawn, scene_.text[IndexOf(drawn)], pictureFrom_[IndexOf(drawn)]);
}

LONG Win32MainWindow::StateOf(Control drawn) {
    LONG state = scene_[drawn].enabled ? 0 : STATE_SYSTEM_UNAVAILABLE;
    switch (Describe(drawn).role) {
        case interfaces::Role::Button:
            state |= STATE_SYSTEM_FOCUSABLE;
            if (input_->ButtonPressedBy(interfaces::DialogKey::Return, scene_.live) == drawn) state |= STATE_SYSTEM_DEFAULT;
            break;
        case interfaces::Role::Link: state |= STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE; break;
        default: state |= STATE_SYSTEM_READONLY; break;
    }
    if (DrawnFocus() == drawn) state |= STATE_SYSTEM_FOCUSED;
    return state;
}

RECT Win32MainWindow::RectOf(Control drawn) {
    const interfaces::PixelRect& r = scene_[drawn].rect;
    return {r.left, r.top, r.right(), r.bottom()};
}

// The window itself has the focus while a drawn control has it, or where the page shown has no
// control that takes it; the drawn control shows it on the window or page it lies on.
bool Win32MainWindow::FocusedOn(Control surface, Control& drawn) {
    const std::optional<Control> shown = DrawnFocus();
    if (!shown || layout_->Record(*shown).parent != surface) return false;
    drawn = *shown;
    return true;
}

void Win32MainWindow::Press(Control drawn) {
    if (hwnd_) PostMessageW(hwnd_, PressMessage, IndexOf(drawn), 0);
}

LRESULT Win32MainWindow::AccessibleObject(HWND hwnd, Control surface, WPARAM wParam, LPARAM lParam) {
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT) || !input_)
        return surface == Control::WizardWindow ? DefDlgProcW(hwnd, WM_GETOBJECT, wParam, lParam)
                                                : DefWindowProcW(hwnd, WM_GETOBJECT, wParam, lParam);
    SurfaceAccessible*& object = accessibles_[IndexOf(surface)];
    if (!object) object = SurfaceAccessible::Make(hwnd, surface, *this);
    if (!object) return 0;
    return LresultFromObject(IID_IAccessible, wParam, object);
}

void Win32MainWindow::NotifyAccessible(DWORD event, Control drawn) {
    const Control surface = layout_->Record(drawn).parent;
    HWND h = Handle(surface);
    if (!h || !input_) return;
    const std::vector<Control> children = ChildrenOf(surface);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i] == drawn) NotifyWinEvent(event, h, OBJID_CLIENT, static_cast<LONG>(i + 1));
}

void Win32MainWindow::ReleaseAccessibles() {
    // A screen reader may hold an object longer than the window lives: it is told the window is gone.
    for (SurfaceAccessible*& object : accessibles_) {
        if (!object) continue;
        object->Disconnect();
        object->Release();
        object = nullptr;
    }
}

}  // namespace typloom::win32
