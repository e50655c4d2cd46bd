#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small OpenType files built byte by byte, for the name-table reader and the installs of
// TrueType and OpenType fonts and collections: a table directory, the tables, and a name table.
namespace typloom::font_bytes {

inline std::string U16(std::uint16_t n) { return {static_cast<char>(n >> 8), static_cast<char>(n & 0xFF)}; }
inline std::string U32(std::uint32_t n) { return U16(static_cast<std::uint16_t>(n >> 16)) + U16(n & 0xFFFF); }

inline std::string Utf16Be(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) bytes += U16(c);
    return bytes;
}

// Valid UTF-8 as UTF-16, for the names the tests give as the program's own text.
inline std::u16string Utf16(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        i += length;
    }
    return text;
}

inline constexpr std::uint32_t TrueTypeVersion = 0x00010000;
inline constexpr std::uint32_t CffVersion = 0x4F54544F;  // "OTTO"

struct NameRecord {
    std::uint16_t platform, encoding, language, id;
    std::string bytes;
};
inline NameRecord WindowsName(std::u16string_view text, std::uint16_t language = 0x0409, std::uint16_t id = 4) {
    return {3, 1, language, id, Utf16Be(text)};
}
inline NameRecord MacName(std::string_view macRoman, std::uint16_t language = 0, std::uint16_t id = 4) {
    return {1, 0, language, id, std::string(macRoman)};
}

// Version 0: the records, then their strings one after the other.
inline std::string NameTable(const std::vector<NameRecord>& records) {
    std::string head = U16(0) + U16(static_cast<std::uint16_t>(records.size())) +
                       U16(static_cast<std::uint16_t>(6 + 12 * records.size()));
    std::string strings;
    for (const NameRecord& r : records) {
        head += U16(r.platform) + U16(r.encoding) + U16(r.language) + U16(r.id) +
                U16(static_cast<std::uint16_t>(r.bytes.size())) + U16(static_cast<std::uint16_t>(strings.size()));
        strings += r.bytes;
    }
    return head + strings;
}

struct Table {
    std::string tag;  // four characters
    std::string data;
};
struct FontTables {
    std::uint32_t version;
    std::vector<Table> tables;
};

// A head table of 54 bytes, all zero but its fontRevision (16.16 fixed point) at offset 4.
inline std::string HeadTable(std::uint32_t revision = 0) {
    return std::string(4, '\0') + U32(revision) + std::string(46, '\0');
}

// A font of TrueType outlines or of CFF outlines under the given name records.
inline FontTables TrueTypeFont(const std::vector<NameRecord>& names, std::uint32_t revision = 0) {
    return {TrueTypeVersion, {{"glyf", "glyphs.."}, {"head", HeadTable(revision)}, {"name", NameTable(names)}}};
}
inline FontTables CffFont(const std::vector<NameRecord>& names, const char* cff = "CFF ") {
    return {CffVersion, {{cff, "charstrings"}, {"head", HeadTable()}, {"name", NameTable(names)}}};
}

// A font of colour bitmaps alone: no glyf, CFF or CFF2 table, only the given bitmap tables.
inline FontTables BitmapFont(const std::vector<NameRecord>& names,
                             const std::vector<std::string>& bitmapTags = {"CBDT", "CBLC"}) {
    FontTables font{TrueTypeVersion, {}};
    for (const std::string& tag : bitmapTags) font.tables.push_back({tag, "bitmaps."});
    font.tables.push_back({"head", HeadTable()});
    font.tables.push_back({"name", NameTable(names)});
    return font;
}

// The directories first (after the collection's header, if any), then every table, each
// starting on a multiple of four; table offsets count from the start of the file.
inline std::string Layout(const std::vector<FontTables>& fonts, bool collection) {
    std::size_t at = collection ? 12 + 4 * fonts.size() : 0;
    std::vector<std::size_t> directories;
    for (const FontTables& f : fonts) {
        directories.push_back(at);
        at += 12 + 16 * f.tables.size();
    }
    std::string head = collection ? "ttcf" + U16(1) + U16(0) + U32(static_cast<std::uint32_t>(fonts.size())) : "";
    for (std::size_t d : collection ? directories : std::vector<std::size_t>{})
        head += U32(static_cast<std::uint32_t>(d));
    std::string data;
    for (const FontTables& f : fonts) {
        head += U32(f.version) + U16(static_cast<std::uint16_t>(f.tables.size())) + std::string(6, '\0');
        for (const Table& t : f.tables) {
            head += t.tag + U32(0) + U32(static_cast<std::uint32_t>(at + data.size())) +
                    U32(static_cast<std::uint32_t>(t.data.size()));
            data += t.data;
            data.resize((data.size() + 3) / 4 * 4, '\0');
        }
    }
    return head + data;
}
inline std::string Font(const FontTables& font) { return Layout({font}, false); }
inline std::string Collection(const std::vector<FontTables>& fonts) { return Layout(fonts, true); }

// A TrueType font whose full name is the UTF-8 `name`, in the one Windows record.
inline std::string TrueTypeNamed(std::string_view name) { return Font(TrueTypeFont({WindowsName(Utf16(name))})); }

// The same with the 16.16 `revision` in its head table.
inline std::string TrueTypeNamedVersion(std::string_view fullName, std::uint32_t revision) {
    return Font(TrueTypeFont({WindowsName(Utf16(fullName))}, revision));
}

}  // namespace typloom::font_bytes
