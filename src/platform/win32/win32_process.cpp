#include "platform/win32/win32_process.h"

#include "platform/win32/ansi.h"
#include "platform/win32/win32_api.h"

namespace typloom::win32 {
namespace {

// As the C runtime splits the line for WinMain: every control character counts as a blank.
bool IsBlank(char c) { return c > 0 && c <= ' '; }

// The running executable's full path, in the ANSI code page.
std::string ModulePath() {
    std::string buffer(MAX_PATH, '\0');
    for (;;) {
        DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return buffer.substr(0, n);
        buffer.assign(buffer.size() * 2, '\0');
    }
}

}  // namespace

std::string_view TailAfterProgram(std::string_view commandLine) {
    std::size_t i = 0;
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    if (i < commandLine.size() && commandLine[i] == '"') {
        std::size_t close = commandLine.find('"', i + 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
    }
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    return commandLine.substr(i);
}

std::string_view FolderOf(std::string_view modulePath) {
    std::size_t slash = modulePath.rfind('\\');
    if (slash == std::string_view::npos) return {};
    if (slash == 2 && modulePath[1] == ':') return modulePath.substr(0, 3);
    return modulePath.substr(0, slash);
}

std::string_view BaseNameOf(std::string_view modulePath) {
    std::size_t slash = modulePath.rfind('\\');
    std::string_view name = slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// Split after the conversion: in a double-byte code page a backslash can be a character's
// second byte, never in UTF-8.
std::string Win32Process::ExeFolder() { return std::string(FolderOf(FromAnsi(ModulePath()))); }

std::string Win32Process::ExeBaseName() { return std::string(BaseNameOf(FromAnsi(ModulePath()))); }

std::string Win32Process::CommandTail() { return std::string(TailAfterProgram(FromAnsi(GetCommandLineA()))); }

unsigned long Win32Process::TempPath(std::string& path) {
    std::string buffer(TempPathBuffer, '\0');
    DWORD n = GetTempPathA(TempPathBuffer, buffer.data());
    path = FromAnsi(buffer.substr(0, buffer.find('\0')));
    return n;
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

void Win32Process::Stop(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace typloom::win32
