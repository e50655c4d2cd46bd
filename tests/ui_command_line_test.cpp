#include <gtest/gtest.h>

#include "ui/command_line.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

TEST(CommandLine, LastTwoCharactersOfTheTrimmedUpperCasedTailDecide) {
    using A = CommandAction;
    struct Case {
        const char* tail;
        A expected;
    } cases[] = {
        {"", A::None},
        {"   ", A::None},
        {"/E", A::Extract},
        {"/e", A::Extract},
        {"x/e", A::Extract},
        {"  /e  ", A::Extract},
        {"/I", A::Install},
        {"/i ", A::Install},
        {"/?", A::Options},
        {"/", A::None},
        {"E", A::None},
        {"/X", A::None},
        {"/E /I", A::Install},
        {"/I/E", A::Extract},
        {"\"/E\"", A::None},
        {"/E\t", A::None},        // only spaces are trimmed
        {"-E", A::None},
        {"/EX", A::None},
        {"caf\xC3\xA9 /i", A::Install},
        {"/\xC3\xA9", A::None},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineAction(c.tail), c.expected) << '[' << c.tail << ']';
}

TEST(CommandLine, TheTailIsWhatFollowsTheProgramAndItsBlanks) {
    struct Case {
        const char* commandLine;
        const char* tail;
    };
    for (Case c : {
             Case{"setup.exe", ""},
             Case{"setup.exe /I", "/I"},
             Case{"setup.exe   \t /E  ", "/E  "},
             Case{"\"C:\\Program Files\\setup.exe\" /?", "/?"},
             Case{"\"C:\\Program Files\\setup.exe\"/I", "/I"},
             Case{"\"C:\\a b\\setup.exe\"", ""},
             Case{"\"C:\\a b\\setup.exe\"\"/E\"", "\"/E\""},
             Case{"\"\" /I", "/I"},
             Case{"C:\\setup.exe \"two  words\"  /i", "\"two  words\"  /i"},
             Case{"\"C:\\unclosed quote /I", ""},
             Case{"  setup.exe /I", "/I"},
             Case{"setup.exe\t/I", "/I"},
             Case{"caf\xE9.exe\xA0/I", ""},  // bytes above 127 are no blanks
             Case{"setup.exe\r\n/I\r\n", "/I\r\n"},
             Case{"", ""},
         }) {
        EXPECT_EQ(TailAfterProgram(c.commandLine), c.tail) << c.commandLine;
    }
}

}  // namespace
}  // namespace typloom::ui
