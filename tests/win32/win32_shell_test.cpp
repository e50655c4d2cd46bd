#include "backends/win32/win32_shell.h"

#include <gtest/gtest.h>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_api.h"
#include "backends/win32/win32_handles.h"

#include <knownfolders.h>

namespace typloom::win32 {
namespace {

TEST(Win32Shell, TheFontsFolderIsInTheWindowsFolderAndEndsInABackslash) {
    wchar_t windows[MAX_PATH + 1] = {};
    ASSERT_NE(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    const std::optional<std::string> fonts = Win32Shell().FontsFolder();
    ASSERT_TRUE(fonts.has_value());
    EXPECT_EQ(lstrcmpiW(Wide(*fonts).c_str(), (std::wstring(windows) + L"\\Fonts\\").c_str()), 0) << *fonts;
    DWORD attributes = GetFileAttributesW(Wide(*fonts).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32Shell, TheLocalAppDataFolderIsTheShellsAndEndsInABackslash) {
    wchar_t* made = nullptr;
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &made), S_OK);
    ShellText direct(made);
    const std::optional<std::string> local = Win32Shell().LocalAppDataFolder();
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, Narrow(direct.get()) + "\\");
    DWORD attributes = GetFileAttributesW(Wide(*local).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32Shell, TheProgramFilesFolderIsTheShellsAndEndsInABackslash) {
    wchar_t* made = nullptr;
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_ProgramFiles, 0, nullptr, &made), S_OK);
    ShellText direct(made);
    const std::optional<std::string> programs = Win32Shell().ProgramFilesFolder();
    ASSERT_TRUE(programs.has_value());
    EXPECT_EQ(*programs, Narrow(direct.get()) + "\\");
}

}  // namespace
}  // namespace typloom::win32
