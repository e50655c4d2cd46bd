#pragma once
#include <string>
#include <string_view>

namespace typloom::win32 {

// Text in the ANSI code page, for the bytes that carry it (a packaged file name, a text file),
// never for the system's calls, which take UTF-16. A character outside the code page becomes
// the system's stand-in character.
std::string ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);

}  // namespace typloom::win32
