#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace typloom::interfaces {

// The running process and what the system tells it about where it stands.
class Process {
public:
    virtual ~Process() = default;
    // The running executable's full path.
    virtual std::string ExePath() = 0;
    // The folder of the running executable, ending in "\".
    virtual std::string ExeFolder() = 0;
    // What follows the executable's own name on the command line, unchanged.
    virtual std::string CommandTail() = 0;
    // The system's temporary folder, ending in "\"; none when the system does not give it whole.
    virtual std::optional<std::string> TempFolder() = 0;
    // A number no other running process has.
    virtual std::uint32_t ProcessId() = 0;
};

}  // namespace typloom::interfaces
