#pragma once
#include <string>
#include <string_view>

namespace typloom::win32 {

// UTF-8 inside the program, the ANSI code page at the system's boundary.
std::string ToAnsi(std::string_view utf8);
std::string FromAnsi(std::string_view ansi);
// For the few calls that take only wide text.
std::wstring ToWide(std::string_view utf8);

// The system's message for an error code, without the trailing line break.
std::string SystemMessage(unsigned long code);

}  // namespace typloom::win32
