#include "fonts/name_table.h"

#include <cstdint>
#include <optional>

#include "interfaces/failure.h"
#include "interfaces/file_system.h"
#include "interfaces/text.h"
#include "interfaces/texts.h"

// An OpenType file, as far as its names and version are concerned. Numbers are big-endian; every
// offset counts from the start of the file, inside a collection too.
//
//   single font    0  sfnt version  u32: 00 01 00 00 (TrueType outlines) or "OTTO" (CFF)
//                  4  numTables     u16, then 6 bytes of search hints
//                 12  numTables table records of 16 bytes: tag[4], checksum, offset, length (u32)
//   collection     0  "ttcf", version u16 u16
//                  8  numFonts      u32
//                 12  numFonts offsets (u32), each of a single font's header as above
//   head table     4  fontRevision, 16.16 fixed point (i32)
//   name table     0  version u16, count u16, storageOffset u16
//                  6  count records of 12 bytes: platformID, encodingID, languageID, nameID,
//                     length, offset (u16); the string lies at storageOffset + offset
namespace typloom::fonts {
namespace {

constexpr std::uint32_t Tag(const char (&t)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(t[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(t[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(t[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(t[3]));
}

constexpr std::uint32_t TrueTypeOutlines = 0x00010000;
constexpr std::uint32_t CffOutlines = Tag("OTTO");
constexpr std::uint32_t CollectionTag = Tag("ttcf");
constexpr std::uint32_t NameTag = Tag("name");
constexpr std::uint32_t HeadTag = Tag("head");
constexpr std::uint32_t CffTag = Tag("CFF ");
constexpr std::uint32_t Cff2Tag = Tag("CFF2");
constexpr std::uint32_t GlyfTag = Tag("glyf");

constexpr std::uint16_t FullNameId = 4, VersionId = 5;
constexpr std::uint16_t WindowsPlatform = 3, WindowsSymbol = 0, WindowsUnicodeBmp = 1, WindowsUnicodeFull = 10;
constexpr std::uint16_t WindowsUsEnglish = 0x0409;
constexpr std::uint16_t MacPlatform = 1, MacRoman = 0, MacEnglish = 0;

// A registry value name holds at most 16,383 characters, the type word in brackets included.
constexpr std::size_t MaxFullName = 16383 - (sizeof(" (TrueType)") - 1);

// Unicode of the Macintosh Roman bytes 0x80 to 0xFF (0x00 to 0x7F are ASCII).
constexpr char16_t MacRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

[[noreturn]] void Unreadable(const std::string& why) { throw Failure(failure::FontTablesUnreadable, why); }

// Big-endian numbers of a piece whose size has been checked.
std::uint16_t U16(std::string_view piece, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(piece[at]) << 8 |
                                      static_cast<unsigned char>(piece[at + 1]));
}
std::uint32_t U32(std::string_view piece, std::size_t at) {
    return static_cast<std::uint32_t>(U16(piece, at)) << 16 | U16(piece, at + 2);
}

// The file, read a piece at a time: the readers ask for the directories, the name records and
// the names, never for the whole file. The positions come from the file, so each is checked
// against the length in 64 bits before it is read.
class FontFile {
public:
    explicit FontFile(interfaces::ReadableFile& file)
        : file_(file), length_(static_cast<std::uint64_t>(file.Length())) {}
    std::uint64_t Length() const { return length_; }
    bool Holds(std::uint64_t offset, std::uint64_t count) const {
        return offset <= length_ && count <= length_ - offset;
    }
    // `count` bytes at `offset`, which the file Holds.
    std::string Read(std::uint64_t offset, std::uint64_t count) {
        return file_.ReadAt(static_cast<std::int64_t>(offset), static_cast<std::size_t>(count));
    }
    // The same; `outside` is the text for a piece that does not lie wholly inside.
    std::string Piece(std::uint64_t offset, std::uint64_t count, const char* outside) {
        if (!Holds(offset, count))
            Unreadable(texts::Format(outside, {std::to_string(count), std::to_string(offset), std::to_string(length_)}));
        return Read(offset, count);
    }

private:
    interfaces::ReadableFile& file_;
    std::uint64_t length_;
};

// Bytes in memory as a file; the readers check every range before they read it.
class BytesFile : public interfaces::ReadableFile {
public:
    explicit BytesFile(std::string_view bytes) : bytes_(bytes) {}
    std::int64_t Length() override { return static_cast<std::int64_t>(bytes_.size()); }
    std::string ReadAt(std::int64_t offset, std::size_t count) override {
        return std::string(bytes_.substr(static_cast<std::size_t>(offset), count));
    }

private:
    std::string_view bytes_;
};

struct TableRecord {
    std::uint32_t offset, length;
};

// A damaged name is still a name: a surrogate without its pair, and a last odd byte, each become
// U+FFFD, as the system's own conversions do.
std::string FromUtf16Be(std::string_view bytes) {
    std::string name;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = U16(bytes, i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = U16(bytes, i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        text::AppendUtf8(name, c >= 0xD800 && c <= 0xDFFF ? text::ReplacementCharacter : c);
    }
    if (bytes.size() % 2) text::AppendUtf8(name, text::ReplacementCharacter);
    return name;
}

std::string FromMacRoman(std::string_view bytes) {
    std::string text;
    for (unsigned char b : bytes) text::AppendUtf8(text, b < 0x80 ? char32_t(b) : char32_t(MacRomanHigh[b - 0x80]));
    return text;
}

struct NameRecord {
    std::uint16_t platform, encoding, language, length;
    std::uint32_t at;  // in the name table: its storage offset and the record's offset
};

// 0 is the record to take first; Unusable is none to take. Of equal preference the first in the
// table wins. The Windows records are the ones the system itself names the font by; their
// Symbol encoding holds UTF-16 text as the Unicode ones do.
constexpr int Unusable = 4;
int Preference(const NameRecord& r) {
    if (r.platform == WindowsPlatform &&
        (r.encoding == WindowsSymbol || r.encoding == WindowsUnicodeBmp || r.encoding == WindowsUnicodeFull))
        return r.language == WindowsUsEnglish ? 0 : 1;
    if (r.platform == MacPlatform && r.encoding == MacRoman) return r.language == MacEnglish ? 2 : 3;
    return Unusable;
}

// The record of the name ID to take, none when the table has no usable one. The table lies
// inside the file.
std::optional<NameRecord> ChosenRecord(FontFile& file, const TableRecord& table, std::uint16_t id) {
    if (table.length < 6) Unreadable(texts::NameTableWithoutHeader);
    const std::string header = file.Read(table.offset, 6);
    const std::uint16_t count = U16(header, 2), storage = U16(header, 4);
    if (6 + 12 * std::uint64_t{count} > table.length)
        Unreadable(texts::Format(texts::NameTableWithoutRecords, {std::to_string(count)}));
    const std::string records = file.Read(std::uint64_t{table.offset} + 6, 12 * std::uint64_t{count});
    std::optional<NameRecord> best;
    int bestPreference = Unusable;
    for (std::size_t at = 0; at < records.size(); at += 12) {
        if (U16(records, at + 6) != id) continue;
        NameRecord r{U16(records, at), U16(records, at + 2), U16(records, at + 4), U16(records, at + 8),
                     std::uint32_t{storage} + U16(records, at + 10)};
        if (int preference = Preference(r); preference < bestPreference) {
            best = r;
            bestPreference = preference;
        }
    }
    return best;
}

// The record's string, none when it does not lie inside its table.
std::optional<std::string> StringOf(FontFile& file, const TableRecord& table, const NameRecord& record) {
    if (std::uint64_t{record.at} + record.length > table.length) return std::nullopt;
    return file.Read(std::uint64_t{table.offset} + record.at, record.length);
}

// The record's string in UTF-8.
std::string TextOf(const NameRecord& record, std::string_view bytes) {
    return record.platform == WindowsPlatform ? FromUtf16Be(bytes) : FromMacRoman(bytes);
}

std::string FullNameIn(FontFile& file, const TableRecord& table) {
    const std::optional<NameRecord> record = ChosenRecord(file, table, FullNameId);
    if (!record) Unreadable(texts::NoFullName);
    const std::optional<std::string> bytes = StringOf(file, table, *record);
    if (!bytes)
        Unreadable(texts::Format(texts::FullNameOutside, {std::to_string(record->length), std::to_string(record->at),
                                                          std::to_string(table.length)}));
    std::string name = TextOf(*record, *bytes);
    // No value name may hold a control character: C0 controls, DEL, and the C1 controls (U+0080
    // to U+009F, C2 80 to C2 9F in UTF-8).
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool c1 = c == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0;
        if (c < 0x20 || c == 0x7F || c1) Unreadable(texts::FullNameWithControl);
    }
    if (name.find_first_not_of(' ') == std::string::npos) Unreadable(texts::FullNameEmpty);
    return name;
}

struct SingleFont {
    bool postScript = false;
    bool hasOutlines = false;
    std::string fullName;
};

// The table records, 16 bytes each, of the font whose table directory begins at `at`.
std::string TableRecords(FontFile& file, std::uint64_t at) {
    const std::string header = file.Piece(at, 12, texts::TableDirectoryOutside);
    const std::uint32_t version = U32(header, 0);
    if (version != TrueTypeOutlines && version != CffOutlines)
        Unreadable(texts::NoOpenTypeFont);
    return file.Piece(at + 12, 16 * std::uint64_t{U16(header, 4)}, texts::TableDirectoryOutside);
}

// The first record of the tag.
std::optional<TableRecord> Find(std::string_view records, std::uint32_t tag) {
    for (std::size_t r = 0; r < records.size(); r += 16)
        if (U32(records, r) == tag) return TableRecord{U32(records, r + 8), U32(records, r + 12)};
    return std::nullopt;
}

SingleFont ReadFont(FontFile& file, std::uint64_t at) {
    const std::string records = TableRecords(file, at);
    const std::optional<TableRecord> names = Find(records, NameTag);
    if (!names) Unreadable(texts::NoNameTable);
    SingleFont font;
    font.postScript = Find(records, CffTag) || Find(records, Cff2Tag);
    font.hasOutlines = font.postScript || Find(records, GlyfTag);
    if (!file.Holds(names->offset, names->length))
        Unreadable(texts::Format(texts::NameTableOutside, {std::to_string(names->length), std::to_string(names->offset),
                                                           std::to_string(file.Length())}));
    font.fullName = FullNameIn(file, *names);
    if (font.fullName.size() > MaxFullName) Unreadable(texts::FullNameTooLong);
    return font;
}

// 16.16 fixed point as a person reads it: three decimals, rounded to nearest.
std::string FixedText(std::int32_t fixed) {
    const std::uint64_t magnitude = fixed < 0 ? static_cast<std::uint64_t>(-std::int64_t{fixed}) : fixed;
    const std::uint64_t thousandths = (magnitude * 1000 + 0x8000) >> 16;
    std::string text = fixed < 0 && thousandths ? "-" : "";
    text += std::to_string(thousandths / 1000);
    text += '.';
    const std::string decimals = std::to_string(thousandths % 1000);
    text.append(3 - decimals.size(), '0');
    text += decimals;
    return text;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first number of a version string ("Version 2.001; ttfautohint" gives 2.001): its digits,
// then a point and the digits after it if there are any; none without digits, or past what
// 16.16 holds.
std::optional<FontVersion> VersionOfText(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !IsDigit(text[start])) ++start;
    if (start == text.size()) return std::nullopt;
    std::size_t end = start;
    std::uint64_t whole = 0;
    for (; end < text.size() && IsDigit(text[end]); ++end) {
        whole = whole * 10 + (text[end] - '0');
        if (whole > 0x7FFF) return std::nullopt;
    }
    // Digits past the ninth are left out of the value: they move it by less than a ten-thousandth
    // of a 65536th.
    std::uint64_t fraction = 0, scale = 1;
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1]))
        for (++end; end < text.size() && IsDigit(text[end]); ++end)
            if (scale < 1'000'000'000) {
                fraction = fraction * 10 + (text[end] - '0');
                scale *= 10;
            }
    const std::uint64_t revision = (whole << 16) + (fraction * 0x20000 + scale) / (2 * scale);
    if (revision > 0x7FFFFFFF) return std::nullopt;
    return FontVersion{static_cast<std::int32_t>(revision), std::string(text.substr(start, end - start))};
}

// Throws what the table directory's and the name table's readers throw.
std::optional<FontVersion> VersionIn(FontFile& file) {
    std::uint64_t at = 0;
    if (file.Length() >= 12) {
        const std::string header = file.Read(0, 12);
        if (U32(header, 0) == CollectionTag) {
            if (U32(header, 8) == 0 || !file.Holds(12, 4)) return std::nullopt;
            at = U32(file.Read(12, 4), 0);
        }
    }
    const std::string records = TableRecords(file, at);
    if (const std::optional<TableRecord> head = Find(records, HeadTag);
        head && head->length >= 8 && file.Holds(head->offset, head->length)) {
        const auto revision = static_cast<std::int32_t>(U32(file.Read(std::uint64_t{head->offset} + 4, 4), 0));
        return FontVersion{revision, FixedText(revision)};
    }
    const std::optional<TableRecord> names = Find(records, NameTag);
    if (!names || !file.Holds(names->offset, names->length)) return std::nullopt;
    const std::optional<NameRecord> record = ChosenRecord(file, *names, VersionId);
    const std::optional<std::string> bytes = record ? StringOf(file, *names, *record) : std::nullopt;
    if (!bytes) return std::nullopt;
    return VersionOfText(TextOf(*record, *bytes));
}

}  // namespace

FontNames ReadFontNames(interfaces::ReadableFile& source) {
    FontFile file(source);
    if (file.Length() < 12) Unreadable(texts::Format(texts::FontTooShort, {std::to_string(file.Length())}));
    const std::string header = file.Read(0, 12);
    FontNames names;
    if (U32(header, 0) != CollectionTag) {
        if (U32(header, 0) != TrueTypeOutlines && U32(header, 0) != CffOutlines)
            Unreadable(texts::NoOpenTypeFontOrCollection);
        SingleFont font = ReadFont(file, 0);
        names.postScript = font.postScript;
        names.hasOutlines = font.hasOutlines;
        names.fullName = std::move(font.fullName);
        return names;
    }
    names.collection = true;
    names.hasOutlines = true;
    const std::uint32_t count = U32(header, 8);
    if (count == 0) Unreadable(texts::EmptyCollection);
    if (!file.Holds(12, 4 * std::uint64_t{count}))
        Unreadable(texts::Format(texts::FontListOutside, {std::to_string(4 * std::uint64_t{count}), "12",
                                                          std::to_string(file.Length())}));
    for (std::uint32_t i = 0; i < count; ++i) {
        SingleFont font;
        try {
            // One offset at a time: the names' limit below ends a forged count long before its end.
            font = ReadFont(file, U32(file.Read(12 + 4 * std::uint64_t{i}, 4), 0));
        } catch (const Failure& f) {
            if (f.number != failure::FontTablesUnreadable) throw;
            Unreadable(texts::Format(texts::CollectionFontUnreadable, {std::to_string(i + 1), f.description}));
        }
        names.hasOutlines = names.hasOutlines && font.hasOutlines;
        if (i) names.fullName += " & ";
        names.fullName += font.fullName;
        // Checked as the names grow, so that a forged count cannot make the text huge.
        if (names.fullName.size() > MaxFullName)
            Unreadable(texts::FullNamesTooLong);
    }
    return names;
}

FontNames ReadFontNames(std::string_view bytes) {
    BytesFile file(bytes);
    return ReadFontNames(file);
}

std::optional<FontVersion> ReadFontVersion(std::string_view bytes) {
    // Damage the names' readers report is, for the version, only the lack of one.
    try {
        BytesFile file(bytes);
        FontFile font(file);
        return VersionIn(font);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

const char* TypeOf(const FontNames& names) { return names.postScript && !names.collection ? "OpenType" : "TrueType"; }

}  // namespace typloom::fonts
