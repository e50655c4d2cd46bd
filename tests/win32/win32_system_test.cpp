/*
 * Checks what the backend reports about the system against the same facts asked from Windows
 * directly: error texts, the local time, the process's elevation and the build number. Ticks and
 * RecordedBuild supply comparable numbers for the last two kinds of check that need them.
 */
#include "backends/win32/win32_system.h"

#include <gtest/gtest.h>

#include <string>

#include "backends/win32/win32_api.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {
namespace {

TEST(Win32SystemInfo, ReportsTheNtFamily) {
    EXPECT_EQ(Win32SystemInfo().Family(), interfaces::PlatformFamily::WindowsNT);
}

TEST(Win32SystemInfo, ErrorMessagesAreTheSystemsOwnTextOnOneLine) {
    Win32SystemInfo system;
    const std::string notFound = system.ErrorMessage(ERROR_FILE_NOT_FOUND);
    const std::string denied = system.ErrorMessage(ERROR_ACCESS_DENIED);
    // An ASSERT, because back() below must not be called on an empty string.
    ASSERT_FALSE(notFound.empty());
    EXPECT_NE(notFound, denied);
    EXPECT_NE(notFound.back(), '\n');
    EXPECT_NE(notFound.back(), '\r');
    EXPECT_NE(notFound.back(), ' ');
    // A code the system has no text for still gives a readable text.
    EXPECT_FALSE(system.ErrorMessage(0x2FFFFFFF).empty());
}

// A moment of the local clock as a number that grows with time.
ULONGLONG Ticks(const SYSTEMTIME& time) {
    FILETIME file{};
    EXPECT_TRUE(SystemTimeToFileTime(&time, &file));
    // The two halves form one 64-bit count of 100-nanosecond steps, so moments compare as plain
    // numbers across days and years.
    return (ULONGLONG{file.dwHighDateTime} << 32) | file.dwLowDateTime;
}

TEST(Win32SystemInfo, NowIsTheLocalClocksTime) {
    SYSTEMTIME before{}, after{};
    GetLocalTime(&before);
    const interfaces::LocalTime now = Win32SystemInfo().Now();
    GetLocalTime(&after);
    SYSTEMTIME given{};
    // The day of the week stays 0; SystemTimeToFileTime ignores it.
    given.wYear = static_cast<WORD>(now.year);
    given.wMonth = static_cast<WORD>(now.month);
    given.wDay = static_cast<WORD>(now.day);
    given.wHour = static_cast<WORD>(now.hour);
    given.wMinute = static_cast<WORD>(now.minute);
    given.wSecond = static_cast<WORD>(now.second);
    given.wMilliseconds = static_cast<WORD>(now.millisecond);
    // Equal is allowed on both sides, since all three readings may fall into the same step of the
    // clock.
    EXPECT_LE(Ticks(before), Ticks(given));
    EXPECT_LE(Ticks(given), Ticks(after));
    EXPECT_GE(now.year, 2024);
}

TEST(Win32SystemInfo, ElevationIsTheTokensOwn) {
    HANDLE opened = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened));
    Handle token(opened);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    ASSERT_TRUE(GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size))
        << GetLastError();
    // Compared as an optional, so that an answer of none does not pass for "not elevated".
    EXPECT_EQ(Win32SystemInfo().Elevated(), std::optional<bool>(elevation.TokenIsElevated != 0));
}

// The build as the system records it for every program to read, whatever it tells the program.
DWORD RecordedBuild() {
    wchar_t text[32] = {};
    DWORD size = sizeof text;
    // RRF_RT_REG_SZ refuses a value of another type, and RegGetValueW makes sure the text ends in
    // a NUL, which wcstoul needs. A failure gives 0, which the test rules out before comparing.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion", L"CurrentBuildNumber",
                     RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return 0;
    return static_cast<DWORD>(std::wcstoul(text, nullptr, 10));
}

TEST(Win32SystemInfo, TheBuildIsTheOneTheSystemRecords) {
    const DWORD recorded = RecordedBuild();
    ASSERT_NE(recorded, 0u);
    EXPECT_EQ(Win32SystemInfo().Build(), recorded);
}

}  // namespace
}  // namespace typloom::win32
