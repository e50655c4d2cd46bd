#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/controls.h"
#include "interfaces/window_input.h"

// How Windows hands over paths, command lines and the mouse's clicks, decoded once: plain
// functions, so that they are tested apart from the system.
namespace typloom::win32 {

// The folder of a module path, ending in "\"; empty for a path without a backslash.
std::string FolderOf(std::string_view modulePath);

// What follows the program's own token on a command line and the blanks after it, unchanged:
// the tail. A token that opens with a double quote ends at the next one, as the system reads
// it; any other token ends at the first blank. Every control character counts as a blank, as
// the C runtime splits the line for WinMain. Works on the line in UTF-8: blanks and quotes are
// ASCII, and no byte of another character is one.
std::string_view TailAfterProgram(std::string_view commandLine);

// The temporary folder from GetTempPathW's (or GetTempPath2W's) result `count` and its buffer
// of `capacity` characters holding `path`: none when the call failed (0) or the path did not fit
// (a count as large as the buffer); else the path up to its first NUL, ending in "\".
std::optional<std::wstring> TempFolderFrom(unsigned long count, unsigned long capacity, std::wstring_view path);

// The longest path (in UTF-16 characters) that every file call takes in the plain form: a
// folder's path leaves room for an 8.3 name (MAX_PATH - 12), whether or not the system lifts
// the limit for programs that declare they are long-path aware.
inline constexpr std::size_t LongestPlainPath = 247;

// A path in UTF-8 as the file calls take it: up to LongestPlainPath characters as it is, a
// longer one in the extended-length form, which has no such limit ("C:\x" as "\\?\C:\x",
// "\\server\share\x" as "\\?\UNC\server\share\x"). That form skips the system's own rewriting
// of the path, so its slashes become the backslashes the system would make of them; the
// program's paths hold no "." or ".." parts. A path already in that form, a device path and a
// relative one stay as they are.
std::string FilePathForm(std::string_view path);

// Pairs presses with releases of the left button: a click is a press and a release over the same
// control's click handler on the same window or panel.
class ClickMatch {
public:
    // True when the press is on a click handler; the window then keeps the pointer until the
    // release, so that the release is seen wherever it happens.
    bool Press(interfaces::Control surface, interfaces::Raised at);
    // The second press of a double click: it starts no click.
    void SecondPress() { pressed_ = {}; }
    // The handler the release raises: the pressed one when this completes a click, else none.
    interfaces::Raised Release(interfaces::Control surface, interfaces::Raised at);

private:
    interfaces::Raised pressed_{};
    interfaces::Control surface_ = interfaces::Control::Count;
};

}  // namespace typloom::win32
