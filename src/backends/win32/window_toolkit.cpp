#include "backends/win32/window_toolkit.h"

#include "backends/win32/utf16.h"
#include "backends/win32/window_class.h"

namespace typloom::win32 {

int Win32Toolkit::MessageBox(const std::string& text, unsigned style, const std::string& title) {
    // Owned by the wizard window while it is on screen, so that it takes no input meanwhile.
    HWND owner = main_.hwnd() && IsWindowVisible(main_.hwnd()) ? main_.hwnd() : nullptr;
    return MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), style);
}

void Win32Toolkit::Dispatch(MSG& message) {
    if (main_.TranslateDialogKey(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32Toolkit::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Noted rather than posted again: a quit left in the queue would close the next
            // message box at once.
            quitSeen_ = true;
            return;
        }
        Dispatch(message);
    }
}

std::optional<std::string> Win32Toolkit::RunMessageLoop() {
    MSG message;
    while (!ended_ && !quitSeen_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) quitSeen_ = true;
        if (got <= 0) break;
        Dispatch(message);
    }
    main_.StopEvents();
    // A failure's quit not taken yet (the loop ended otherwise first) goes too, so that the
    // failure's report can be shown.
    if (HandlerHasFailed() && !quitSeen_ && PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        quitSeen_ = true;
    return TakeHandlerFailure();
}

void Win32Toolkit::EndMessageLoop() {
    ended_ = true;
    main_.StopEvents();
    // Wakes the loop in case this runs from a message sent while it waits, not one it dispatched.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void Win32Toolkit::ShowNotice(const interfaces::WindowLayout& layout) { notice_.Show(layout); }

void Win32Toolkit::CloseNotice() { notice_.Close(); }

void Win32Toolkit::InitCommonControls() { ::InitCommonControls(); }

}  // namespace typloom::win32
