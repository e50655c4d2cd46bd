#pragma once
#include "interfaces/font_system.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

// The font layer through gdi32, user32 and shell32.
class Win32Fonts : public interfaces::FontSystem {
public:
    bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) override;
    bool AddFontResource(const std::string& path) override;
    bool RemoveFontResource(const std::string& path) override;
    void BroadcastFontChange() override;
    // shell32's RestartDialog for a full restart, without a prompt of ours; nothing when shell32
    // lacks the export.
    void AskToRestart() override;
};

// shell32's RestartDialog, looked up by its export ordinal: not every version names it. The
// prompt is wide text on the NT family, ANSI on Windows 95: only an empty one reads the same.
using RestartDialogFunction = int(WINAPI*)(HWND owner, const wchar_t* prompt, DWORD flags);
inline constexpr WORD RestartDialogOrdinal = 59;
// Null when the export is missing.
RestartDialogFunction FindRestartDialog();

}  // namespace typloom::win32
