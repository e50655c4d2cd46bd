#pragma once
#include <cstdint>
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
    // GetTempPathA with a buffer of `TempPathBuffer` characters; returns the call's result (0 on
    // failure, the length needed when the path does not fit). `path` is the buffer's text up to
    // its first NUL.
    static constexpr unsigned long TempPathBuffer = 260;
    virtual unsigned long TempPath(std::string& path) = 0;
    // A number no other running process has (GetCurrentProcessId).
    virtual std::uint32_t ProcessId() = 0;
    // The immediate stop: ends the process at once, no handler runs afterwards.
    [[noreturn]] virtual void Stop(int exitCode) = 0;
};

}  // namespace typloom::platform
