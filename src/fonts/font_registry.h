#pragma once
#include <optional>
#include <string>

#include "fonts/font_face.h"
#include "interfaces/platform.h"

namespace typloom::fonts::modGetFontFilename {

// The Fonts key under HKEY_LOCAL_MACHINE for the platform family the system reports; empty
// text for another family or when the system does not say.
std::string GetFontsKey(interfaces::Platform& p);

// The data of a value: REG_SZ as text before its first NUL, REG_BINARY as the decimal of its
// first two bytes (little-endian), empty text for any other type; none when the key or value
// does not exist. A REG_SZ without a NUL, and a read that fails otherwise, throw Failure.
std::optional<std::string> RegReadString(interfaces::Platform& p, interfaces::RegistryRoot root,
                                         const std::string& key, const std::string& valueName);

// The Fonts folder, ending in "\"; empty text when the shell does not give it.
std::string GetFontsFolder(interfaces::Platform& p);

// The name of the face's value under the Fonts key: the name trimmed of spaces, " (", the type
// word, ")".
std::string ValueName(const FontFace& face);

// True when a value of the face's name is registered, whatever file it names. A blank face is
// never installed. A read that fails throws Failure, never answers "not installed".
bool IsFontInstalled(interfaces::Platform& p, const FontFace& face);

// Registers `fileName` (no folder) in the Fonts folder `fontsFolder` (ending in "\") under the
// face and adds it to the running system's font table. Throws Failure, naming the file and the
// reason, when the face is blank, the platform has no Fonts key, the value cannot be written or
// the font not added.
void RegisterFont(interfaces::Platform& p, const FontFace& face, const std::string& fileName,
                  const std::string& fontsFolder);

}  // namespace typloom::fonts::modGetFontFilename
