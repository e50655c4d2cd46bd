#include "backends/win32/win32_system.h"

#include <gtest/gtest.h>

#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

TEST(Win32SystemInfo, ReportsTheNtFamily) {
    Win32SystemInfo system;
    std::uint32_t id = 0;
    ASSERT_TRUE(system.PlatformId(id));
    EXPECT_EQ(id, static_cast<std::uint32_t>(VER_PLATFORM_WIN32_NT));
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
