#include "ui/command_line.h"

#include <string>

#include "package/text_routines.h"

namespace typloom::ui {
namespace {

bool IsBlank(char c) { return c > 0 && c <= ' '; }

}  // namespace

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

std::string_view TailAfterProgram(std::string_view commandLine) {
    std::size_t i = 0;
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    if (i < commandLine.size() && commandLine[i] == '"') {
        std::size_t close = commandLine.find('"', i + 1);
        i = close == std::string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
    }
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    return commandLine.substr(i);
}

}  // namespace typloom::ui
