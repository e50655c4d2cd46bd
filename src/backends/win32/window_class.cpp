#include "backends/win32/window_class.h"

#include "backends/win32/ansi.h"
#include "interfaces/texts.h"

namespace typloom::win32 {

namespace {
void (*beforeFailureExit)(void*) = nullptr;
void* beforeFailureExitContext = nullptr;
}  // namespace

void SetBeforeFailureExit(void (*cleanup)(void*), void* context) {
    beforeFailureExit = cleanup;
    beforeFailureExitContext = context;
}

void HandlerFailed(const char* description) {
    if (auto cleanup = beforeFailureExit) {
        beforeFailureExit = nullptr;  // once, also if it fails in turn
        try {
            cleanup(beforeFailureExitContext);
        } catch (...) {
            // The failure being reported is the one that counts.
        }
    }
    MessageBoxA(nullptr, ToAnsi(description).c_str(), texts::InstallerFailedTitle, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    ExitProcess(1);
}

WindowPlace PlaceOf(const interfaces::WindowRecord& record) {
    // A fixed dialog frame: caption and close box, no minimise or maximise box, not resizable.
    WindowPlace place{};
    place.style = record.frame == interfaces::Frame::FixedDialog ? WS_CAPTION | WS_SYSMENU : WS_POPUP;
    place.exStyle = (record.frame == interfaces::Frame::FixedDialog ? WS_EX_DLGMODALFRAME : 0) |
                    (record.taskbarEntry ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW);
    RECT frame{0, 0, interfaces::ToPixels(record.clientWidth), interfaces::ToPixels(record.clientHeight)};
    AdjustWindowRectEx(&frame, place.style, FALSE, place.exStyle);
    place.width = frame.right - frame.left;
    place.height = frame.bottom - frame.top;
    place.x = record.centred ? (GetSystemMetrics(SM_CXSCREEN) - place.width) / 2 : CW_USEDEFAULT;
    place.y = record.centred ? (GetSystemMetrics(SM_CYSCREEN) - place.height) / 2 : CW_USEDEFAULT;
    return place;
}

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC proc, UINT style, int extraBytes) {
    WNDCLASSA existing;
    if (GetClassInfoA(instance, name, &existing)) return;
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extraBytes;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

}  // namespace typloom::win32
