#pragma once
#include "backends/win32/window_scene.h"

namespace typloom::win32 {

// The notice window: a borderless window without a taskbar entry, centred, showing its one label.
class NoticeWindow {
public:
    explicit NoticeWindow(HINSTANCE instance) : instance_(instance) {}
    ~NoticeWindow() { Close(); }
    NoticeWindow(const NoticeWindow&) = delete;
    NoticeWindow& operator=(const NoticeWindow&) = delete;

    // Shows it as `layout` defines it and paints it at once, without waiting for the message
    // loop; the layout stays with it until it is closed.
    void Show(const interfaces::WindowLayout& layout);
    void Close();
    HWND hwnd() const { return hwnd_; }

    LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    Scene scene_;
    Fonts fonts_;
};

}  // namespace typloom::win32
