#pragma once
#include <string>

#include "interfaces/process.h"

namespace typloom::win32 {

// The running process through kernel32.
class Win32Process : public interfaces::Process {
public:
    std::string ExePath() override;
    std::string ExeFolder() override;
    std::string CommandTail() override;
    std::optional<std::string> TempFolder() override;
    void SetCurrentFolder(const std::string& folder) override;
    std::uint32_t ProcessId() override;
    std::unique_ptr<interfaces::HeldLock> TakeLock(const std::string& name, std::uint32_t waitMs) override;
    void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                       const std::function<void(std::size_t)>& waiting) override;
};

}  // namespace typloom::win32
