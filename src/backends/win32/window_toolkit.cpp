#include "backends/win32/window_toolkit.h"

#include "backends/win32/ansi.h"

namespace typloom::win32 {

int Win32Toolkit::MessageBox(const std::string& text, unsigned style, const std::string& title) {
    // Owned by the wizard window while it is on screen, so that it takes no input meanwhile.
    HWND owner = main_.hwnd() && IsWindowVisible(main_.hwnd()) ? main_.hwnd() : nullptr;
    return MessageBoxA(owner, ToAnsi(text).c_str(), ToAnsi(title).c_str(), style);
}

void Win32Toolkit::Dispatch(MSG& message) {
    if (main_.TranslateDialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

void Win32Toolkit::ProcessMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for the message loop, which ends on it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}

void Win32Toolkit::ShowNotice() { notice_.Show(); }

void Win32Toolkit::CloseNotice() { notice_.Close(); }

void Win32Toolkit::InitCommonControls() { ::InitCommonControls(); }

int Win32Toolkit::Run() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
    return 0;
}

}  // namespace typloom::win32
