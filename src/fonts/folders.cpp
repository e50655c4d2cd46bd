#include "fonts/folders.h"

namespace typloom::modFolders {
namespace {
// The owner window handed to the shell, as the installer has always passed it.
constexpr std::uintptr_t ShellOwner = 100;
}  // namespace

std::string GetSpecialFolderPath(platform::Platform& p, int folder) {
    std::string path;
    if (p.shell.SpecialFolderPath(ShellOwner, folder, path) != 0) return std::string();
    return path;
}

std::string AddBackslash(std::string& Path) {
    if (!Path.empty() && Path.back() != '\\') Path += '\\';
    return Path;
}

}  // namespace typloom::modFolders
