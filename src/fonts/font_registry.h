#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fonts/font_face.h"
#include "fonts/font_place.h"
#include "interfaces/platform.h"

namespace typloom::fonts {

// The Fonts key under HKEY_LOCAL_MACHINE for the platform family the system reports; empty
// text for another family or when the system does not say.
std::string GetFontsKey(interfaces::Platform& p);

// The data of a value: REG_SZ as text before its first NUL, REG_BINARY as the decimal of its
// first two bytes (little-endian), empty text for any other type; none when the key or value
// does not exist. A REG_SZ without a NUL, and a read that fails otherwise, throw Failure.
std::optional<std::string> RegReadString(interfaces::Registry& registry, interfaces::RegistryRoot root,
                                         const std::string& key, const std::string& valueName);
inline std::optional<std::string> RegReadString(interfaces::Platform& p, interfaces::RegistryRoot root,
                                                const std::string& key, const std::string& valueName) {
    return RegReadString(p.registry, root, key, valueName);
}

// The Fonts folder, ending in "\"; empty text when the shell does not give it.
std::string GetFontsFolder(interfaces::Platform& p);

// The name of the face's value under the Fonts key: the name trimmed of spaces, " (", the type
// word, ")".
std::string ValueName(const FontFace& face);

// True when two value names are one to the system, which compares them ignoring case: ASCII
// letters and the letters of Latin-1, Latin Extended-A, Greek, Cyrillic and the fullwidth Latin
// forms are compared as capitals; every other character as it is.
bool SameValueName(const std::string& a, const std::string& b);

// The first two faces (earlier, later) whose value names are one, the later being the first to
// repeat an earlier name; none when every face has a value of its own. Installing both, the later
// would replace the earlier's registration, so a package of them is refused.
std::optional<std::pair<std::size_t, std::size_t>> FirstSharedValueName(const std::vector<FontFace>& faces);

// A value under the Fonts key that registers a face: its name and the file its data names.
struct InstalledValue {
    std::string name;
    std::string file;
};

// The values under the place's key that say the face of the packaged file `fileName` is installed:
// the face's own value, whatever file it names, and for a TrueType font the value of its probe's
// name and " (TrueType)", as earlier versions of the installer registered it, only when that
// names the packaged file (or a replacement beside it): the probe gives one name to every style
// of a family. A value without a file name does not count; a blank face has none. A read that
// fails throws Failure, never answers "not installed".
std::vector<InstalledValue> InstalledValues(interfaces::Platform& p, const FontPlace& place, const FontFace& face,
                                            const std::string& fileName);

// True when InstalledValues finds any.
bool IsFontInstalled(interfaces::Platform& p, const FontPlace& place, const FontFace& face, const std::string& fileName);

// The file of the folder `fontsFolder` (ending in "\") that a value's data names: as the bare name
// or as the full path in that folder, ignoring case; none for a file elsewhere.
std::optional<std::string> FileInFolder(const std::string& data, const std::string& fontsFolder);

// The name of the n-th replacement put beside the font file `fileName` while that is in use:
// "Alpha~2.ttf" for "Alpha.ttf".
std::string BesideName(const std::string& fileName, int n);

// The n-th free name for the font file `fileName` where a file of its name is another font's:
// "Alpha_1.ttf" for "Alpha.ttf".
std::string FreeName(const std::string& fileName, int n);

// True when `file` is `fileName` or a replacement beside it (BesideName), ignoring case.
bool IsFontFileOf(const std::string& file, const std::string& fileName);

// True when a value's data names the font file `fileName`, or a replacement beside it, of the
// folder `fontsFolder`.
bool NamesFontFile(const std::string& data, const std::string& fontsFolder, const std::string& fileName);

// Deletes a value under the place's key; nothing when it does not exist. Throws Failure naming it.
void DeleteFontValue(interfaces::Platform& p, const FontPlace& place, const std::string& valueName);

// Registers `fileName` (no folder) of the place's folder under the face (the value holding the
// bare name, or the full path where the place says) and adds it to the running system's font
// table. Throws Failure, naming the file and the reason, when the face is blank, the platform has
// no Fonts key, the value cannot be written or the font not added.
void RegisterFont(interfaces::Platform& p, const FontPlace& place, const FontFace& face, const std::string& fileName);

}  // namespace typloom::fonts
