#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "interfaces/process.h"

namespace typloom::doubles {

class FakeProcess : public interfaces::Process {
public:
    std::string exeFolder = "C:\\Program\\";
    std::string exeName = "setup.exe";
    std::string commandTail;
    std::optional<std::string> tempFolder = "C:\\Temp\\";
    int tempFolderCalls = 0;
    std::uint32_t processId = 0x1234;

    std::string ExePath() override { return exeFolder + exeName; }
    std::string ExeFolder() override { return exeFolder; }
    std::string CommandTail() override { return commandTail; }
    std::optional<std::string> TempFolder() override {
        ++tempFolderCalls;
        return tempFolder;
    }
    std::uint32_t ProcessId() override { return processId; }
};

}  // namespace typloom::doubles
