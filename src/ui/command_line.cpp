#include "ui/command_line.h"

#include <string>

#include "interfaces/text.h"
#include "interfaces/texts.h"

namespace typloom::ui {
namespace {

constexpr std::string_view LogWord = "/LOG=";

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
    if (last == "/U") return CommandAction::Uninstall;
    return CommandAction::None;
}

std::vector<CommandWord> SplitCommandWords(std::string_view tail) {
    std::vector<CommandWord> words;
    std::size_t i = 0;
    for (;;) {
        while (i < tail.size() && text::IsBlank(tail[i])) ++i;
        if (i == tail.size()) return words;
        CommandWord word;
        word.begin = i;
        bool quoted = false;
        while (i < tail.size() && (quoted || !text::IsBlank(tail[i]))) {
            if (tail[i] == '\\') {
                std::size_t slashes = 0;
                while (i < tail.size() && tail[i] == '\\') ++slashes, ++i;
                if (i < tail.size() && tail[i] == '"') {
                    word.text.append(slashes / 2, '\\');
                    if (slashes % 2) {
                        word.text += '"';
                        ++i;
                    }
                } else {
                    word.text.append(slashes, '\\');
                }
            } else if (tail[i] == '"') {
                if (quoted && i + 1 < tail.size() && tail[i + 1] == '"') {
                    word.text += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word.text += tail[i++];
            }
        }
        word.end = i;
        words.push_back(std::move(word));
    }
}

RunOptions ParseCommandLine(std::string_view tail) {
    RunOptions options;
    std::string rest;  // the tail without its option words, as it stands
    std::size_t kept = 0;
    for (const CommandWord& word : SplitCommandWords(tail)) {
        const std::string upper = text::UpperAscii(word.text);
        ScopeWord scope = ScopeWord::Default;
        if (upper == "/QUIET") {
            options.quiet = options.noRestart = true;
        } else if (upper == "/NORESTART") {
            options.noRestart = true;
        } else if (upper == "/KEEP") {
            options.keep = true;
        } else if (upper == "/ALLUSERS") {
            scope = ScopeWord::AllUsers;
        } else if (upper == "/CURRENTUSER") {
            scope = ScopeWord::CurrentUser;
        } else if (upper.starts_with(LogWord)) {
            std::string path = word.text.substr(LogWord.size());
            if (options.logPath && *options.logPath != path)
                options.fault = texts::Format(texts::TwoLogs, {*options.logPath, path});
            options.logPath = std::move(path);
        } else {
            continue;
        }
        if (scope != ScopeWord::Default) {
            if (options.scope != ScopeWord::Default && options.scope != scope) options.fault = texts::TwoScopes;
            options.scope = scope;
        }
        rest.append(tail.substr(kept, word.begin - kept));
        kept = word.end;
    }
    rest.append(tail.substr(kept));
    options.action = CommandLineAction(rest);
    if (options.quiet && options.action == CommandAction::None) options.action = CommandAction::Install;
    return options;
}

}  // namespace typloom::ui
