#include "backends/win32/win32_system.h"

#include <gtest/gtest.h>

#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

TEST(Win32SystemInfo, ReportsTheNtFamily) {
    EXPECT_EQ(Win32SystemInfo().Family(), interfaces::PlatformFamily::WindowsNT);
}

TEST(Win32SystemInfo, ErrorMessagesAreTheSystemsOwnTextOnOneLine) {
    Win32SystemInfo system;
    const std::string notFound = system.ErrorMessage(ERROR_FILE_NOT_FOUND);
    const std::string denied = system.ErrorMessage(ERROR_ACCESS_DENIED);
    ASSERT_FALSE(notFound.empty());
    EXPECT_NE(notFound, denied);
    EXPECT_NE(notFound.back(), '\n');
    EXPECT_NE(notFound.back(), '\r');
    EXPECT_NE(notFound.back(), ' ');
    // A code the system has no text for still gives a readable text.
    EXPECT_FALSE(system.ErrorMessage(0x2FFFFFFF).empty());
}

}  // namespace
}  // namespace typloom::win32
