#pragma once
#include <optional>
#include <string>
#include <vector>

#include "interfaces/file_system.h"
#include "package/font_kind.h"
#include "pack/package_writer.h"


namespace typloom::pack {

// How `list` and the warnings name a kind: "TrueType font", "OpenType font", "font collection"
// or "not a font".
const char* KindText(std::optional<package::FontKind> kind);

// The registry value a font will be installed under, read from its tables by the installer's own
// reader (only the parts of the file the names need), in UTF-8. Throws Failure (naming no file)
// when the installer could not read them.
std::string InstalledValueName(interfaces::ReadableFile& file);

// Refuses (Failure, Refused) an entry named as a font whose names the installer could not read,
// one named as an OpenType font or a collection whose bytes are not that kind, a font without
// outlines (FontNames::hasOutlines, for every font of a collection), and two fonts that
// would be registered under one value name. Other entries pass unread; of a font given by its
// path only the directories and the names are read.
void CheckFontFiles(const std::vector<PackedFile>& files);

}  // namespace typloom::pack
