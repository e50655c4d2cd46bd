#include "backends/doubles/windows_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32_test_support.h"

// The native doubles' rule of the names Windows cannot create, held against the system.
namespace typloom::win32 {
namespace {

using test::ScratchFolder;

// The names of the files in the folder.
std::vector<std::string> FilesIn(const ScratchFolder& dir) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    FindHandle search(FindFirstFileA((dir.path() + "\\*").c_str(), &found));
    if (!search.valid()) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search.get(), &found));
    return names;
}

// True when creating `name` in an empty folder makes a file of exactly that name there.
bool SystemMakes(const std::string& name) {
    ScratchFolder dir;
    {
        Handle h(CreateFileA((dir / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.valid()) return false;
    }
    return FilesIn(dir) == std::vector<std::string>{name};
}

TEST(WindowsNames, WhatTheDoublesTakeTheSystemMakesUnderThatName) {
    for (const char* name : {"a.ttf", "Demo Sans.ttf", " a.ttf", "a..b", "COM10", "CONSOLE.txt", "NULL", "LPT",
                             "x~TEMP.FOT", "a;b,c=d[e]f+g'h!", "#%&@^`{}~",
                             "1234567890123456789012345678901234567890"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(doubles::UncreatablePath("C:\\Temp\\" + std::string(name)));
        EXPECT_TRUE(SystemMakes(name));
    }
}

// "a:b" is left out: Windows makes the stream b of a file a, Wine a file "a:b".
TEST(WindowsNames, WhatTheDoublesRefuseTheSystemDoesNotMakeUnderThatName) {
    for (const char* name : {"a*.ttf", "a?.ttf", "\"a\".ttf", "<a>", "a|b", "a\tb", "a\x1F", "a.ttf.",
                             "a.ttf ", "NUL", "nul.txt", "Con.txt", "AUX .ttf", "com1.ttf", "LPT9", "PRN"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(doubles::UncreatablePath("C:\\Temp\\" + std::string(name)));
        EXPECT_FALSE(SystemMakes(name));
    }
}

}  // namespace
}  // namespace typloom::win32
