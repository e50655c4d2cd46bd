#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/file_system.h"

namespace typloom::fonts {

// What an OpenType file's own tables say about the fonts it holds.
struct FontNames {
    bool collection = false;  // several fonts in one file (a .ttc or .otc)
    bool postScript = false;  // a single font with PostScript outlines (a "CFF " or "CFF2" table)
    // UTF-8: the full font name (name ID 4); a collection's full names in order, joined by " & ".
    std::string fullName;
    // Every font has outlines the system's font layer draws: a "glyf", "CFF " or "CFF2" table. A
    // font of colour bitmaps alone (CBDT/CBLC, sbix) has none.
    bool hasOutlines = false;
};

// Reads the table directory, or a collection's header and each of its fonts' directories, and
// the full name out of each font's name table, from the file's bytes; the directories tell
// whether every font has outlines. The record taken is the
// Windows one in Unicode (BMP or full) or Symbol, in US English, else the first such Windows
// record in the table's order; only without any, the Macintosh record in Roman (English first).
// A surrogate without its pair, or a last odd byte, in the UTF-16 text becomes U+FFFD.
// Throws Failure (failure::FontTablesUnreadable) saying why, naming no file, when the bytes are
// no font or collection, a position lies outside the file or its table, or no full name is
// usable (none there, empty, holding a control character, or too long for a registry value
// name). Reads nothing outside the bytes.
FontNames ReadFontNames(std::string_view bytes);

// The same, reading from the file only what it needs: the directories, each name table's
// records and the full name chosen, about a megabyte at most whatever the font's size, each
// piece once it is known to lie inside the file. The file's own failures pass through.
FontNames ReadFontNames(interfaces::ReadableFile& file);

// A font's version, from its own tables.
struct FontVersion {
    std::int32_t revision = 0;  // 16.16 fixed point, for comparing
    std::string text;           // as a person reads it
};

// The version of the single font, or of a collection's first font: the head table's
// fontRevision, its text with three decimals rounded to nearest (0x0001028F is "1.010"); where
// there is no head table of at least 8 bytes inside the file, the first number of the version
// string (name ID 5, its record chosen as ReadFontNames chooses the full name's), its text as
// written ("Version 2.001; ttfautohint" gives "2.001") and its revision rounded to the nearest
// 65536th. None when neither gives a number that 16.16 holds, and for bytes that are no font:
// it throws nothing for what the bytes hold, since ReadFontNames reports the damage.
std::optional<FontVersion> ReadFontVersion(std::string_view bytes);

// The word Windows puts after the name in a font's registry value: "OpenType" for a single
// font with PostScript outlines, "TrueType" for TrueType outlines and for every collection.
const char* TypeOf(const FontNames& names);

}  // namespace typloom::fonts
