#include "backends/win32/win32_shell.h"

#include <gtest/gtest.h>

#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

constexpr int FontsFolderId = 20;  // CSIDL_FONTS

TEST(Win32Shell, TheFontsFolderIsInTheWindowsFolder) {
    char windows[MAX_PATH + 1] = {};
    ASSERT_NE(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
    Win32Shell shell;
    std::string path;
    ASSERT_EQ(shell.SpecialFolderPath(100, FontsFolderId, path), 0);
    EXPECT_EQ(lstrcmpiA(path.c_str(), (std::string(windows) + "\\Fonts").c_str()), 0) << path;
    DWORD attributes = GetFileAttributesA(path.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32Shell, AnUnknownFolderIsAnErrorAndLeavesThePath) {
    Win32Shell shell;
    std::string path = "unchanged";
    EXPECT_NE(shell.SpecialFolderPath(100, 0xFE, path), 0);
    EXPECT_EQ(path, "unchanged");
}

}  // namespace
}  // namespace typloom::win32
