/*
 * Compares the folders the shell backend gives with those the system names itself, and checks that
 * each exists and that its path ends in a backslash, so that a file name can follow directly.
 */
#include "backends/win32/win32_shell.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    // INVALID_FILE_ATTRIBUTES has all bits set and would pass the folder test below, so it is
    // ruled out first.
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32Shell, TheKnownFoldersAreTheShellsAndEndInABackslash) {
    struct Case {
        const char* what;
        const KNOWNFOLDERID& id;
        std::optional<std::string> (Win32Shell::*folder)();
    };
    for (const Case& c : {Case{"local application data", FOLDERID_LocalAppData, &Win32Shell::LocalAppDataFolder},
                          Case{"program files", FOLDERID_ProgramFiles, &Win32Shell::ProgramFilesFolder}}) {
        SCOPED_TRACE(c.what);
        wchar_t* made = nullptr;
        ASSERT_EQ(SHGetKnownFolderPath(c.id, 0, nullptr, &made), S_OK);
        // The system allocated the text and leaves freeing it to the caller; ShellText takes it
        // over before an assertion can leave the loop.
        ShellText direct(made);
        Win32Shell shell;
        const std::optional<std::string> folder = (shell.*c.folder)();
        ASSERT_TRUE(folder.has_value());
        EXPECT_EQ(*folder, Narrow(direct.get()) + "\\");
        DWORD attributes = GetFileAttributesW(Wide(*folder).c_str());
        ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
        EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
}

}  // namespace
}  // namespace typloom::win32
