#include "backends/win32/win32_process.h"

#include "backends/win32/ansi.h"
#include "backends/win32/conventions.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {

std::string Win32Process::ExePath() {
    // The call cuts a path that does not fit and says so only by filling the whole buffer.
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return FromAnsi(std::string_view(buffer.data(), n));
        buffer.assign(buffer.size() * 2, '\0');
    }
}

// Split after the conversion: in a double-byte code page a backslash can be a character's
// second byte, never in UTF-8.
std::string Win32Process::ExeFolder() { return FolderOf(ExePath()); }

std::string Win32Process::CommandTail() { return FromAnsi(TailAfterProgram(GetCommandLineA())); }

std::optional<std::string> Win32Process::TempFolder() {
    char buffer[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathA(sizeof buffer, buffer);
    std::optional<std::string> folder = TempFolderFrom(n, sizeof buffer, std::string_view(buffer, sizeof buffer));
    if (!folder) return std::nullopt;
    return FromAnsi(*folder);
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

}  // namespace typloom::win32
