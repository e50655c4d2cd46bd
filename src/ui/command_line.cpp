#include "ui/command_line.h"

#include <string>

#include "interfaces/text.h"

namespace typloom::ui {
CommandAction CommandLineAction(std::string_view tail) {
    if (tail.empty()) return CommandAction::None;
    std::size_t first = tail.find_first_not_of(' ');
    if (first == std::string_view::npos) return CommandAction::None;
    std::string_view trimmed = tail.substr(first, tail.find_last_not_of(' ') - first + 1);
    // UTF-8 bytes of non-ASCII characters are never '/' or a letter, so the last two bytes
    // stand for the last two characters whenever they can match a switch.
    const std::string last = text::UpperAscii(trimmed.substr(trimmed.size() < 2 ? 0 : trimmed.size() - 2));
    if (last == "/E") return CommandAction::Extract;
    if (last == "/I") return CommandAction::Install;
    if (last == "/?") return CommandAction::Options;
    return CommandAction::None;
}

}  // namespace typloom::ui
