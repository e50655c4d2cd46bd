#pragma once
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

    std::string ExeFolder() override { return exeFolder; }
    std::string ExeBaseName() override { return exeBaseName; }
    std::string CommandTail() override { return commandTail; }
    bool TempPath(std::string& path) override {
        ++tempPathCalls;
        if (tempPathFails) return false;
        path = tempPath;
        return true;
    }
    [[noreturn]] void Stop(int exitCode) override { throw Stopped{exitCode}; }
};

}  // namespace typloom::native
