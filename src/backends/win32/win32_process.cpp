#include "backends/win32/win32_process.h"

#include "backends/win32/ansi.h"
#include "backends/win32/win32_api.h"
#include "ui/command_line.h"
#include "backends/win32/conventions.h"

namespace typloom::win32 {
namespace {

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

// Split after the conversion: in a double-byte code page a backslash can be a character's
// second byte, never in UTF-8.
std::string Win32Process::ExeFolder() { return std::string(ui::FolderOf(FromAnsi(ModulePath()))); }

std::string Win32Process::ExeBaseName() { return std::string(ui::BaseNameOf(FromAnsi(ModulePath()))); }

std::string Win32Process::CommandTail() { return std::string(ui::TailAfterProgram(FromAnsi(GetCommandLineA()))); }

unsigned long Win32Process::TempPath(std::string& path) {
    std::string buffer(TempPathBuffer, '\0');
    DWORD n = GetTempPathA(TempPathBuffer, buffer.data());
    path = FromAnsi(buffer.substr(0, buffer.find('\0')));
    return n;
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

void Win32Process::Stop(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace typloom::win32
