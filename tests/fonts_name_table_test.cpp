/*
 * Checks what ReadFontNames and ReadFontVersion get out of font bytes, and how each treats damaged
 * input: the first throws a Failure with its cause, the second gives no version. The larger tests
 * are tables of rows: helpers build a font from its tables, Patched forges one four-byte field,
 * often at a place found by RecordAt, and a loop compares the results, naming the row that fails.
 * LargeFont plays a file, to show which bytes are asked for and that failed reads are passed on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "font_bytes.h"
#include "fonts/name_table.h"
#include "fonts_fixture.h"

namespace typloom::fonts {
namespace {
using namespace font_bytes;
using fonts::test::FailureOf;

// The font's bytes with four bytes at `at` replaced by `value`.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value) {
    // `bytes` is a copy, so the caller's font stays as it was. The field is overwritten, not
    // inserted, so the offsets of later tables still hold.
    bytes.replace(at, 4, U32(value));
    return bytes;
}
// Where the record of the table `tag` in a single font's directory begins.
std::size_t RecordAt(const FontTables& font, std::string_view tag) {
    // A 12-byte header comes before the 16-byte records, here in the order of `font.tables`: the
    // second begins at 12 + 16 = 28. Within a record the table's offset is at +8 and its length at
    // +12, which is where the tests patch.
    for (std::size_t i = 0; i < font.tables.size(); ++i)
        if (font.tables[i].tag == tag) return 12 + 16 * i;
    // Zero means the tag is absent, as the first record begins at 12. Callers don't check for it,
    // so they must ask for a table the font has.
    return 0;
}
// Takes the name table as raw bytes, so that it can be cut or forged. The font has no head table,
// which the version tests rely on.
FontTables WithName(std::uint32_t version, std::string nameTable) {
    return {version, {{"glyf", "glyphs.."}, {"name", std::move(nameTable)}}};
}

TEST(NameTable, ReadsTheFullNameOfAFontOrOfEachFontOfACollection) {
    const FontTables alpha = TrueTypeFont({WindowsName(u"Alpha Sans")});
    const FontTables beta = CffFont({WindowsName(u"Beta Serif Bold")});
    struct Case {
        const char* what;
        std::string bytes;
        // The values are collection, postScript and fullName; hasOutlines has its own test. In a
        // collection the names are joined with " & " in order, and postScript is false here
        // although the second font has CFF outlines.
        FontNames names;
        const char* type;
    } cases[] = {
        {"TrueType outlines", Font(alpha), {false, false, "Alpha Sans"}, "TrueType"},
        {"CFF outlines", Font(beta), {false, true, "Beta Serif Bold"}, "OpenType"},
        {"CFF2 outlines", Font(CffFont({WindowsName(u"Gamma")}, "CFF2")), {false, true, "Gamma"}, "OpenType"},
        {"a collection of two", Collection({alpha, beta}), {true, false, "Alpha Sans & Beta Serif Bold"}, "TrueType"},
    };
    for (const Case& c : cases) {
        FontNames names = ReadFontNames(c.bytes);
        EXPECT_EQ(names.collection, c.names.collection) << c.what;
        EXPECT_EQ(names.postScript, c.names.postScript) << c.what;
        EXPECT_EQ(names.fullName, c.names.fullName) << c.what;
        EXPECT_STREQ(TypeOf(names), c.type) << c.what;
    }
}

// Outlines the system's font layer draws are TrueType's (glyf) or PostScript's (CFF, CFF2);
// colour bitmaps alone are not enough. In a collection every font needs its own.
TEST(NameTable, TellsWhetherEveryFontHasOutlines) {
    const FontTables glyf = TrueTypeFont({WindowsName(u"Alpha")}), cff = CffFont({WindowsName(u"Beta")});
    const FontTables bitmaps = BitmapFont({WindowsName(u"Emoji")});
    // The version set below announces PostScript outlines while the directory has no CFF or CFF2
    // table, so the row shows that the tables decide, not the header.
    FontTables cffHeaderOnly = BitmapFont({WindowsName(u"Bare")}, {"sbix"});
    cffHeaderOnly.version = CffVersion;
    struct Case {
        const char* what;
        std::string bytes;
        bool hasOutlines;
    } cases[] = {
        {"glyf", Font(glyf), true},
        {"CFF", Font(cff), true},
        {"CFF2", Font(CffFont({WindowsName(u"Gamma")}, "CFF2")), true},
        {"CBDT and CBLC alone", Font(bitmaps), false},
        {"sbix alone", Font(BitmapFont({WindowsName(u"Emoji")}, {"sbix"})), false},
        {"an OTTO header without CFF", Font(cffHeaderOnly), false},
        {"glyf beside colour bitmaps", Font({TrueTypeVersion, {{"CBDT", "b"}, {"glyf", "g"}, {"name", NameTable({WindowsName(u"A")})}}}), true},
        {"a collection of outline fonts", Collection({glyf, cff}), true},
        {"a collection whose second font has bitmaps alone", Collection({glyf, bitmaps}), false},
        {"a collection whose first font has bitmaps alone", Collection({bitmaps, cff}), false},
    };
    for (const Case& c : cases) {
        const FontNames names = ReadFontNames(c.bytes);
        EXPECT_EQ(names.hasOutlines, c.hasOutlines) << c.what;
        EXPECT_FALSE(names.fullName.empty()) << c.what;  // the names are read all the same
    }
}

// The Windows records are the system's own names of the font: US English of any Windows encoding
// (Unicode BMP, full Unicode or Symbol), else the first of them; the Macintosh only without any.
TEST(NameTable, ChoosesTheFullNameRecord) {
    constexpr std::uint16_t German = 0x0407, French = 0x040C, Russian = 0x0419, Japanese = 0x0411;
    const auto symbol = [](std::u16string_view text, std::uint16_t language = 0x0409) {
        return NameRecord{3, 0, language, 4, Utf16Be(text)};
    };
    // Takes the string's bytes as they are, so that rows can hold lone surrogates or an odd number
    // of bytes.
    const auto raw = [](std::string bytes) { return NameRecord{3, 1, 0x0409, 4, std::move(bytes)}; };
    // Each unpaired surrogate becomes one U+FFFD (EF BF BD) and the unit after it is still read:
    // D800 then 'C' gives U+FFFD and "C". A leftover single byte gives U+FFFD too. Strings can lie
    // next to each other in the table, so the decoder must stop at the record's length even when
    // the next string begins with a matching low surrogate.
    struct Case {
        const char* what;
        // Order matters when no Windows record is US English: the first one wins. Macintosh
        // strings are in Mac Roman, where 8E is é, DB the euro sign and A5 the bullet.
        std::vector<NameRecord> records;
        // A literal is split after a hex escape when the next letter is itself a hex digit, as
        // before "ais", since the escape would swallow it.
        std::string name;  // UTF-8
    } cases[] = {
        {"US English among other languages and platforms",
         {MacName("Mac"), WindowsName(u"Deutsch", German), WindowsName(u"English"),
          WindowsName(u"Fran\u00e7ais", French)},
         "English"},
        {"US English of the Symbol encoding after another language",
         {WindowsName(u"Deutsch", German), symbol(u"Symbol English")}, "Symbol English"},
        {"the first Windows record in another language",
         {MacName("Mac"), WindowsName(u"Fran\u00e7ais", French), WindowsName(u"Deutsch", German)},
         "Fran\xC3\xA7" "ais"},
        {"a Symbol record before the Macintosh", {MacName("Mac"), symbol(u"Pi Symbols", German)}, "Pi Symbols"},
        {"Macintosh only, English first", {MacName("Autre", 2), MacName("Caf\x8E \xDB 1\xA5")},
         "Caf\xC3\xA9 \xE2\x82\xAC 1\xE2\x80\xA2"},
        {"Macintosh only, another language", {MacName("Autre", 2)}, "Autre"},
        {"Cyrillic",
         {MacName("Shrift"),
          WindowsName(u"\u0428\u0440\u0438\u0444\u0442 \u041e\u0431\u044b\u0447\u043d\u044b\u0439", Russian)},
         "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82 \xD0\x9E\xD0\xB1\xD1\x8B\xD1\x87\xD0\xBD\xD1\x8B\xD0\xB9"},
        {"Japanese", {MacName("Meiryo"), WindowsName(u"\u30e1\u30a4\u30ea\u30aa", Japanese)},
         "\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA"},
        {"full Unicode, a character outside the BMP", {{3, 10, 0x0409, 4, Utf16Be(u"Smile \U0001F600")}},
         "Smile \xF0\x9F\x98\x80"},
        {"a high surrogate at the end", {raw(U16('A') + U16(0xD800))}, "A\xEF\xBF\xBD"},
        {"a high surrogate before no low one", {raw(U16(0xD800) + U16('C'))}, "\xEF\xBF\xBD" "C"},
        {"a low surrogate alone", {raw(U16('B') + U16(0xDC00) + U16('B'))}, "B\xEF\xBF\xBD" "B"},
        {"a low surrogate before a high one", {raw(U16(0xDC00) + U16(0xD800))}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"the pair's low half in the next string, not taken",
         {raw(U16('A') + U16(0xD800)), {3, 1, 0x0409, 1, U16(0xDC00) + U16('B')}}, "A\xEF\xBF\xBD"},
        {"an odd length", {raw(std::string("\0A\0", 3))}, "A\xEF\xBF\xBD"},
        {"other name IDs, platforms and encodings passed over",
         {WindowsName(u"Family", 0x0409, 1), {0, 3, 0, 4, Utf16Be(u"Unicode platform")},
          {3, 2, 0x0409, 4, "ShiftJIS"}, {1, 1, 11, 4, "Japanese Mac"}, MacName("Full")},
         "Full"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadFontNames(Font(TrueTypeFont(c.records))).fullName, c.name) << c.what;
}

TEST(NameTable, DamagedOrNamelessFilesFailWithTheirCause) {
    const FontTables alpha = TrueTypeFont({WindowsName(u"Alpha")});
    const std::string alphaBytes = Font(alpha);
    const std::size_t nameRecord = RecordAt(alpha, "name");
    // The whole table is 6 bytes of header, 12 of record and 10 for "Alpha" in UTF-16, 28 in all.
    // Cutting 2 leaves the record intact but its string, from 18 to 28, runs past the end at 26.
    std::string cutName = NameTable({WindowsName(u"Alpha")});
    cutName.resize(cutName.size() - 2);
    const std::string emptyCollection = "ttcf" + U16(1) + U16(0) + U32(0);
    // Values near 2^32 check that sums do not wrap: 0xFFFFFFF0 + 28 would be 12 in 32 bits and
    // seem to lie inside the file. The forged font count needs a list of 4 × 4294967295 =
    // 17179869180 bytes, which takes 64 bits as well.
    struct Case {
        const char* what;
        // In a collection the fonts' offsets follow the 12-byte header, four bytes each: patching
        // at 16 moves the second font, and a zero at 12 points the first font back at the
        // collection's own "ttcf".
        std::string bytes;
        // Only a part of the description, so a row may leave out what comes before or after it. In
        // the last row 2100 names of 5 letters and 2099 separators of 3 make 16797 characters,
        // past the 16383 Windows allows for a value name.
        std::string cause;
    } cases[] = {
        {"no name ID 4", Font(TrueTypeFont({WindowsName(u"Family", 0x0409, 1), WindowsName(u"Bold", 0x0409, 2)})),
         "it has no full name (name ID 4) for Windows in Unicode or Symbol, or for the Macintosh in Roman"},
        {"only other platforms and encodings",
         Font(TrueTypeFont({{0, 3, 0, 4, Utf16Be(u"Unicode platform")}, {1, 1, 11, 4, "Japanese Mac"}})),
         "no full name"},
        {"empty file", "", "it is too short to be a font (0 bytes)"},
        {"too short", std::string("OTTO\0\x01", 6), "too short to be a font (6 bytes)"},
        {"not a font", "PK\x03\x04" + std::string(40, '\0'),
         "it is no OpenType font or collection: it begins with neither 00 01 00 00, \"OTTO\" nor \"ttcf\""},
        {"table directory cut", alphaBytes.substr(0, 30),
         "its table directory (48 bytes at offset 12) lies outside the file (30 bytes)"},
        {"no name table", Font({TrueTypeVersion, {{"glyf", "x"}}}), "it has no name table"},
        {"name table far outside", Patched(alphaBytes, nameRecord + 8, 0xFFFFFFF0),
         "its name table (" + std::to_string(cutName.size() + 2) +
             " bytes at offset 4294967280) lies outside the file"},
        {"name table length past the end", Patched(alphaBytes, nameRecord + 12, 0xFFFFFFFF),
         "its name table (4294967295 bytes at offset"},
        {"name table shorter than its header", Font(WithName(TrueTypeVersion, std::string(4, '\0'))),
         "its name table is too short for its header"},
        {"more records than the table holds", Font(WithName(TrueTypeVersion, U16(0) + U16(100) + U16(6))),
         "its name table is too short for its 100 name records"},
        {"full name past the table's end", Font(WithName(TrueTypeVersion, cutName)),
         "its full name (name ID 4) (10 bytes at offset 18) lies outside its name table (26 bytes)"},
        {"storage offset past the table's end",
         Font(WithName(TrueTypeVersion, NameTable({WindowsName(u"Alpha")}).replace(4, 2, U16(0xFFFF)))),
         "its full name (name ID 4) (10 bytes at offset 65535) lies outside its name table"},
        {"empty full name", Font(TrueTypeFont({WindowsName(u"")})), "its full name (name ID 4) is empty"},
        {"blank full name", Font(TrueTypeFont({WindowsName(u"   ")})), "is empty"},
        {"control character", Font(TrueTypeFont({WindowsName(u"Tab\tName")})), "holds a control character"},
        {"control character in a Symbol record", Font(TrueTypeFont({{3, 0, 0x0409, 4, Utf16Be(u"Line\nBreak")}})),
         "holds a control character"},
        {"NUL in a Macintosh name", Font(TrueTypeFont({MacName(std::string("A\0B", 3))})), "holds a control character"},
        {"DEL", Font(TrueTypeFont({WindowsName(u"Del\x7FName")})), "holds a control character"},
        {"a C1 control", Font(TrueTypeFont({WindowsName(u"C1\x85Name")})), "holds a control character"},
        {"too long for a value name", Font(TrueTypeFont({WindowsName(std::u16string(16373, u'x'))})),
         "its full name is longer than a registry value name can be"},
        {"collection of no fonts", emptyCollection, "it is a collection of no fonts"},
        {"forged font count", "ttcf" + U16(1) + U16(0) + U32(0xFFFFFFFF) + U32(16),
         "its collection's list of fonts (17179869180 bytes at offset 12) lies outside the file (16 bytes)"},
        {"collection's font outside the file", Patched(Collection({alpha, alpha}), 16, 0x7FFFFFFF),
         "font 2 of the collection: its table directory (12 bytes at offset 2147483647) lies outside the file"},
        {"collection's second font nameless",
         Collection({alpha, TrueTypeFont({WindowsName(u"Family", 0x0409, 1)})}),
         "font 2 of the collection: it has no full name (name ID 4)"},
        {"collection within a collection", Patched(Collection({alpha}), 12, 0),
         "font 1 of the collection: it is no OpenType font: it begins with neither 00 01 00 00 nor \"OTTO\""},
        {"names too long together", Collection(std::vector<FontTables>(2100, alpha)),
         "its full names are longer together than a registry value name can be"},
    };
    for (const Case& c : cases) {
        std::optional<Failure> f = FailureOf([&] { ReadFontNames(c.bytes); });
        // Stops the test when nothing was thrown, because the next lines read through `f`.
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->number, failure::FontTablesUnreadable) << c.what;
        EXPECT_NE(f->description.find(c.cause), std::string::npos) << c.what << ": " << f->description;
    }
}

TEST(NameTable, EveryCutShortOfTheLastNameFails) {
    const std::string bytes = Collection({TrueTypeFont({WindowsName(u"Alpha")}), CffFont({MacName("Beta")})});
    // Zeros after the last name are padding that no name needs, so losing them must not fail; the
    // last line of the test checks this with a cut exactly at `end`.
    const std::size_t end = bytes.find_last_not_of('\0') + 1;  // the "a" of "Beta", in the last table
    for (std::size_t length = 0; length < end; ++length) {
        std::optional<Failure> f = FailureOf([&] { ReadFontNames(std::string_view(bytes).substr(0, length)); });
        ASSERT_TRUE(f) << length;
        EXPECT_EQ(f->number, failure::FontTablesUnreadable) << length;
    }
    EXPECT_EQ(ReadFontNames(std::string_view(bytes).substr(0, end)).fullName, "Alpha & Beta");
}

// A font file far larger than its directories and names: the bytes given, then zeros to its
// length, as a sparse file reads. It notes what is read, and fails reads from `failFrom` on.
class LargeFont : public interfaces::ReadableFile {
public:
    // `touched_` is sized from `start_` because `start` has been moved from by then. This needs
    // `start_` declared before `touched_`, since members are initialised in the order of
    // declaration.
    LargeFont(std::string start, std::int64_t length)
        : start_(std::move(start)), length_(length), touched_(start_.size(), false) {}
    std::int64_t Length() override { return length_; }
    std::string ReadAt(std::int64_t offset, std::size_t count) override {
        // A read must lie wholly within the length; none is cut short. Only its start is compared
        // with `failFrom`: 8 bytes from 10 are still given when `failFrom` is 12.
        if (offset < 0 || offset + static_cast<std::int64_t>(count) > length_ || offset >= failFrom)
            throw Failure(failure::FileAccess, "read outside");
        // Counts the bytes asked for, including zeros past the given bytes and bytes read again.
        read += count;
        std::string bytes(count, '\0');
        // Bytes past the given ones stay zero and are not marked. `offset` is not negative here,
        // so mixing it with unsigned values keeps the sum right.
        for (std::size_t i = 0; i < count && offset + i < start_.size(); ++i) {
            bytes[i] = start_[offset + i];
            touched_[offset + i] = true;
        }
        return bytes;
    }
    // Whether any byte of the first occurrence of `part` in the given bytes was read.
    bool ReadAny(std::string_view part) const {
        // `part` must occur in the given bytes, or the iterators below would be built from npos.
        const std::size_t at = start_.find(part);
        return std::any_of(touched_.begin() + at, touched_.begin() + at + part.size(), [](bool t) { return t; });
    }
    std::uint64_t read = 0;
    std::int64_t failFrom = INT64_MAX;

private:
    std::string start_;
    std::int64_t length_;
    std::vector<bool> touched_;
};

// The directories, the name records and the names are all that is read, whatever the size of
// the file and its outlines: the names come out as from the whole file in memory, and the
// outlines are never read.
TEST(NameTable, AFileIsReadOnlyWhereItsDirectoriesAndNamesLie) {
    constexpr std::int64_t FourGiB = std::int64_t{1} << 32;
    FontTables alpha = TrueTypeFont({WindowsName(u"Alpha"), WindowsName(u"Alpha Bold", 0x0409, 2)});
    FontTables beta = CffFont({MacName("Beta")});
    const std::string single = Font(alpha), collection = Collection({alpha, beta});
    // The outlines' table said to run over nearly all of the four gigabytes.
    const std::string huge = Patched(single, RecordAt(alpha, "glyf") + 12, 0xFFFFFF00);
    struct Case {
        const char* what;
        std::string start;
        std::string fullName;
    } cases[] = {
        {"a single font", single, "Alpha"},
        {"a collection", collection, "Alpha & Beta"},
        {"outlines of four gigabytes", huge, "Alpha"},
    };
    for (const Case& c : cases) {
        LargeFont file(c.start, FourGiB - 1);
        EXPECT_EQ(ReadFontNames(file).fullName, c.fullName) << c.what;
        // The same bytes without the long tail must give the same names. In the third row the
        // outlines' table then runs far past the end, and the names are read all the same.
        EXPECT_EQ(ReadFontNames(c.start).fullName, c.fullName) << c.what;
        // Less than the small font itself, so reading the whole file, or the outlines of the third
        // row, would exceed it at once.
        EXPECT_LT(file.read, c.start.size()) << c.what;
        EXPECT_FALSE(file.ReadAny("glyphs..")) << c.what;
        // The single fonts have no CFF table, so the search comes first and keeps ReadAny from
        // being asked for bytes that are absent.
        EXPECT_FALSE(c.start.find("charstrings") != std::string::npos && file.ReadAny("charstrings")) << c.what;
    }
}

// A read that fails is the file's failure, not a damaged font's, in a collection too.
TEST(NameTable, TheFilesOwnFailuresPassThrough) {
    const std::string collection = Collection({TrueTypeFont({WindowsName(u"Alpha")}), CffFont({MacName("Beta")})});
    // The refusals begin at the header, at the list of fonts, at 40 and eight bytes before the
    // end, near the last name. The cast makes all four values int, as a braced list in a
    // range-based for needs one type.
    for (std::int64_t failFrom : {0, 12, 40, static_cast<int>(collection.size()) - 8}) {
        LargeFont file(collection, static_cast<std::int64_t>(collection.size()));
        file.failFrom = failFrom;
        std::optional<Failure> f = FailureOf([&] { ReadFontNames(file); });
        ASSERT_TRUE(f) << failFrom;
        // Number and text must arrive unchanged, not turned into FontTablesUnreadable nor given a
        // "font 2 of the collection: " in front.
        EXPECT_EQ(f->number, failure::FileAccess) << failFrom;
        EXPECT_EQ(f->description, "read outside") << failFrom;
    }
}

NameRecord VersionName(std::u16string_view text, std::uint16_t language = 0x0409) {
    return WindowsName(text, language, 5);
}
// A TrueType font without a head table.
FontTables Headless(const std::vector<NameRecord>& names) { return WithName(TrueTypeVersion, NameTable(names)); }

TEST(FontVersion, ReadsTheHeadTablesRevisionElseTheVersionString) {
    constexpr std::uint16_t German = 0x0407;
    // The two sources disagree, 2.0 in the head table and 4.5 in the version string, so the result
    // shows which one was used.
    const FontTables withHead = TrueTypeFont({WindowsName(u"Alpha"), VersionName(u"Version 4.5")}, 0x00020000);
    const std::string withHeadBytes = Font(withHead);
    const std::size_t head = RecordAt(withHead, "head");
    const FontTables headless = Headless({WindowsName(u"A"), VersionName(u"Version 1.0")});
    // With no head table the version can come from the string alone. Its number is kept as
    // written, "001.000" included, while a head revision is given three decimals.
    const auto nameOnly = [](const char16_t* version) {
        return Font(Headless({WindowsName(u"A"), VersionName(version)}));
    };
    // A result of 4.5 means that the head table was passed over for the version string. The
    // revision is the second four bytes of the table, so 8 bytes are enough and 7 are not.
    const auto headOf = [](std::string head) {
        return Font({TrueTypeVersion, {{"head", std::move(head)}, {"name", NameTable({VersionName(u"Version 4.5")})}}});
    };
    // A head revision is signed 16.16: 0x00018000 is 1 + 32768/65536 = 1.5, and 0xFFFF8000 is
    // -0.5. The text is rounded, so 0x1000, which is 0.0625, gives "0.063", while `revision` keeps
    // the exact value.
    struct Case {
        const char* what;
        // A damaged head table falls back to the version string; a damaged directory or name table
        // gives no version. In a collection the first font's version string comes before the
        // second font's head table.
        std::string bytes;
        // A number from a string is rounded to the nearest 1/65536: .001 × 65536 = 65.536 gives
        // 66, or 0x42. The range is checked after rounding: .99999 gives 65535 and still fits,
        // while .9999999 gives 65536, which would carry 32767 over to 32768.
        std::optional<FontVersion> version;
    } cases[] = {
        {"a half", TrueTypeNamedVersion("Alpha", 0x00018000), FontVersion{0x00018000, "1.500"}},
        {"a whole number", TrueTypeNamedVersion("Alpha", 0x00020000), FontVersion{0x00020000, "2.000"}},
        {"rounded down", TrueTypeNamedVersion("Alpha", 0x0001028F), FontVersion{0x0001028F, "1.010"}},
        {"rounded up into the whole number", TrueTypeNamedVersion("Alpha", 0x0001FFFF),
         FontVersion{0x0001FFFF, "2.000"}},
        {"a thousandth and a half rounded up", TrueTypeNamedVersion("Alpha", 0x00001000), FontVersion{0x1000, "0.063"}},
        {"zero", TrueTypeNamedVersion("Alpha", 0), FontVersion{0, "0.000"}},
        {"negative", TrueTypeNamedVersion("Alpha", 0xFFFF8000), FontVersion{-0x8000, "-0.500"}},
        {"the largest", TrueTypeNamedVersion("Alpha", 0x7FFFFFFF), FontVersion{0x7FFFFFFF, "32768.000"}},
        {"the head table before the version string", withHeadBytes, FontVersion{0x00020000, "2.000"}},
        {"a head table of just 8 bytes", headOf(U32(0x00010000) + U32(0x00024000)), FontVersion{0x00024000, "2.250"}},
        {"a collection's first font",
         Collection({TrueTypeFont({WindowsName(u"A")}, 0x00030000), TrueTypeFont({WindowsName(u"B")}, 0x00040000)}),
         FontVersion{0x00030000, "3.000"}},
        {"a collection's first font without a head table",
         Collection({Headless({WindowsName(u"A"), VersionName(u"Version 1.25")}),
                     TrueTypeFont({WindowsName(u"B")}, 0x00040000)}),
         FontVersion{0x00014000, "1.25"}},
        {"a version string with more after it", nameOnly(u"Version 2.001; ttfautohint (v1.8.3)"),
         FontVersion{0x00020042, "2.001"}},
        {"a bare number", nameOnly(u"1.5"), FontVersion{0x00018000, "1.5"}},
        {"no decimals", nameOnly(u"Version 3"), FontVersion{0x00030000, "3"}},
        {"a point ending the number", nameOnly(u"Version 1.0."), FontVersion{0x00010000, "1.0"}},
        {"leading zeros as written", nameOnly(u"Version 001.000"), FontVersion{0x00010000, "001.000"}},
        {"the first of several numbers", nameOnly(u"OTF 1.010;PS 001.001;Core 1.0.29"),
         FontVersion{0x0001028F, "1.010"}},
        {"many decimals", nameOnly(u"Version 1.50000000000001"), FontVersion{0x00018000, "1.50000000000001"}},
        {"the largest that 16.16 holds", nameOnly(u"Version 32767.99999"), FontVersion{0x7FFFFFFF, "32767.99999"}},
        {"the record chosen as for the full name",
         Font(Headless({WindowsName(u"A"), VersionName(u"Version 9.0", German), VersionName(u"Version 2.5"),
                        MacName("Version 8.0", 0, 5)})),
         FontVersion{0x00028000, "2.5"}},
        {"a Macintosh record", Font(Headless({MacName("A"), MacName("Version 0.9", 0, 5)})),
         FontVersion{0xE666, "0.9"}},
        {"a head table too short", headOf(std::string(7, '\0')), FontVersion{0x00048000, "4.5"}},
        {"a head table outside the file", Patched(withHeadBytes, head + 8, 0xFFFFFFF0), FontVersion{0x00048000, "4.5"}},
        {"a head table's length past the end", Patched(withHeadBytes, head + 12, 0xFFFFFFFF),
         FontVersion{0x00048000, "4.5"}},
        {"a version string without a number", nameOnly(u"Regular"), std::nullopt},
        {"a number too large for 16.16", nameOnly(u"Version 32768.0"), std::nullopt},
        {"a number rounded up past 16.16", nameOnly(u"Version 32767.9999999"), std::nullopt},
        {"no head table, no version string", Font(Headless({WindowsName(u"A")})), std::nullopt},
        {"a head table too short, no version string", Font({TrueTypeVersion, {{"head", "1234567"}}}), std::nullopt},
        {"no head table, a name table outside the file",
         Patched(Font(headless), RecordAt(headless, "name") + 8, 0xFFFFFFF0), std::nullopt},
        {"a version string outside its name table",
         Font(WithName(TrueTypeVersion, NameTable({VersionName(u"Version 1.0")}).replace(4, 2, U16(0xFFFF)))),
         std::nullopt},
        {"more name records than the table holds", Font(WithName(TrueTypeVersion, U16(0) + U16(100) + U16(6))),
         std::nullopt},
        {"empty file", "", std::nullopt},
        {"not a font", "PK\x03\x04" + std::string(40, '\0'), std::nullopt},
        {"table directory cut", withHeadBytes.substr(0, 30), std::nullopt},
        {"a collection of no fonts, its list still there", Patched(Collection({withHead}), 8, 0), std::nullopt},
        {"a collection without its list of fonts", "ttcf" + U16(1) + U16(0) + U32(1), std::nullopt},
        {"a collection's first font outside the file", Patched(Collection({withHead}), 12, 0x7FFFFFFF), std::nullopt},
        {"a collection within a collection", Patched(Collection({withHead}), 12, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<FontVersion> version = ReadFontVersion(c.bytes);
        EXPECT_EQ(version.has_value(), c.version.has_value()) << c.what;
        // If just one side is empty, the line above has reported it; going on would read through
        // an empty optional.
        if (!version || !c.version) continue;
        EXPECT_EQ(version->revision, c.version->revision) << c.what;
        EXPECT_EQ(version->text, c.version->text) << c.what;
    }
}

TEST(FontVersion, EveryCutGivesAVersionOrNoneWithoutThrowing) {
    // The first font has no head table, so the cuts also pass through the fallback to its name
    // table.
    const std::string bytes = Collection({Headless({WindowsName(u"A"), VersionName(u"Version 1.25")}),
                                          TrueTypeFont({WindowsName(u"B")}, 0x00040000)});
    for (std::size_t length = 0; length <= bytes.size(); ++length)
        EXPECT_NO_THROW(ReadFontVersion(std::string_view(bytes).substr(0, length))) << length;
    // A missing version becomes empty text here, so the comparison fails instead of reading an
    // empty optional.
    EXPECT_EQ(ReadFontVersion(bytes).value_or(FontVersion{}).text, "1.25");
}

}  // namespace
}  // namespace typloom::fonts
