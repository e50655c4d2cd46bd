#include "backends/win32/window_class.h"

#include "interfaces/failure.h"
#include "interfaces/window_scale.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {

namespace {

// Kept for the whole process: a window procedure has no other place to leave it.
struct FirstFailure {
    bool failed = false;
    bool outOfMemory = false;
    std::string description;
} first;

}  // namespace

void HandlerFailed(const char* description) noexcept {
    if (!first.failed) {
        first.failed = true;
        try {
            if (description) first.description = description;
        } catch (...) {
            description = nullptr;  // no memory even for the text
        }
        first.outOfMemory = !description;
    }
    PostQuitMessage(1);
}

bool HandlerHasFailed() { return first.failed; }

std::optional<std::string> TakeHandlerFailure() {
    if (!first.failed) return std::nullopt;
    std::optional<std::string> description = first.outOfMemory ? OutOfMemory().description : std::move(first.description);
    first = FirstFailure{};
    return description;
}

WindowPlace PlaceOf(const interfaces::WindowRecord& record, int dpi) {
    // A fixed dialog frame: caption and close box, no minimise or maximise box, not resizable.
    WindowPlace place{};
    place.style = record.frame == interfaces::Frame::FixedDialog ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
    place.exStyle = (record.frame == interfaces::Frame::FixedDialog ? WS_EX_DLGMODALFRAME : 0) |
                    (record.taskbarEntry ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW);
    RECT frame{0, 0, interfaces::Scaled(interfaces::ToPixels(record.clientWidth), dpi),
               interfaces::Scaled(interfaces::ToPixels(record.clientHeight), dpi)};
    AdjustWindowRectEx(&frame, place.style, FALSE, place.exStyle);
    place.width = frame.right - frame.left;
    place.height = frame.bottom - frame.top;
    place.x = record.centred ? (GetSystemMetrics(SM_CXSCREEN) - place.width) / 2 : CW_USEDEFAULT;
    place.y = record.centred ? (GetSystemMetrics(SM_CYSCREEN) - place.height) / 2 : CW_USEDEFAULT;
    return place;
}

int SystemDpi() {
    WindowDC screen;
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : interfaces::BaseDpi;
}

int DpiOf(HWND hwnd) {
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    const auto forWindow = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const int dpi = forWindow && hwnd ? static_cast<int>(forWindow(hwnd)) : 0;
    return dpi > 0 ? dpi : SystemDpi();
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style, int extraBytes) {
    WNDCLASSW existing;
    if (GetClassInfoW(instance, name, &existing)) return;
    WNDCLASSW wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extraBytes;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

}  // namespace typloom::win32
