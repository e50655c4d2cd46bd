#pragma once
#include <cstdint>
#include <string>

#include "fonts/font_face.h"
#include "platform/platform.h"

namespace typloom::modGetFontFilename {

// The shell's number of the Fonts folder (CSIDL_FONTS).
inline constexpr int FontsFolderId = 20;

// The Fonts key under HKEY_LOCAL_MACHINE for the platform family the system reports
// (1: Windows 95 family, 2: NT family); empty text for any other or a failed query.
std::string GetFontsKey(platform::Platform& p);

// The data of a value under an open key: REG_SZ as text before its first NUL, REG_BINARY as
// the decimal of its first two bytes (little-endian), empty text for any other type or when
// the value cannot be read. A REG_SZ without a NUL throws Failure.
std::string RegReadString(platform::Platform& p, platform::RegKey hKey, const std::string& strValueName);

// Opens `subKey` of `root`, reads the value with RegReadString and closes the key.
std::string RegGetValue(platform::Platform& p, platform::RegKey root, const std::string& subKey,
                        const std::string& valueName);

// Writes a REG_SZ value, creating the key when missing. Returns the system's error code of the
// step that failed, 0 when the value was written.
long RegWriteString(platform::Platform& p, platform::RegKey root, const std::string& subKey,
                    const std::string& valueName, const std::string& data);

// The Fonts folder, ending in "\"; empty text when the shell does not give it.
std::string GetFontsFolder(platform::Platform& p);

// The full path of the file registered for the face, or empty text when none is.
std::string GetRegisteredFontFile(platform::Platform& p, const FontFace& face);

// -1 when the face of the font file at `fontPath` (FaceOfFont) is registered, 0 otherwise. A
// face that cannot be read is a Failure, never "not installed".
std::int16_t IsFontInstalled(platform::Platform& p, const std::string& fontPath);
// The same for a face already read.
std::int16_t IsFaceInstalled(platform::Platform& p, const FontFace& face);

// Registers `fileName` (no folder) in the Fonts folder under the face and adds it to the
// running system's font table. Throws Failure, naming the file and the reason, when the face
// is empty, the platform has no Fonts key, the value cannot be written or the font not added.
void RegisterFont(platform::Platform& p, const FontFace& face, const std::string& fileName);
// The same with the Fonts folder (ending in "\\") already known.
void RegisterFont(platform::Platform& p, const FontFace& face, const std::string& fileName,
                  const std::string& fontsFolder);

}  // namespace typloom::modGetFontFilename
