#pragma once
#include <string>
#include <vector>

namespace typloom::pack {

// The program's arguments after its name, in UTF-8. On Windows they are read from the system's
// UTF-16 command line, so that a title or path in any script arrives whole; elsewhere argv is
// taken as it is (the system's own bytes).
std::vector<std::string> Arguments(int argc, char** argv);

// Whether the standard error stream is a terminal (a person watching), where progress is shown.
bool ErrorsGoToTerminal();

}  // namespace typloom::pack
