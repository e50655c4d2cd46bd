#include "backends/win32/window_notice.h"

#include "interfaces/failure.h"
#include "backends/win32/utf16.h"
#include "backends/win32/window_class.h"

namespace typloom::win32 {
namespace {

constexpr wchar_t NoticeClass[] = L"TyploomNotice";

}  // namespace

void NoticeWindow::Show(const interfaces::WindowLayout& layout) {
    if (hwnd_) return;
    int dpi = SystemDpi();
    scene_.Start(layout, dpi);
    fonts_ = Fonts(dpi);
    RegisterWindowClass(instance_, NoticeClass, &WindowProc<NoticeWindow, &NoticeWindow::OnMessage>);
    const interfaces::WindowRecord& record = layout.Window(interfaces::Control::NoticeWindow);
    WindowPlace place = PlaceOf(record, dpi);
    hwnd_ = CreateWindowExW(place.exStyle, NoticeClass, Wide(record.caption).c_str(), place.style, place.x,
                            place.y, place.width, place.height, nullptr, nullptr, instance_, this);
    if (!hwnd_) return;  // the notice is a courtesy; loading goes on without it
    // The screen it opens on can have another scale than the system's.
    if (const int monitorDpi = DpiOf(hwnd_); monitorDpi != dpi) {
        dpi = monitorDpi;
        scene_.Start(layout, dpi);
        fonts_ = Fonts(dpi);
        place = PlaceOf(record, dpi);
        SetWindowPos(hwnd_, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Not activated: the wizard window takes the activation when it is first shown.
    ShowWindow(hwnd_, SW_SHOWNA);
    UpdateWindow(hwnd_);
}

void NoticeWindow::Close() {
    if (!hwnd_) return;
    HWND h = hwnd_;
    hwnd_ = nullptr;
    DestroyWindow(h);
}

LRESULT NoticeWindow::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT client;
            GetClientRect(hwnd, &client);
            PaintSurface(dc, client, interfaces::Control::NoticeWindow, scene_.layout->Window(interfaces::Control::NoticeWindow).background,
                         scene_, fonts_);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_DPICHANGED: {  // moved to a screen of another scale
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            scene_.Rescale(HIWORD(wParam));
            fonts_ = Fonts(HIWORD(wParam));
            SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        }
        case WM_CLOSE:  // it has no input of its own; only the program closes it
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace typloom::win32
