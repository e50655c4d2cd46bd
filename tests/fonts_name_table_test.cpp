#include <gtest/gtest.h>

#include <optional>

#include "font_bytes.h"
#include "fonts/name_table.h"
#include "fonts_fixture.h"

namespace typloom::fonts::modGetFontFilename {
namespace {
using namespace font_bytes;
using fonts::test::FailureOf;

// The font's bytes with four bytes at `at` replaced by `value`.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value) {
    bytes.replace(at, 4, U32(value));
    return bytes;
}
// Where the name table's record in a single font's directory keeps its offset.
std::size_t NameRecordAt(const FontTables& font) {
    for (std::size_t i = 0; i < font.tables.size(); ++i)
        if (font.tables[i].tag == "name") return 12 + 16 * i;
    return 0;
}
FontTables WithName(std::uint32_t version, std::string nameTable) {
    return {version, {{"glyf", "glyphs.."}, {"name", std::move(nameTable)}}};
}

TEST(NameTable, ReadsTheFullNameOfAFontOrOfEachFontOfACollection) {
    const FontTables alpha = TrueTypeFont({WindowsName(u"Alpha Sans")});
    const FontTables beta = CffFont({WindowsName(u"Beta Serif Bold")});
    struct Case {
        const char* what;
        std::string bytes;
        FontNames names;
        const char* type;
    } cases[] = {
        {"TrueType outlines", Font(alpha), {false, false, "Alpha Sans"}, "TrueType"},
        {"CFF outlines", Font(beta), {false, true, "Beta Serif Bold"}, "OpenType"},
        {"CFF2 outlines", Font(CffFont({WindowsName(u"Gamma")}, "CFF2")), {false, true, "Gamma"}, "OpenType"},
        {"a collection of two", Collection({alpha, beta}), {true, false, "Alpha Sans & Beta Serif Bold"}, "TrueType"},
        {"Windows before Macintosh", Font(TrueTypeFont({MacName("Mac Name"), WindowsName(u"Win Name")})),
         {false, false, "Win Name"}, "TrueType"},
        {"US English before the other Windows languages",
         Font(TrueTypeFont({WindowsName(u"Deutsch", 0x0407), WindowsName(u"English")})),
         {false, false, "English"}, "TrueType"},
        {"another Windows language before Macintosh",
         Font(TrueTypeFont({MacName("Mac"), WindowsName(u"Fran\u00e7ais", 0x040C)})),
         {false, false, "Fran\xc3\xa7" "ais"}, "TrueType"},
        {"Windows full Unicode, a surrogate pair",
         Font(TrueTypeFont({{3, 10, 0x0409, 4, Utf16Be(u"Smile \U0001F600")}})),
         {false, false, "Smile \xf0\x9f\x98\x80"}, "TrueType"},
        {"Macintosh Roman, English first",
         Font(CffFont({MacName("Autre", 2), MacName("Caf\x8E \xDB 1\xA5")})),
         {false, true, "Caf\xc3\xa9 \xe2\x82\xac 1\xe2\x80\xa2"}, "OpenType"},
        {"other name IDs, platforms and encodings are passed over",
         Font(TrueTypeFont({WindowsName(u"Family", 0x0409, 1), {0, 3, 0, 4, Utf16Be(u"Unicode platform")},
                            {3, 0, 0x0409, 4, Utf16Be(u"Symbol")}, MacName("Full")})),
         {false, false, "Full"}, "TrueType"},
    };
    for (const Case& c : cases) {
        FontNames names = ReadFontNames(c.bytes);
        EXPECT_EQ(names.Collection, c.names.Collection) << c.what;
        EXPECT_EQ(names.PostScript, c.names.PostScript) << c.what;
        EXPECT_EQ(names.FullName, c.names.FullName) << c.what;
        EXPECT_STREQ(TypeOf(names), c.type) << c.what;
    }
}

TEST(NameTable, DamagedOrNamelessFilesFailWithTheirCause) {
    const FontTables alpha = TrueTypeFont({WindowsName(u"Alpha")});
    const std::string alphaBytes = Font(alpha);
    const std::size_t nameRecord = NameRecordAt(alpha);
    std::string cutName = NameTable({WindowsName(u"Alpha")});
    cutName.resize(cutName.size() - 2);
    const std::string emptyCollection = "ttcf" + U16(1) + U16(0) + U32(0);
    struct Case {
        const char* what;
        std::string bytes;
        std::string cause;
    } cases[] = {
        {"no name ID 4", Font(TrueTypeFont({WindowsName(u"Family", 0x0409, 1), WindowsName(u"Bold", 0x0409, 2)})),
         "it has no full name (name ID 4) for Windows in Unicode or for the Macintosh in Roman"},
        {"only a Symbol record", Font(TrueTypeFont({{3, 0, 0x0409, 4, Utf16Be(u"Symbol")}})), "no full name"},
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
        {"odd UTF-16 length", Font(TrueTypeFont({{3, 1, 0x0409, 4, std::string("\0A\0", 3)}})),
         "its full name (name ID 4) is no valid UTF-16 text"},
        {"lone surrogate", Font(TrueTypeFont({{3, 1, 0x0409, 4, U16(0xD800) + U16('A')}})), "no valid UTF-16 text"},
        {"high surrogate at the end, a low one in the next string",
         Font(TrueTypeFont({{3, 1, 0x0409, 4, U16('A') + U16(0xD800)}, {3, 1, 0x0409, 1, U16(0xDC00) + U16('B')}})),
         "no valid UTF-16 text"},
        {"low surrogate first", Font(TrueTypeFont({{3, 1, 0x0409, 4, U16(0xDC00) + U16(0xD800)}})),
         "no valid UTF-16 text"},
        {"empty full name", Font(TrueTypeFont({WindowsName(u"")})), "its full name (name ID 4) is empty"},
        {"blank full name", Font(TrueTypeFont({WindowsName(u"   ")})), "is empty"},
        {"control character", Font(TrueTypeFont({WindowsName(u"Tab\tName")})), "holds a control character"},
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
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->Number, failure::FontTablesUnreadable) << c.what;
        EXPECT_NE(f->Description.find(c.cause), std::string::npos) << c.what << ": " << f->Description;
    }
}

TEST(NameTable, EveryCutShortOfTheLastNameFails) {
    const std::string bytes = Collection({TrueTypeFont({WindowsName(u"Alpha")}), CffFont({MacName("Beta")})});
    const std::size_t end = bytes.find_last_not_of('\0') + 1;  // the "a" of "Beta", in the last table
    for (std::size_t length = 0; length < end; ++length) {
        std::optional<Failure> f = FailureOf([&] { ReadFontNames(std::string_view(bytes).substr(0, length)); });
        ASSERT_TRUE(f) << length;
        EXPECT_EQ(f->Number, failure::FontTablesUnreadable) << length;
    }
    EXPECT_EQ(ReadFontNames(std::string_view(bytes).substr(0, end)).FullName, "Alpha & Beta");
}

}  // namespace
}  // namespace typloom::fonts::modGetFontFilename
