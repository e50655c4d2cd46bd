#include "backends/win32/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace typloom::win32 {
namespace {

using namespace std::string_literals;

// The UTF-8 bytes are spelt out, the UTF-16 as code units, so that neither side depends on how
// the compiler encodes a literal.
TEST(Utf16, WellFormedTextConvertsBothWaysUnchanged) {
    struct Case {
        std::string utf8;
        std::wstring utf16;
    };
    for (const Case& c : {
             Case{""s, L""s},
             Case{"Arial (TrueType)"s, L"Arial (TrueType)"s},
             Case{"a\0b"s, L"a\0b"s},  // a NUL is a character like any other
             Case{"caf\xC3\xA9 na\xC3\xAFve"s, L"caf\u00E9 na\u00EFve"s},
             Case{"\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82\xD1\x8B"s, L"\u0428\u0440\u0438\u0444\u0442\u044B"s},
             Case{"\xE5\xAD\x97\xE4\xBD\x93 \xE3\x83\x95\xE3\x82\xA9\xE3\x83\xB3\xE3\x83\x88"s,
                  L"\u5B57\u4F53 \u30D5\u30A9\u30F3\u30C8"s},
             Case{"\xF0\x9F\x98\x80"s, L"\xD83D\xDE00"s},  // U+1F600, beyond the BMP
             Case{"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"s,
                  L"\x7F\x80\x7FF\x800\xFFFF\xD800\xDC00\xDBFF\xDFFF"s},  // the ends of each length
         }) {
        EXPECT_EQ(Wide(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, WhatIsNoUtf8BecomesOneReplacementPerInvalidPart) {
    struct Case {
        std::string utf8;
        std::wstring utf16;
    };
    for (const Case& c : {
             Case{"\x80"s, L"\xFFFD"s},                          // a continuation byte alone
             Case{"a\xFF" "b"s, L"a\xFFFD" L"b"s},                 // a byte UTF-8 never has
             Case{"\xC0\xAF"s, L"\xFFFD\xFFFD"s},                 // an overlong "/"
             Case{"\xE0\x80\xAF"s, L"\xFFFD\xFFFD\xFFFD"s},       // an overlong "/" in three bytes
             Case{"\xED\xA0\x80"s, L"\xFFFD\xFFFD\xFFFD"s},       // a surrogate
             Case{"\xF4\x90\x80\x80"s, L"\xFFFD\xFFFD\xFFFD\xFFFD"s},  // past U+10FFFF
             Case{"\xE5\xAD"s, L"\xFFFD"s},                       // cut short at the end
             Case{"\xE5\xAD" "a"s, L"\xFFFD" L"a"s},               // cut short before another character
             Case{"\xF0\x9F\x98\xD0\xA8"s, L"\xFFFD\u0428"s},       // cut short before a whole one
         }) {
        EXPECT_EQ(Wide(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
    }
}

TEST(Utf16, AnUnpairedSurrogateBecomesAReplacement) {
    struct Case {
        std::wstring utf16;
        std::string utf8;
    };
    for (const Case& c : {
             Case{L"\xD83D"s, "\xEF\xBF\xBD"s},
             Case{L"a\xDE00" L"b"s, "a\xEF\xBF\xBD" "b"s},
             Case{L"\xDE00\xD83D"s, "\xEF\xBF\xBD\xEF\xBF\xBD"s},       // the wrong order
             Case{L"\xD83D\xD83D\xDE00"s, "\xEF\xBF\xBD\xF0\x9F\x98\x80"s},  // a pair after a lone one
         }) {
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
    }
}

}  // namespace
}  // namespace typloom::win32
