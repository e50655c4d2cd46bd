#pragma once
#include "interfaces/font_system.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

// The font layer through gdi32, user32 and shell32.
class Win32Fonts : public interfaces::FontSystem {
public:
    int CreateScalableFontResource(std::uint32_t hidden, const std::string& resourceFile,
                                   const std::string& fontFile) override;
    int AddFontResource(const std::string& path) override;
    void BroadcastFontChange() override;
    // The prompt goes to the system as wide text: the export reads a wide string on the NT
    // family. Gives 0 when shell32 lacks the export.
    int RestartDialog(std::uintptr_t owner, const std::string& prompt, std::uint32_t flags) override;
};

// shell32's RestartDialog, looked up by its export ordinal: not every version names it.
using RestartDialogFunction = int(WINAPI*)(HWND owner, const wchar_t* prompt, DWORD flags);
inline constexpr WORD RestartDialogOrdinal = 59;
// Null when the export is missing.
RestartDialogFunction FindRestartDialog();

}  // namespace typloom::win32
