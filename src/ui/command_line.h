#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace typloom::ui {

// What the command-line tail asks for: None is the wizard.
enum class CommandAction { None, Extract, Install, Options, Uninstall };

// The action of a tail without option words (a person's shortcut, stray text and all). The tail
// is taken as the system gives it: blanks and quotation marks included.
// Leading and trailing spaces are removed and the text upper-cased before the
// last two characters are compared with "/E", "/I", "/?" and "/U".
CommandAction CommandLineAction(std::string_view tail);

// True for the actions that install or remove fonts: the wizard's, /I and /U.
constexpr bool InstallsOrRemoves(CommandAction action) {
    return action == CommandAction::None || action == CommandAction::Install || action == CommandAction::Uninstall;
}

// Where the fonts go, as the command line asks; Default leaves it to the installer.
enum class ScopeWord { Default, AllUsers, CurrentUser };

// The tail split into words as Windows splits a command line for argv: blanks and tabs separate words
// outside double quotes; a quote begins or ends a quoted part anywhere in a word; inside one,
// two quotes stand for one; backslashes are literal except before a quote, where each pair
// stands for one backslash and an odd one makes the quote literal.
std::vector<std::string> SplitCommandWords(std::string_view tail);

// Everything the command line asks of a run.
struct RunOptions {
    CommandAction action = CommandAction::None;
    bool quiet = false;      // /QUIET: nothing shown, nothing asked
    bool noRestart = false;  // /NORESTART (and /QUIET): the restart question is never asked
    bool keep = false;       // /KEEP: installed fonts are never replaced
    bool noEntry = false;    // /NOENTRY: no Apps & features entry, no uninstaller kept for it
    std::optional<std::string> logPath = {};  // /LOG=path
    ScopeWord scope = ScopeWord::Default;
    // Why the words cannot all be followed (two scopes, two logs); none when they can.
    std::optional<std::string> fault = {};
    // Why the line means nothing for certain, naming the word (an unknown one, a second action);
    // none when it is valid. Such a line is not acted on at all.
    std::optional<std::string> invalid = {};
    bool operator==(const RunOptions&) const = default;
};

// The option words (/QUIET, /NORESTART, /KEEP, /NOENTRY, /LOG=path, /ALLUSERS, /CURRENTUSER, in any case,
// "-" in place of "/" too) are taken out of the tail. A tail with one of them is a deployment
// tool's: what remains must be nothing or exactly one action word, or the line is invalid. A tail
// without any is a person's (a shortcut's stray text): its last two characters decide the action,
// as CommandLineAction says. A quiet run with no action installs.
RunOptions ParseCommandLine(std::string_view tail);

}  // namespace typloom::ui
