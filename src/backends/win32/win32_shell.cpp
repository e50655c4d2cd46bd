#include "backends/win32/win32_shell.h"

#include "interfaces/text.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"

#include <knownfolders.h>
#include <shellapi.h>

namespace typloom::win32 {

namespace {

std::optional<std::string> KnownFolder(REFKNOWNFOLDERID folder) {
    wchar_t* made = nullptr;
    const HRESULT result = SHGetKnownFolderPath(folder, 0, nullptr, &made);
    ShellText path(made);  // given back whether or not the call succeeded
    if (result != S_OK || !path || !path.get()[0]) return std::nullopt;
    return text::AddBackslash(Narrow(path.get()));
}

}  // namespace

std::optional<std::string> Win32Shell::FontsFolder() { return KnownFolder(FOLDERID_Fonts); }

std::optional<std::string> Win32Shell::LocalAppDataFolder() { return KnownFolder(FOLDERID_LocalAppData); }

std::optional<std::string> Win32Shell::ProgramFilesFolder() { return KnownFolder(FOLDERID_ProgramFiles); }

void Win32Shell::Open(const std::string& address) {
    ShellExecuteW(nullptr, L"open", Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace typloom::win32
