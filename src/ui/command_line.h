#pragma once
#include <string_view>

namespace typloom::ui {

// What the command-line tail asks for. Only its last two characters decide.
enum class CommandAction { None, Extract, Install, Options };

// The tail is taken as the system gives it: blanks and quotation marks included.
// Leading and trailing spaces are removed and the text upper-cased before the
// last two characters are compared with "/E", "/I" and "/?".
CommandAction CommandLineAction(std::string_view tail);

// What follows the program's own token on a command line and the blanks after it, unchanged:
// the tail. A token that opens with a double quote ends at the next one, as the system reads
// it; any other token ends at the first blank. Every control character counts as a blank, as
// the C runtime splits the line for WinMain.
std::string_view TailAfterProgram(std::string_view commandLine);

}  // namespace typloom::ui
