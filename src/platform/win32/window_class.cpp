#include "platform/win32/window_class.h"

#include "platform/win32/ansi.h"

namespace typloom::win32 {

void HandlerFailed(const char* description) {
    MessageBoxA(nullptr, ToAnsi(description).c_str(), "Typloom", MB_OK | MB_ICONSTOP | MB_TASKMODAL);
    ExitProcess(1);
}

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC proc, UINT style) {
    WNDCLASSA existing;
    if (GetClassInfoA(instance, name, &existing)) return;
    WNDCLASSA wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

}  // namespace typloom::win32
