#pragma once
#include <optional>
#include <string>
#include <string_view>

// How Windows hands over paths and command lines, decoded once: plain text functions, so that
// they are tested apart from the system.
namespace typloom::win32 {

// The folder of a module path, ending in "\"; empty for a path without a backslash.
std::string FolderOf(std::string_view modulePath);

// What follows the program's own token on a command line and the blanks after it, unchanged:
// the tail. A token that opens with a double quote ends at the next one, as the system reads
// it; any other token ends at the first blank. Every control character counts as a blank, as
// the C runtime splits the line for WinMain.
std::string_view TailAfterProgram(std::string_view commandLine);

// The temporary folder from GetTempPath's result `count` and its buffer of `capacity`
// characters holding `path`: none when the call failed (0) or the path did not fit (a count as
// large as the buffer); else the path up to its first NUL, ending in "\".
std::optional<std::string> TempFolderFrom(unsigned long count, unsigned long capacity, std::string_view path);

}  // namespace typloom::win32
