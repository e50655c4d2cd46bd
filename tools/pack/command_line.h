#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace typloom::pack {

struct CreateOptions {
    std::string Stub, Out, Title;
    std::optional<std::string> Readme, License, Url, UrlTitle;
    std::optional<std::string> Id;  // the package's identity; an IsPackageId text
    std::vector<std::string> Fonts;
    // --as NAME after a font: the entry name of Fonts[i], in place of its file's base name.
    std::map<std::size_t, std::string> FontEntryNames;
};

struct Command {
    enum class Kind { Usage, Help, Version, Create, List } What = Kind::Usage;
    std::string Error;  // for Usage: what is wrong with the command line
    CreateOptions Create;
    std::string Installer;  // for List
    bool Json = false;      // list --json
};

// The arguments after the program's name.
Command ParseCommandLine(std::span<const std::string> args);

// What --help prints: the commands, two examples, and the installer's switches and exit codes.
std::string_view HelpText();

// What --version prints: the program's name and version, the one the stub of the same build has.
std::string VersionText();

}  // namespace typloom::pack
