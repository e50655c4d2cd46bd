#pragma once
#include <string>
#include <string_view>

#include "platform/process.h"

namespace typloom::win32 {

// The running process through kernel32.
class Win32Process : public platform::Process {
public:
    std::string ExeFolder() override;
    std::string ExeBaseName() override;
    std::string CommandTail() override;
    unsigned long TempPath(std::string& path) override;
    std::uint32_t ProcessId() override;
    [[noreturn]] void Stop(int exitCode) override;
};

// What follows the program's own token on a command line and the blanks after it, unchanged.
// A token that opens with a double quote ends at the next one, as the system reads it; any
// other token ends at the first blank.
std::string_view TailAfterProgram(std::string_view commandLine);

// The folder of a module path as the system reports folders: no trailing backslash, except at
// a drive root ("C:\"). A path without a backslash has no folder.
std::string_view FolderOf(std::string_view modulePath);

// The file name of a module path without its extension.
std::string_view BaseNameOf(std::string_view modulePath);

}  // namespace typloom::win32
