#pragma once
#include "interfaces/toolkit.h"
#include "backends/win32/window_main.h"
#include "backends/win32/window_notice.h"

namespace typloom::win32 {

// Message boxes, the message pump and the notice window on the real system.
class Win32Toolkit : public interfaces::Toolkit {
public:
    Win32Toolkit(HINSTANCE instance, Win32MainWindow& mainWindow) : main_(mainWindow), notice_(instance) {}

    int MessageBox(const std::string& text, unsigned style, const std::string& title) override;
    void ProcessMessages() override;
    std::optional<std::string> RunMessageLoop() override;
    void EndMessageLoop() override;
    void ShowNotice(const interfaces::WindowLayout& layout) override;
    void CloseNotice() override;
    void InitCommonControls() override;

private:
    void Dispatch(MSG& message);

    Win32MainWindow& main_;
    NoticeWindow notice_;
    bool ended_ = false;    // EndMessageLoop was called
    bool quitSeen_ = false;  // a WM_QUIT was taken from the queue: the main window is gone, or a handler failed
};

}  // namespace typloom::win32
