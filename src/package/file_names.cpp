#include "package/file_names.h"

#include "interfaces/text.h"
#include "interfaces/texts.h"
#include "package/text_routines.h"

namespace typloom::package::names {
namespace {

// Names that Windows opens as devices wherever they stand in a path.
bool IsDeviceName(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && text::IsBlank(base.back())) base.remove_suffix(1);
    while (!base.empty() && text::IsBlank(base.front())) base.remove_prefix(1);
    const std::string upper = text::UpperAscii(base);
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (upper == device) return true;
    if (!upper.starts_with("COM") && !upper.starts_with("LPT")) return false;
    // A digit 1-9, or a superscript 1, 2 or 3 in the ANSI code page or in UTF-8.
    const std::string_view digit = std::string_view(upper).substr(3);
    if (digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') return true;
    for (std::string_view superscript : {"\xB9", "\xB2", "\xB3", "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"})
        if (digit == superscript) return true;
    return false;
}

}  // namespace

std::optional<std::string> NameFault(std::string_view name) {
    if (name.empty()) return texts::NameEmpty;
    if (name.find_first_of("\\/:") != std::string_view::npos) return texts::NameWithFolder;
    for (unsigned char c : name)
        if (c < 0x20 || std::string_view("*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return texts::NameWithBadCharacter;
    // Windows drops them, so "a.ttf." would open "a.ttf" and "..." the folder itself.
    if (name.back() == '.' || name.back() == ' ') return texts::NameEndsInDotOrBlank;
    if (IsDeviceName(name)) return texts::NameOfDevice;
    return std::nullopt;
}

bool IsBareFileName(std::string_view name) { return !NameFault(name); }

std::string FileKey(std::string_view name) { return text::UpperAscii(name); }

}  // namespace typloom::package::names
