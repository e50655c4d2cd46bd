#include "backends/doubles/windows_names.h"

namespace typloom::doubles {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

// The system opens these as devices, with any extension and blanks before it.
bool IsDevice(std::string_view component) {
    std::string_view base = component.substr(0, component.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (SameLetters(base, device)) return true;
    if (base.size() < 4 || !(SameLetters(base.substr(0, 3), "COM") || SameLetters(base.substr(0, 3), "LPT")))
        return false;
    const std::string_view number = base.substr(3);
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
    // Superscript one, two and three, in the ANSI code page and in UTF-8.
    for (std::string_view superscript : {"\xB9", "\xB2", "\xB3", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"})
        if (number == superscript) return true;
    return false;
}

std::optional<std::string> ComponentFault(std::string_view c) {
    for (unsigned char b : c) {
        if (b < 0x20) return "holds a control character";
        if (std::string_view("*?\"<>|:").find(static_cast<char>(b)) != std::string_view::npos)
            return "holds one of * ? \" < > | :";
    }
    // The system drops them and makes a file of another name.
    if (c.back() == '.' || c.back() == ' ') return "ends in a dot or a blank";
    if (IsDevice(c)) return "is a device";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UncreatablePath(std::string_view path) {
    if (path.size() >= 2 && path[1] == ':' && path[0] != '\\' && path[0] != '/') path.remove_prefix(2);
    while (!path.empty()) {
        const std::size_t end = path.find_first_of("\\/");
        const std::string_view component = path.substr(0, end);
        if (!component.empty())
            if (auto fault = ComponentFault(component)) {
                std::string why(1, '"');
                why.append(component).append("\" ").append(*fault);
                return why;
            }
        if (end == std::string_view::npos) break;
        path.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace typloom::doubles
