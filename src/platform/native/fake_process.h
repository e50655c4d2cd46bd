#pragma once
#include <cstdint>
#include <string>

#include "platform/process.h"

namespace typloom::native {

// Thrown by FakeProcess::Stop so that a test can see the immediate stop.
struct Stopped {
    int exitCode;
};

class FakeProcess : public platform::Process {
public:
    std::string exeFolder = "C:\\Program";
    std::string exeBaseName = "setup";
    std::string commandTail;
    std::string tempPath = "C:\\Temp\\";
    bool tempPathFails = false;
    int tempPathCalls = 0;
    std::uint32_t processId = 0x1234;

    std::string ExeFolder() override { return exeFolder; }
    std::string ExeBaseName() override { return exeBaseName; }
    std::string CommandTail() override { return commandTail; }
    unsigned long TempPath(std::string& path) override {
        ++tempPathCalls;
        if (tempPathFails) return 0;
        // As the system does: the buffer's content is undefined when the path does not fit.
        if (tempPath.size() >= TempPathBuffer) return static_cast<unsigned long>(tempPath.size() + 1);
        path = tempPath;
        return static_cast<unsigned long>(tempPath.size());
    }
    std::uint32_t ProcessId() override { return processId; }
    [[noreturn]] void Stop(int exitCode) override { throw Stopped{exitCode}; }
};

}  // namespace typloom::native
