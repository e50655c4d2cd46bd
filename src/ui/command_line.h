#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace typloom::ui {

// What the command-line tail asks for. Only its last two characters decide.
enum class CommandAction { None, Extract, Install, Options, Uninstall };

// The tail is taken as the system gives it: blanks and quotation marks included.
// Leading and trailing spaces are removed and the text upper-cased before the
// last two characters are compared with "/E", "/I", "/?" and "/U".
CommandAction CommandLineAction(std::string_view tail);

// True for the actions that install or remove fonts: the wizard's, /I and /U.
constexpr bool InstallsOrRemoves(CommandAction action) {
    return action == CommandAction::None || action == CommandAction::Install || action == CommandAction::Uninstall;
}

// Where the fonts go, as the command line asks; Default leaves it to the installer.
enum class ScopeWord { Default, AllUsers, CurrentUser };

// One word of the tail as a program's argv gets it, and the bytes of the tail it came from.
struct CommandWord {
    std::string text;
    std::size_t begin = 0, end = 0;
};

// The tail split as Windows splits a command line for argv: blanks and tabs separate words
// outside double quotes; a quote begins or ends a quoted part anywhere in a word; inside one,
// two quotes stand for one; backslashes are literal except before a quote, where each pair
// stands for one backslash and an odd one makes the quote literal.
std::vector<CommandWord> SplitCommandWords(std::string_view tail);

// Everything the command line asks of a run.
struct RunOptions {
    CommandAction action = CommandAction::None;
    bool quiet = false;      // /QUIET: nothing shown, nothing asked
    bool noRestart = false;  // /NORESTART (and /QUIET): the restart question is never asked
    bool keep = false;       // /KEEP: installed fonts are never replaced
    std::optional<std::string> logPath = {};  // /LOG=path
    ScopeWord scope = ScopeWord::Default;
    // Why the words cannot all be followed (two scopes, two logs); none when they can.
    std::optional<std::string> fault = {};
    bool operator==(const RunOptions&) const = default;
};

// The option words (/QUIET, /NORESTART, /KEEP, /LOG=path, /ALLUSERS, /CURRENTUSER, in any case)
// are taken out of the tail; the rest of it, as it stands, decides the action by its last two
// characters. A quiet run with no action left installs.
RunOptions ParseCommandLine(std::string_view tail);

}  // namespace typloom::ui
