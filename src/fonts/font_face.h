#pragma once
#include <string>

#include "interfaces/platform.h"
#include "package/font_kind.h"

namespace typloom::fonts {

// A packaged font's face as the registry's Fonts key names it: the value name is `name`
// trimmed of spaces, then " (", `type`, ")".
struct FontFace {
    std::string name;  // the full name of the font's own name table, as the "Overwrite" question shows it
    const char* type = "TrueType";
    // A TrueType font's face as the system's probe gives it (UTF-8); empty for the other kinds.
    // Earlier versions of the installer registered the font as this name and " (TrueType)".
    std::string probeName = {};
};

// The face of the font file at `fontPath` of the given kind, named by the file's own name table
// (ReadFontNames). A TrueType font is first probed by the system (GetFontFaceName): a font it
// cannot probe is not installed; the probe's name is kept only to find the font as an earlier
// version registered it; `worker` picks the probe's file (GetFontFaceName). Throws Failure naming
// the file when the probe fails or the file or its tables cannot be read.
FontFace FaceOfFont(interfaces::Platform& p, const std::string& fontPath, package::FontKind kind, unsigned worker = 0);

}  // namespace typloom::fonts
