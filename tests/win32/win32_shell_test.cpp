#include "backends/win32/win32_shell.h"

#include <gtest/gtest.h>

#include "backends/win32/ansi.h"
#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

TEST(Win32Shell, TheFontsFolderIsInTheWindowsFolderAndEndsInABackslash) {
    char windows[MAX_PATH + 1] = {};
    ASSERT_NE(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
    const std::optional<std::string> fonts = Win32Shell().FontsFolder();
    ASSERT_TRUE(fonts.has_value());
    EXPECT_EQ(lstrcmpiA(ToAnsi(*fonts).c_str(), (std::string(windows) + "\\Fonts\\").c_str()), 0) << *fonts;
    DWORD attributes = GetFileAttributesA(ToAnsi(*fonts).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
}  // namespace typloom::win32
