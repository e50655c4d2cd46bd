#include "ui/command_line.h"

#include <optional>
#include <string>

#include "interfaces/text.h"
#include "interfaces/texts.h"

namespace typloom::ui {
namespace {

constexpr std::string_view LogWord = "/LOG=";

// A word upper-cased, with "/" for a leading "-": Windows Installer takes both, and so do we.
std::string SlashForm(std::string_view word) {
    std::string upper = text::UpperAscii(word);
    if (!upper.empty() && upper[0] == '-') upper[0] = '/';
    return upper;
}

// The switch a word (in its SlashForm) names; none for any other word.
std::optional<CommandAction> ActionWord(std::string_view slashForm) {
    if (slashForm == "/E") return CommandAction::Extract;
    if (slashForm == "/I") return CommandAction::Install;
    if (slashForm == "/?") return CommandAction::Options;
    if (slashForm == "/U") return CommandAction::Uninstall;
    return std::nullopt;
}

}  // namespace

CommandAction CommandLineAction(std::string_view tail) {
    if (tail.empty()) return CommandAction::None;
    std::size_t first = tail.find_first_not_of(' ');
    if (first == std::string_view::npos) return CommandAction::None;
    std::string_view trimmed = tail.substr(first, tail.find_last_not_of(' ') - first + 1);
    // UTF-8 bytes of non-ASCII characters are never '/' or a letter, so the last two bytes
    // stand for the last two characters whenever they can match a switch.
    const std::string last = text::UpperAscii(trimmed.substr(trimmed.size() < 2 ? 0 : trimmed.size() - 2));
    return ActionWord(last).value_or(CommandAction::None);
}

std::vector<std::string> SplitCommandWords(std::string_view tail) {
    std::vector<std::string> words;
    std::size_t i = 0;
    for (;;) {
        while (i < tail.size() && text::IsBlank(tail[i])) ++i;
        if (i == tail.size()) return words;
        std::string word;
        bool quoted = false;
        while (i < tail.size() && (quoted || !text::IsBlank(tail[i]))) {
            if (tail[i] == '\\') {
                std::size_t slashes = 0;
                while (i < tail.size() && tail[i] == '\\') ++slashes, ++i;
                if (i < tail.size() && tail[i] == '"') {
                    word.append(slashes / 2, '\\');
                    if (slashes % 2) {
                        word += '"';
                        ++i;
                    }
                } else {
                    word.append(slashes, '\\');
                }
            } else if (tail[i] == '"') {
                if (quoted && i + 1 < tail.size() && tail[i + 1] == '"') {
                    word += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                word += tail[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

RunOptions ParseCommandLine(std::string_view tail) {
    RunOptions options;
    bool optionWords = false;
    std::vector<std::string> others;  // the words that are no option words, as written
    for (const std::string& word : SplitCommandWords(tail)) {
        const std::string upper = SlashForm(word);
        ScopeWord scope = ScopeWord::Default;
        if (upper == "/QUIET") {
            options.quiet = options.noRestart = true;
        } else if (upper == "/NORESTART") {
            options.noRestart = true;
        } else if (upper == "/KEEP") {
            options.keep = true;
        } else if (upper == "/NOENTRY") {
            options.noEntry = true;
        } else if (upper == "/ALLUSERS") {
            scope = ScopeWord::AllUsers;
        } else if (upper == "/CURRENTUSER") {
            scope = ScopeWord::CurrentUser;
        } else if (upper.starts_with(LogWord)) {
            std::string path = word.substr(LogWord.size());
            if (options.logPath && *options.logPath != path)
                options.fault = texts::Format(texts::TwoLogs, {*options.logPath, path});
            options.logPath = std::move(path);
        } else {
            // An empty word ("", for a setting a tool left empty) is nothing.
            if (!word.empty()) others.push_back(word);
            continue;
        }
        optionWords = true;
        if (scope != ScopeWord::Default) {
            if (options.scope != ScopeWord::Default && options.scope != scope) options.fault = texts::TwoScopes;
            options.scope = scope;
        }
    }
    // A person's shortcut with stray text still gets the wizard: without option words the tail
    // is the rest, and its last two characters decide.
    if (!optionWords) {
        options.action = CommandLineAction(tail);
        return options;
    }
    for (const std::string& word : others) {
        const std::optional<CommandAction> action = ActionWord(SlashForm(word));
        if (!action || options.action != CommandAction::None) {
            options.invalid = texts::Format(action ? texts::SecondAction : texts::UnknownWord, {word});
            options.action = CommandAction::None;
            return options;
        }
        options.action = *action;
    }
    if (options.quiet && options.action == CommandAction::None) options.action = CommandAction::Install;
    return options;
}

}  // namespace typloom::ui
