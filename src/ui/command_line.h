#pragma once
#include <string_view>

namespace typloom::ui {

// What the command-line tail asks for. Only its last two characters decide.
enum class CommandAction { None, Extract, Install, Options };

// The tail is taken as the system gives it: blanks and quotation marks included.
// Leading and trailing spaces are removed and the text upper-cased before the
// last two characters are compared with "/E", "/I" and "/?".
CommandAction CommandLineAction(std::string_view tail);

}  // namespace typloom::ui
