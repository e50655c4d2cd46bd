#include "backends/win32/win32_fonts.h"

#include "backends/win32/ansi.h"

namespace typloom::win32 {

RestartDialogFunction FindRestartDialog() {
    // The program imports shell32, so the system has mapped it from its own folder.
    HMODULE shell32 = GetModuleHandleA("shell32.dll");
    if (!shell32) return nullptr;
    return reinterpret_cast<RestartDialogFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell32, MAKEINTRESOURCEA(RestartDialogOrdinal))));
}

int Win32Fonts::CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                           const std::string& fontFile) {
    return CreateScalableFontResourceA(hidden, ToAnsi(resourceFile).c_str(), ToAnsi(fontFile).c_str(), nullptr);
}

int Win32Fonts::AddFontResource(const std::string& path) { return AddFontResourceA(ToAnsi(path).c_str()); }

void Win32Fonts::BroadcastFontChange() { SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0); }

int Win32Fonts::RestartDialog(std::uintptr_t owner, const std::string& prompt, std::uint32_t flags) {
    RestartDialogFunction restart = FindRestartDialog();
    if (!restart) return 0;
    std::wstring text = ToWide(prompt);
    return restart(reinterpret_cast<HWND>(owner), text.c_str(), flags);
}

}  // namespace typloom::win32
