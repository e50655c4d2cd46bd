#include "backends/win32/win32_process.h"

#include "backends/win32/conventions.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

std::string Win32Process::ExePath() {
    // The call cuts a path that does not fit and says so only by filling the whole buffer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return Narrow(std::wstring_view(buffer.data(), n));
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

std::string Win32Process::ExeFolder() { return FolderOf(ExePath()); }

std::string Win32Process::CommandTail() {
    const std::string commandLine = Narrow(GetCommandLineW());
    return std::string(TailAfterProgram(commandLine));
}

std::optional<std::string> Win32Process::TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    constexpr DWORD capacity = sizeof buffer / sizeof buffer[0];
    const DWORD n = GetTempPathW(capacity, buffer);
    std::optional<std::wstring> folder = TempFolderFrom(n, capacity, std::wstring_view(buffer, capacity));
    if (!folder) return std::nullopt;
    return Narrow(*folder);
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

}  // namespace typloom::win32
