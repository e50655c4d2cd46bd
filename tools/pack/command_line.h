#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace typloom::pack {

struct CreateOptions {
    std::string stub, out, title;
    std::optional<std::string> readme, license, url, urlTitle;
    std::optional<std::string> id;  // the package's identity; an IsPackageId text
    // Branding: texts (IsBrandingText; the version IsVersionText) and the files of the pictures
    // and the icon that replace the installer's own.
    std::optional<std::string> vendor, product, version, copyright;
    std::optional<std::string> icon, header, side, linkPicture;
    std::vector<std::string> fonts;
    // --as NAME after a font: the entry name of fonts[i], in place of its file's base name.
    std::map<std::size_t, std::string> fontEntryNames;
};

struct ManifestOptions {
    std::string installer, url;
    std::string out = ".";  // the folder the three files go into
};

struct Command {
    enum class Kind { Usage, Help, Version, Create, List, Manifest } what = Kind::Usage;
    std::string error;  // for Usage: what is wrong with the command line
    CreateOptions create;
    ManifestOptions manifest;
    std::string installer;  // for List
    bool json = false;      // list --json
};

// The arguments after the program's name.
Command ParseCommandLine(std::span<const std::string> args);

// What --help prints: the commands, two examples, and the installer's switches and exit codes.
std::string_view HelpText();

// What --version prints: the program's name and version, the one the stub of the same build has.
std::string VersionText();

}  // namespace typloom::pack
