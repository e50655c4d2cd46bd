#include <gtest/gtest.h>

#include <string>

#include "backends/doubles/memory_files.h"
#include "interfaces/text.h"
#include "package/package_text.h"

namespace typloom::package {
namespace {

// Files whose ANSI reading can be told apart from the bytes themselves.
class MarkedAnsi : public doubles::MemoryFiles {
public:
    std::string FromAnsi(std::string_view bytes) override { return "ansi[" + std::string(bytes) + "]"; }
};

TEST(PackageText, BehindTheUtf8MarkItIsUtf8AndWithoutItAnsi) {
    MarkedAnsi files;
    struct Case {
        std::string bytes, text;
    } cases[] = {
        {"", "ansi[]"},
        {"Read me", "ansi[Read me]"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF" "Caf\xC3\xA9 \xD0\xA8", "Caf\xC3\xA9 \xD0\xA8"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only the first mark is the mark
        {"\xEF\xBB" "x", "ansi[\xEF\xBBx]"},
        {"Caf\xE9", "ansi[Caf\xE9]"},
    };
    for (const Case& c : cases) EXPECT_EQ(PackageText(files, c.bytes), c.text) << c.bytes;
}

TEST(Utf8, WellFormedOrNot) {
    struct Case {
        std::string text;
        bool ascii, utf8;
    } cases[] = {
        {"", true, true},
        {"plain text\r\n", true, true},
        {"Caf\xC3\xA9", false, true},
        {"\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82", false, true},  // Cyrillic
        {"\xE5\xAD\x97\xE4\xBD\x93", false, true},                  // CJK
        {"\xF0\x9F\x98\x80", false, true},                          // outside the BMP
        {"Caf\xE9", false, false},                                  // ANSI
        {"\xC3", false, false},                                     // cut short
        {"\x80", false, false},                                     // stray continuation
        {"\xC0\xAF", false, false},                                 // overlong
        {"\xE0\x80\xAF", false, false},                             // overlong
        {"\xED\xA0\x80", false, false},                             // a surrogate
        {"\xF4\x90\x80\x80", false, false},                         // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::IsAscii(c.text), c.ascii) << c.text;
        EXPECT_EQ(text::IsUtf8(c.text), c.utf8) << c.text;
        std::string again;  // a well-formed text decodes and encodes back to itself
        for (char32_t ch : text::DecodeUtf8(c.text)) text::AppendUtf8(again, ch);
        if (c.utf8) {
            EXPECT_EQ(again, c.text);
        }
    }
}

TEST(Utf8, EachMaximalInvalidPartIsOneReplacement) {
    struct Case {
        std::string text;
        std::u32string characters;
    } cases[] = {
        {"a\xC3", U"a\uFFFD"},
        {"\xE5\xAD" "b", U"\uFFFDb"},          // a sequence cut short: one part
        {"\xC0\xAF", U"\uFFFD\uFFFD"},         // no sequence begins with C0
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate's bytes, each on its own
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::DecodeUtf8(c.text), c.characters) << c.text;
}

// A log line quoting a damaged package's bytes stays one line of UTF-8.
TEST(Utf8, ALineForTheLogEscapesControlsAndBytesThatAreNoUtf8) {
    struct Case {
        std::string text, line;
    } cases[] = {
        {"Caf\xC3\xA9 \xE5\xAD\x97 C:\\Fonts\\a.ttf", "Caf\xC3\xA9 \xE5\xAD\x97 C:\\Fonts\\a.ttf"},
        {std::string("a\r\nb\0c\td\x7F", 9), "a\\x0D\\x0Ab\\x00c\\x09d\\x7F"},
        {"\xE9t\xE9", "\\xE9t\\xE9"},                // Latin-1, no UTF-8
        {"\xE5\xAD" "b", "\\xE5\\xADb"},              // a sequence cut short
        {"\xC2\x85|\xE2\x80\xA8", "\\xC2\\x85|\\xE2\\x80\\xA8"},  // NEL and the line separator end lines too
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text::EscapedLine(c.text), c.line) << c.line;
}

TEST(Digits, ZerosInFrontToTheWidthAndNoneCut) {
    struct Case {
        int value;
        std::size_t width;
        std::string digits;
    } cases[] = {{7, 2, "07"}, {12, 2, "12"}, {2026, 4, "2026"}, {987, 4, "0987"}, {123, 2, "123"}, {-5, 2, "00"}, {0, 0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(text::Digits(c.value, c.width), c.digits) << c.value << " " << c.width;
}

}  // namespace
}  // namespace typloom::package
