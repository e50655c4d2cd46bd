#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "package/font_kind.h"
#include "pack/package_writer.h"


namespace typloom::pack {

// How `list` and the warnings name a kind: "TrueType font", "OpenType font", "font collection"
// or "not a font".
const char* KindText(std::optional<package::FontKind> kind);

// The registry value an OpenType font or a collection will be installed under, read from its
// tables by the installer's own reader, in UTF-8. Throws Failure (naming no file) when the
// installer could not read them.
std::string InstalledValueName(std::string_view bytes);

// Refuses (Failure, Refused) an entry named as an OpenType font or a collection whose bytes are
// not that kind, or whose names the installer could not read. Other entries pass unread.
void CheckFontFile(const PackedFile& file);

}  // namespace typloom::pack
