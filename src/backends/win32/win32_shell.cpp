#include "backends/win32/win32_shell.h"

#include "backends/win32/ansi.h"
#include "backends/win32/win32_handles.h"

#include <shellapi.h>
#include <shlobj.h>

namespace typloom::win32 {
long Win32Shell::SpecialFolderPath(std::uintptr_t owner, int folder, std::string& path) {
    LPITEMIDLIST made = nullptr;
    HRESULT result = SHGetSpecialFolderLocation(reinterpret_cast<HWND>(owner), folder, &made);
    ItemIdList list(made);
    if (result != S_OK) return result;
    // NULs, so that a call that writes nothing gives empty text.
    std::string buffer(512, '\0');
    SHGetPathFromIDListA(list.get(), buffer.data());
    path = FromAnsi(buffer.substr(0, buffer.find('\0')));
    return result;
}

void Win32Shell::Open(const std::string& address) {
    ShellExecuteA(nullptr, nullptr, ToAnsi(address).c_str(), nullptr, "", SW_SHOWNORMAL);
}

}  // namespace typloom::win32
