#pragma once
#include <string>

#include "platform/platform.h"

namespace typloom::modGetFontFilename {

// A packaged font's face as the registry's Fonts key names it: the value name is `Name`
// trimmed of spaces, then " (", `Type`, ")".
struct FontFace {
    std::string Name;  // as the "Overwrite" question shows it
    const char* Type = "TrueType";
};

// The face of the font file at `fontPath`, by the kind its name gives: an OpenType font or a
// collection by its own name table (ReadFontNames), anything else as a TrueType font by the
// system's probe (GetFontFaceName; empty text when the system gives none). Throws Failure
// naming the file when the file or its tables cannot be read.
FontFace FaceOfFont(platform::Platform& p, const std::string& fontPath);

}  // namespace typloom::modGetFontFilename
