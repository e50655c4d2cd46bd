#include "backends/win32/win32_fonts.h"

#include "backends/win32/utf16.h"

namespace typloom::win32 {
namespace {

// The resource file is only read back for the face name: no other program is to list it.
constexpr DWORD HiddenResource = 1;

// What each window is given to take the font change.
constexpr UINT BroadcastTimeoutMs = 5000;

}  // namespace

RestartDialogFunction FindRestartDialog() {
    // The program imports shell32, so the system has mapped it from its own folder.
    HMODULE shell32 = GetModuleHandleW(L"shell32.dll");
    if (!shell32) return nullptr;
    // GetProcAddress has only the one form: export names are bytes, an ordinal a number.
    return reinterpret_cast<RestartDialogFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell32, MAKEINTRESOURCEA(RestartDialogOrdinal))));
}

namespace {

// Wine's font layer reads the font for a resource file with one font library for the whole
// process, which two threads at once corrupt: resource files are made one at a time.
class OneAtATime {
public:
    OneAtATime() { InitializeCriticalSection(&section_); }
    void Enter() { EnterCriticalSection(&section_); }
    void Leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
} resourceFiles;

}  // namespace

bool Win32Fonts::MakeFontResource(const std::string& resourceFile, const std::string& fontFile) {
    const std::wstring resource = Wide(resourceFile), font = Wide(fontFile);
    resourceFiles.Enter();
    const bool made = CreateScalableFontResourceW(HiddenResource, resource.c_str(), font.c_str(), nullptr) != 0;
    resourceFiles.Leave();
    return made;
}

bool Win32Fonts::AddFontResource(const std::string& path) { return AddFontResourceW(Wide(path).c_str()) != 0; }

bool Win32Fonts::RemoveFontResource(const std::string& path) { return RemoveFontResourceW(Wide(path).c_str()) != 0; }

void Win32Fonts::BroadcastFontChange() {
    // A window whose program does not take its messages must not hold up the run: each window
    // gets at most the time-out, and one the system already takes for hung none at all.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, BroadcastTimeoutMs, &result);
}

void Win32Fonts::AskToRestart() {
    if (RestartDialogFunction restart = FindRestartDialog()) restart(nullptr, L"", EWX_REBOOT);
}

}  // namespace typloom::win32
