#include "backends/win32/win32_shell.h"

#include "interfaces/text.h"
#include "backends/win32/ansi.h"
#include "backends/win32/win32_handles.h"

#include <shellapi.h>

namespace typloom::win32 {

std::optional<std::string> Win32Shell::FontsFolder() {
    LPITEMIDLIST made = nullptr;
    const HRESULT result = SHGetSpecialFolderLocation(nullptr, CSIDL_FONTS, &made);
    ItemIdList list(made);
    if (result != S_OK || !list) return std::nullopt;
    char path[MAX_PATH + 1] = {};
    if (!SHGetPathFromIDListA(list.get(), path) || !path[0]) return std::nullopt;
    // Converted before the backslash is added: in a double-byte code page the last byte can be
    // a character's second byte that looks like one.
    return text::AddBackslash(FromAnsi(path));
}

void Win32Shell::Open(const std::string& address) {
    ShellExecuteA(nullptr, "open", ToAnsi(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace typloom::win32
