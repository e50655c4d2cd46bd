#pragma once
#include "interfaces/shell.h"

namespace typloom::win32 {

// The shell's folders and ShellExecute, through shell32's wide calls.
class Win32Shell : public interfaces::Shell {
public:
    std::optional<std::string> FontsFolder() override;
    std::optional<std::string> LocalAppDataFolder() override;
    std::optional<std::string> ProgramFilesFolder() override;
    void Open(const std::string& address) override;
};

}  // namespace typloom::win32
