#pragma once
#include <string>

namespace typloom::platform {

class Process {
public:
    virtual ~Process() = default;
    // The running executable's folder as the system reports it: no trailing
    // backslash, except at a drive root ("C:\").
    virtual std::string ExeFolder() = 0;
    // The executable's file name without extension.
    virtual std::string ExeBaseName() = 0;
    // What follows the executable's own name on the command line, unchanged.
    virtual std::string CommandTail() = 0;
    // GetTempPathA with a buffer of 260: false when the call returns 0.
    virtual bool TempPath(std::string& path) = 0;
    // The immediate stop: ends the process at once, no handler runs afterwards.
    [[noreturn]] virtual void Stop(int exitCode) = 0;
};

}  // namespace typloom::platform
