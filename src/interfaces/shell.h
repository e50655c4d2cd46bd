#pragma once
#include <optional>
#include <string>

namespace typloom::interfaces {

// The shell's folders and its opening of an address in the default program.
class Shell {
public:
    virtual ~Shell() = default;
    // The Fonts folder, ending in "\"; none when the shell does not give it.
    virtual std::optional<std::string> FontsFolder() = 0;
    // The user's local application data folder (LocalAppData), ending in "\"; none when the shell
    // does not give it.
    virtual std::optional<std::string> LocalAppDataFolder() = 0;
    // The folder of programs for every user (ProgramFiles; for a 32-bit program on 64-bit
    // Windows, its 32-bit one), ending in "\"; none when the shell does not give it.
    virtual std::optional<std::string> ProgramFilesFolder() = 0;
    // Opens the address in its default program; whether it opened is not known.
    virtual void Open(const std::string& address) = 0;
};

}  // namespace typloom::interfaces
