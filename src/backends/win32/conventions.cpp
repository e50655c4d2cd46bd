#include "backends/win32/conventions.h"

#include "interfaces/text.h"

namespace typloom::win32 {
namespace {

bool IsCommandBlank(char c) { return c > 0 && c <= ' '; }

}  // namespace

std::string FolderOf(std::string_view modulePath) {
    const std::size_t slash = modulePath.rfind('\\');
    if (slash == std::string_view::npos) return std::string();
    return std::string(modulePath.substr(0, slash + 1));
}

std::string_view TailAfterProgram(std::string_view commandLine) {
    std::size_t i = 0;
    while (i < commandLine.size() && IsCommandBlank(commandLine[i])) ++i;
    if (i < commandLine.size() && commandLine[i] == '"') {
        std::size_t close = commandLine.find('"', i + 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (i < commandLine.size() && !IsCommandBlank(commandLine[i])) ++i;
    }
    while (i < commandLine.size() && IsCommandBlank(commandLine[i])) ++i;
    return commandLine.substr(i);
}

std::optional<std::string> TempFolderFrom(unsigned long count, unsigned long capacity, std::string_view path) {
    if (count == 0 || count >= capacity) return std::nullopt;
    const std::string folder(path.substr(0, path.find('\0')));
    if (folder.empty()) return std::nullopt;
    return text::AddBackslash(folder);
}

}  // namespace typloom::win32
