/*
 * Passes on argv's own bytes after the program's name; an argc of zero gives none.
 */
#include "pack/arguments.h"

#include <unistd.h>

namespace typloom::pack {

std::vector<std::string> Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool ErrorsGoToTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

}  // namespace typloom::pack
