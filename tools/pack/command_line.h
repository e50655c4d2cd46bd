#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace typloom::pack {

struct CreateOptions {
    std::string Stub, Out, Title;
    std::optional<std::string> Readme, License, Url, UrlTitle;
    std::optional<std::string> Id;  // the package's identity; an IsPackageId text
    std::vector<std::string> Fonts;
};

struct Command {
    enum class Kind { Usage, Help, Create, List } What = Kind::Usage;
    std::string Error;  // for Usage: what is wrong with the command line
    CreateOptions Create;
    std::string Installer;  // for List
};

// The arguments after the program's name.
Command ParseCommandLine(std::span<const std::string> args);

}  // namespace typloom::pack
