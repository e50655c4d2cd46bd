#include "backends/win32/conventions.h"

namespace typloom::win32 {
namespace {

bool IsCommandBlank(char c) { return c > 0 && c <= ' '; }

bool IsSlash(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The path's length in UTF-16 characters: one per UTF-8 sequence, two for one that stands for a
// character beyond U+FFFF (a four-byte one).
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++n;
        if (byte >= 0xF0) ++n;
    }
    return n;
}

std::string WithBackslashes(std::string_view prefix, std::string_view path) {
    std::string form(prefix);
    form.reserve(prefix.size() + path.size());
    for (char c : path) form.push_back(c == '/' ? '\\' : c);
    return form;
}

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

std::optional<std::wstring> TempFolderFrom(unsigned long count, unsigned long capacity, std::wstring_view path) {
    if (count == 0 || count >= capacity) return std::nullopt;
    std::wstring folder(path.substr(0, path.find(L'\0')));
    if (folder.empty()) return std::nullopt;
    if (folder.back() != L'\\') folder.push_back(L'\\');
    return folder;
}

std::string FilePathForm(std::string_view path) {
    if (Utf16Length(path) <= LongestPlainPath) return std::string(path);
    if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSlash(path[2]))
        return WithBackslashes("\\\\?\\", path);
    // "\\server\share": not "\\?\" (the form itself) nor "\\.\" (a device).
    const bool share = path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]) && !IsSlash(path[2]);
    if (share && path[2] != '?' && path[2] != '.')
        return WithBackslashes("\\\\?\\UNC\\", path.substr(2));
    return std::string(path);
}

bool ClickMatch::Press(interfaces::Control surface, interfaces::Raised at) {
    pressed_ = at;
    surface_ = surface;
    return at.kind != interfaces::Raised::Kind::None;
}

interfaces::Raised ClickMatch::Release(interfaces::Control surface, interfaces::Raised at) {
    const bool click = pressed_.kind == interfaces::Raised::Kind::Control && at == pressed_ && surface_ == surface;
    pressed_ = {};
    return click ? at : interfaces::Raised{};
}

}  // namespace typloom::win32
