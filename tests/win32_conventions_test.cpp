#include "backends/win32/conventions.h"

#include <gtest/gtest.h>

namespace typloom::win32 {
namespace {

TEST(Conventions, TheFolderOfAModulePathEndsInABackslash) {
    struct Case {
        const char* path;
        const char* folder;
    };
    for (Case c : {
             Case{"C:\\Program Files\\Fonts\\setup.exe", "C:\\Program Files\\Fonts\\"},
             Case{"C:\\setup.exe", "C:\\"},
             Case{"C:\\a.b\\setup", "C:\\a.b\\"},
             Case{"\\\\server\\share\\setup.exe", "\\\\server\\share\\"},
             Case{"setup.exe", ""},
         }) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
    }
}

TEST(Conventions, TheTailIsWhatFollowsTheProgramAndItsBlanks) {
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

TEST(Conventions, TheTempFolderIsWholeOrNone) {
    using namespace std::string_literals;
    struct Case {
        unsigned long count, capacity;
        std::string path;
        std::optional<std::string> folder;
    };
    for (const Case& c : {
             Case{8, 261, "C:\\Temp\\"s, "C:\\Temp\\"s},
             Case{7, 261, "C:\\Temp"s, "C:\\Temp\\"s},
             Case{0, 261, ""s, std::nullopt},        // the call failed
             Case{261, 261, "C:\\x"s, std::nullopt},  // did not fit
             Case{400, 261, "C:\\x"s, std::nullopt},
             Case{9, 261, "C:\\T\0junk"s, "C:\\T\\"s},
             Case{3, 261, "\0ab"s, std::nullopt},
         }) {
        EXPECT_EQ(TempFolderFrom(c.count, c.capacity, c.path), c.folder) << c.path << ' ' << c.count;
    }
}

}  // namespace
}  // namespace typloom::win32
