#pragma once
#include <string>

#include "interfaces/process.h"

namespace typloom::win32 {

// The running process through kernel32.
class Win32Process : public interfaces::Process {
public:
    std::string ExeFolder() override;
    std::string ExeBaseName() override;
    std::string CommandTail() override;
    unsigned long TempPath(std::string& path) override;
    std::uint32_t ProcessId() override;
    [[noreturn]] void Stop(int exitCode) override;
};

}  // namespace typloom::win32
