/*
 * Tests two routines that edit a string in place and also return the edited text, so each test
 * checks both the result and the argument.
 */
#include <gtest/gtest.h>

#include "package/text_routines.h"

using namespace typloom::package;

namespace typloom {
namespace {

TEST(ReplaceAll, RemovesEveryOccurrenceInPlace) {
    struct Case {
        std::string text, find, replacement, expected;
    } cases[] = {
        {"a\rb\r", "\r", "", "ab"},
        {"abc", "\r", "", "abc"},
        {"", "\r", "", ""},
        {"\r\r\r", "\r", "", ""},
        {"x-y-z", "-", "+", "x+y+z"},
    };
    for (auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceAll(text, c.find, c.replacement), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

TEST(StripLineBreaks, RemovesCrAndLfAnywhereAndKeepsOtherBytes) {
    std::string name = "\r\r\n font.ttf\n\r";
    // Appended on its own because a literal converted to std::string ends at its first NUL. The
    // byte must survive: only CR and LF go.
    name.push_back('\0');
    std::string expected = " font.ttf";
    expected.push_back('\0');
    EXPECT_EQ(StripLineBreaks(name), expected);
    EXPECT_EQ(name, expected);
}

}  // namespace
}  // namespace typloom
