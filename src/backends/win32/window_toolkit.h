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
    void ShowNotice() override;
    void CloseNotice() override;
    void InitCommonControls() override;

    // The message loop until the main window has closed.
    int Run();

private:
    void Dispatch(MSG& message);

    Win32MainWindow& main_;
    NoticeWindow notice_;
};

}  // namespace typloom::win32
