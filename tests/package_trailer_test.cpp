/*
 * Tests how a package's directory is read backwards from the end of the file: 514 bytes of tail, 5
 * of count, then for each entry a 50-byte header (name 40, size 10) with its data in front of it.
 * The first tests settle how single count, size and name values are judged. The ReadDirectory
 * tests then pass whole packages, built in memory, through Reader and compare names, sizes and
 * offsets, or expect a Failure numbered DamagedPackage. The last two cut a package at either end
 * to try the bounds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "package/file_names.h"
#include "package/trailer.h"
#include "failure_of.h"
#include "package_fixture.h"

namespace typloom::package::trailer {
namespace {
using namespace typloom::package::test;
using typloom::test::FailureNumberOf;

// Reads the directory of `bytes`, counting how often the file is opened.
struct Reader {
    std::string bytes;
    int opens = 0;
    // Starts at a value no test expects, so the 4 found later must have been written by
    // ReadDirectory through its second argument.
    std::int16_t count = -1;
    std::vector<PackageEntry> Read() {
        return ReadDirectory(
            [this] {
                ++opens;
                return std::make_unique<MemoryFile>(bytes);
            },
            count);
    }
};

// Blanks, tabs, CR and LF are dropped wherever they stand before the digits are read, so "\r\r1 2"
// gives 12, not 1. Reading ends at the first other character: "\r\r\r3x" gives 3, while "x1234"
// and "-5" give 0 without a failure.
TEST(ParseCount, TakesTheLeadingDigitsOfWhatRemains) {
    struct Case {
        std::string field;
        std::int16_t count;
    } cases[] = {
        {"\r\r\r\r4", 4},     {"00012", 12},        {"\r\r\r\r\r", 0},    {"     ", 0},  {"\r\n\t 7", 7},
        {"\r32767", 32767},   {"\r\r1 2", 12},      {"\r\r\r3x", 3},      {"x1234", 0},  {"-5\r\r\r", 0},
        {"\r\n\r\n\r", 0},    {"", 0},
    };
    for (auto& c : cases) EXPECT_EQ(ParseCount(c.field), c.count) << c.field;
}

TEST(ParseCount, RefusesMoreEntriesThanSixteenBitsHold) {
    // 32768 is the first value past a signed 16-bit count. The twenty nines exceed 64 bits too, so
    // a sum that wrapped around before the range check would show here.
    for (std::string field : {"40000", "32768", "99999", "\r\r\r\r99999999999999999999"})
        EXPECT_EQ(FailureNumberOf([&] { ParseCount(field); }), failure::DamagedPackage) << field;
}

// Stricter than ParseCount: blanks and tabs are accepted only around the number, CR nowhere, and a
// field without digits is a failure, not 0. So "163       " is 163, but "00000001 6" is refused.
TEST(ParseSize, ConvertsDecimalWithLeadingZerosAndBlanks) {
    struct Case {
        std::string field;
        std::optional<std::int32_t> size;  // none: a damaged package
    } cases[] = {
        {"0000000163", 163},        {"0000000000", 0},     {"       163", 163},  {"163       ", 163},
        {"\t  0042 \t", 42},        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},  // beyond 32 bits
        {"9999999999", std::nullopt},
        {"-000000100", std::nullopt},  // negative
        {"0000abc163", std::nullopt},  {"          ", std::nullopt}, {"", std::nullopt},
        {"00000001 6", std::nullopt},  {"\r\r\r\r\r\r\r163", std::nullopt},
        {"0000001.50", std::nullopt},  {"-", std::nullopt},
        {std::string("000000016\0", 10), std::nullopt},
    };
    for (auto& c : cases) {
        if (c.size) {
            EXPECT_EQ(ParseSize(c.field), *c.size) << c.field;
        } else {
            EXPECT_EQ(FailureNumberOf([&] { ParseSize(c.field); }), failure::DamagedPackage) << c.field;
        }
    }
}

// Windows drops blanks and dots at the end of a name, and takes a device name in any case and with
// any extension, so "font.ttf." and "con.txt" are refused. Superscript digits count as device
// digits, as the Latin-1 byte B9 or as UTF-8 C2 B2; B4 is no digit, so that name passes.
TEST(IsBareFileName, AcceptsOnlyNamesWindowsCreatesAsTheyStandInsideTheirFolder) {
    struct Case {
        std::string name;
        bool bare;
    } cases[] = {
        {"font.ttf", true},      {"kernbox.dat", true},      {" leading blank.TTF", true},
        {"a..b", true},          {"...x", true},             {"CONSOLE.txt", true},
        {"COM10", true},         {"LPT0.txt", true},         {"my con.txt", true},
        {"NULL", true},          {std::string(40, 'n'), true}, {"\xc4\xe9j\xe0 vu.ttf", true},
        {"a[1]{2}#%&'+,;=@^`~!$.ttf", true},
        {"", false},             {".", false},               {"..", false},
        {"...", false},          {"   ", false},             {". .", false},
        {"..\\evil.ttf", false}, {"sub\\font.ttf", false},   {"sub/font.ttf", false},
        {"C:font.ttf", false},   {"font.ttf:stream", false}, {std::string("font\0.ttf", 9), false},
        {"font.ttf ", false},    {"font.ttf.", false},       {"font.ttf. .", false},
        {"a*.ttf", false},       {"a?.ttf", false},          {"a\".ttf", false},
        {"a<b.ttf", false},      {"a>b.ttf", false},         {"a|b.ttf", false},
        {"tab\tname.ttf", false}, {"bell\x07.ttf", false},   {"\x1F.ttf", false},
        {"CON", false},          {"con", false},             {"con.txt", false},
        {"Prn.log", false},      {"aux", false},             {"COM1", false},
        {"com9.ttf", false},     {"COM\xB9.ttf", false},     {"lpt\xC2\xB2", false},
        {"COM\xB4", true},       {"LPT1", false},            {"lpt9", false},
        {"CONIN$", false},       {"conout$.txt", false},     {"con .ttf", false},
        {"NUL.tar.gz", false},
    };
    for (auto& c : cases) EXPECT_EQ(names::IsBareFileName(c.name), c.bare) << '"' << c.name << '"';
}

TEST(ReadDirectory, ReadsTheExamplePackageByPosition) {
    Example example;
    Reader reader{example.Bytes()};
    ASSERT_EQ(reader.bytes.size(), 149367u);
    auto entries = reader.Read();
    EXPECT_EQ(reader.count, 4);
    EXPECT_EQ(reader.opens, 1);
    struct Expected {
        const char* name;
        // `back` is how far an entry's header lies from the first one's: each step goes back over
        // the previous data and its 50-byte header. So 0 - (163 + 50) = -213, then -213 - (4716 +
        // 50) = -4979, then -4979 - (621 + 50) = -5650.
        std::int32_t size, back;
    } expected[] = {
        {"kernbox.dat", 163, 0}, {"license.txt", 4716, -213}, {"readme.txt", 621, -4979}, {"Demo Sans.ttf", 46380, -5650}};
    // ASSERT, not EXPECT: the loop below indexes four entries and must not run on a shorter list.
    ASSERT_EQ(entries.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(entries[k].name, expected[k].name);
        EXPECT_EQ(entries[k].size, expected[k].size);
        EXPECT_EQ(entries[k].backOffset, expected[k].back);
    }
    // The font's data starts at the first byte after the image.
    const std::int64_t L = 149367;
    // Tail, count and first header take 514 + 5 + 50 = 569 bytes, and data ends where its header
    // begins: 149367 - 569 - 5650 - 46380 = 96768.
    EXPECT_EQ(L - layout::NameBack + entries[3].backOffset - entries[3].size, 96768);
}

TEST(ReadDirectory, TakesTheFieldsAsTheyStand) {
    const std::string name40(40, 'x');
    const std::string one = Package("image", {Entry("a.ttf", "A")});
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> names;
        // Offsets follow from the sizes before them: an empty first entry puts the second at -50,
        // one of 3 bytes at -53.
        std::vector<std::int32_t> backs;
    } cases[] = {
        {"no digits in the count: entry 1 only", Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}, "\r\r\r\r\r"),
         {"a.ttf"}, {0}},
        {"count 0: entry 1 all the same", Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}, "\r\r\r\r0"),
         {"a.ttf"}, {0}},
        {"a name of 40 bytes needs no fill", Package("image", {Entry(name40, "A")}), {name40}, {0}},
        {"blanks as fill stay in the name", WithNameField(one, 1, RightAligned("a.ttf", 40, ' ')),
         {RightAligned("a.ttf", 40, ' ')}, {0}},
        {"CR and LF anywhere are dropped", WithNameField(one, 1, RightAligned("a\r.t\ntf", 40, '\n')), {"a.ttf"}, {0}},
        {"an empty entry: the next header ends right before its name",
         Package("image", {Entry("e.txt", ""), Entry("b.ttf", "BB")}), {"e.txt", "b.ttf"}, {0, -50}},
        {"blank-padded sizes",
         WithSizeField(Package("image", {Entry("a.ttf", "ABC"), Entry("b.ttf", "B")}), 1, "       3  "),
         {"a.ttf", "b.ttf"}, {0, -53}},
    };
    for (auto& c : cases) {
        Reader reader{c.bytes};
        auto entries = reader.Read();
        std::vector<std::string> names;
        std::vector<std::int32_t> backs;
        for (auto& e : entries) {
            names.push_back(e.name);
            backs.push_back(e.backOffset);
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(backs, c.backs) << c.what;
    }
}

TEST(ReadDirectory, IgnoresTheTailAndTheBytesBeforeTheData) {
    std::string bytes = Package("anything at all", {Entry("a.ttf", "font")});
    // Overwrites exactly the 514 tail bytes; one byte more would reach the count field.
    for (std::size_t i = bytes.size() - 514; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    Reader reader{bytes};
    EXPECT_EQ(reader.Read().at(0).name, "a.ttf");
}

// Each case breaks one rule in a package that is otherwise readable. For the data one byte too
// early, the file holds 2 data bytes but the size says 3, so the data would start at -1. With a
// count of 90, the second header falls on the filler, whose x's are no size.
TEST(ReadDirectory, RefusesEveryDamagedTrailer) {
    const std::string one = Package("image", {Entry("a.ttf", "A")});
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"shorter than the tail and count", std::string(518, '\t')},
        {"empty file", ""},
        {"count above 32767", Package("image", {Entry("a.ttf", "A")}, "40000")},
        {"size no number", WithSizeField(one, 1, "00000000x1")},
        {"size negative", WithSizeField(one, 1, "-000000001")},
        {"size too large for 32 bits", WithSizeField(one, 1, "9999999999")},
        {"data before the start of the file", WithSizeField(one, 1, SizeField(2147483647))},
        {"data one byte before the start", WithSizeField(Package("", {Entry("a.ttf", "AB")}), 1, SizeField(3))},
        {"chain runs before the start",
         Package("", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}, CountField(3))},
        {"count larger than the entries", Package(std::string(4000, 'x'), {Entry("a.ttf", "A")}, CountField(90))},
        {"name with a folder", Renamed(one, 1, "..\\a.ttf")},
        {"name with a slash", Renamed(one, 1, "a/b.ttf")},
        {"name with a drive", Renamed(one, 1, "C:a.ttf")},
        {"name of a device", Renamed(one, 1, "con.ttf")},
        {"parent folder as name", Renamed(one, 1, "..")},
        {"empty name", WithNameField(one, 1, std::string(40, '\r'))},
        {"NUL in a name", WithNameField(one, 1, std::string(39, '\r') + '\0')},
        {"second entry's name damaged", Renamed(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}), 2, "b\\c")},
    };
    for (auto& c : cases) {
        Reader reader{c.bytes};
        EXPECT_EQ(FailureNumberOf([&] { reader.Read(); }), failure::DamagedPackage) << c.what;
    }
}

TEST(ReadDirectory, ATruncatedPackageFailsOrReadsInsideTheFile) {
    const std::string full = Example().Bytes();
    // Steps of 7 bytes, then of 1 over the last 800 or so, where the shortened file still ends
    // close to the real trailer.
    for (std::size_t length = 0; length < full.size(); length += length + 800 < full.size() ? 7 : 1) {
        Reader reader{full.substr(0, length)};
        try {
            for (auto& e : reader.Read()) {
                EXPECT_LE(e.backOffset, 0);
                // The same sum as for the example's font: where the entry's data starts, which
                // must not lie before the file.
                EXPECT_GE(static_cast<std::int64_t>(length) - layout::NameBack + e.backOffset - e.size, 0) << length;
            }
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, failure::DamagedPackage) << length;
        }
    }
}

// Offsets count from the end, so bytes missing in front do no harm until the cut reaches the
// font's data, the entry farthest forward.
TEST(ReadDirectory, APackageCutAtTheFrontReadsWhileAllDataIsThere) {
    const std::string full = Example().Bytes();
    // 149367 - 96768 = 52599 bytes: all the data, headers, count and tail, without the image.
    const std::size_t payload = full.size() - 96768;
    for (std::size_t length = 0; length <= full.size(); length += length + 300 < payload ? 61 : 1) {
        // Beyond 300 bytes of image, one more run with the whole file is enough; the loop ends
        // after it.
        if (length > payload + 300) length = full.size();
        Reader reader{full.substr(full.size() - length)};
        long failed = FailureNumberOf([&] { EXPECT_EQ(reader.Read().size(), 4u); });
        // 0 stands for no failure. Exactly `payload` bytes still read; one fewer is damage.
        EXPECT_EQ(failed, length >= payload ? 0 : failure::DamagedPackage) << length;
    }
}

}  // namespace
}  // namespace typloom::package::trailer
