#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/platform.h"

namespace typloom::fonts {

// The face name inside a scalable-font resource (.FOT) file: the bytes directly after the
// first "FONTRES:" (case-sensitive) up to the next NUL, still in the ANSI code page.
// A file without the marker gives empty text, as for a font without a readable name.
// nullopt: the name has no NUL after it, so the file is damaged.
std::optional<std::string> ParseFaceName(std::string_view probeBytes);

// The face name the system gives the TrueType file at `fontPath`, read from the resource file
// that the font layer makes for it in the font's own folder: "~TEMP.FOT", or for worker n > 0 of
// a run probing on several threads "~TEMP<n+1>.FOT". Throws Failure, naming the font, when the
// font layer makes no such file, when the file cannot be read or removed or is damaged (it is
// removed first), and when the face it gives is blank.
std::string GetFontFaceName(interfaces::Platform& p, const std::string& fontPath, unsigned worker = 0);

}  // namespace typloom::fonts
