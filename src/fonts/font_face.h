#pragma once
#include <string>

#include "interfaces/platform.h"
#include "package/font_kind.h"

namespace typloom::fonts::modGetFontFilename {

// A packaged font's face as the registry's Fonts key names it: the value name is `Name`
// trimmed of spaces, then " (", `Type`, ")".
struct FontFace {
    std::string Name;  // as the "Overwrite" question shows it
    const char* Type = "TrueType";
};

// The face of the font file at `fontPath` of the given kind: an OpenType font or a collection by
// its own name table (ReadFontNames), a TrueType font by the system's probe (GetFontFaceName).
// Throws Failure naming the file when the file or its tables cannot be read.
FontFace FaceOfFont(interfaces::Platform& p, const std::string& fontPath, package::FontKind kind);

}  // namespace typloom::fonts::modGetFontFilename
