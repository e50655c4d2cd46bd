#pragma once
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "backends/win32/window_api.h"
#include "interfaces/window_layout.h"

namespace typloom::win32 {

// The frame and taskbar styles of a window's record, and where it stands: centred on the
// screen, or where the system puts it.
struct WindowPlace {
    DWORD style, exStyle;
    int x, y, width, height;
};
// Its client area scaled to a screen of `dpi` dots per inch.
WindowPlace PlaceOf(const interfaces::WindowRecord& record, int dpi = 96);

// The system's dots per inch, which the primary screen had when the user signed in.
int SystemDpi();
// The dots per inch of the screen the window is on, where the system tells it (Windows 10 from
// 1607 on); the system's elsewhere.
int DpiOf(HWND hwnd);

// A failure that reached a window procedure: the program cannot go on in a known state. The
// first one's description is kept for the message loop to return, no window event reaches the
// program's logic from here on, and the message loop is told to end (WM_QUIT). Null stands for
// running out of memory.
void HandlerFailed(const char* description) noexcept;
// Whether a failure reached a window procedure and is not taken yet.
bool HandlerHasFailed();
// The first failure's description, once; none when there was none.
std::optional<std::string> TakeHandlerFailure();

// What a window does with the messages its object leaves: a plain window, or one that the
// system's dialog manager runs (its class reserves DLGWINDOWEXTRA bytes). The wide forms, as
// the windows are Unicode windows: their texts and WM_CHAR are UTF-16.
inline LRESULT CALLBACK PlainWindowDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
inline LRESULT CALLBACK DialogWindowDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcW(hwnd, message, wParam, lParam);
}

// The window procedure of one window class: maps the window to the object passed at creation
// and keeps every failure out of the system's message loop.
template <class T, LRESULT (T::*Handle)(HWND, UINT, WPARAM, LPARAM), WNDPROC Default = &PlainWindowDefault>
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return Default(hwnd, message, wParam, lParam);
    try {
        return (self->*Handle)(hwnd, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        HandlerFailed(nullptr);
    } catch (const std::exception& e) {
        HandlerFailed(e.what());
    } catch (...) {
        HandlerFailed("Unexpected failure.");
    }
    // The message is left to the system, as if the window had no handler for it.
    return Default(hwnd, message, wParam, lParam);
}

// Registers a window class once per process, as a class of Unicode windows; the class has no
// icon and no background brush. `extraBytes` per window: DLGWINDOWEXTRA for a window that
// DefDlgProcW runs.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc, UINT style = 0, int extraBytes = 0);

}  // namespace typloom::win32
