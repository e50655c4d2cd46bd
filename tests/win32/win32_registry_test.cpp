#include "backends/win32/win32_registry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "backends/win32/win32_api.h"

namespace typloom::win32 {
namespace {

using interfaces::LocalMachine;
using interfaces::RegKey;

constexpr char TestKey[] = "Software\\TyploomTest";

class Win32RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, TestKey); }
    void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, TestKey); }

    // A key under the test key, made through the raw API, for values of any type.
    void PutRaw(const char* name, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, TestKey, &key), ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    Win32Registry registry;
};

TEST_F(Win32RegistryTest, AStringWrittenIsReadBackWithItsTypeAndSize) {
    RegKey key = 0;
    ASSERT_EQ(registry.CreateKey(LocalMachine, TestKey, key), 0);
    ASSERT_NE(key, 0u);
    ASSERT_EQ(registry.SetStringValue(key, "Typloom Test 001 (TrueType)", std::string("typloomtest001.ttf\0", 19)), 0);
    EXPECT_EQ(registry.CloseKey(key), 0);

    RegKey read = 0;
    ASSERT_EQ(registry.OpenKey(LocalMachine, TestKey, read), 0);
    std::uint32_t type = 0, size = 0;
    ASSERT_EQ(registry.QueryValue(read, "Typloom Test 001 (TrueType)", type, nullptr, size), 0);
    EXPECT_EQ(type, interfaces::reg::Sz);
    EXPECT_EQ(size, 19u);
    std::string data(size, '\0');
    std::uint32_t fresh = 0;
    ASSERT_EQ(registry.QueryValue(read, "Typloom Test 001 (TrueType)", fresh, data.data(), size), 0);
    EXPECT_EQ(fresh, interfaces::reg::Sz);
    EXPECT_EQ(data, std::string("typloomtest001.ttf\0", 19));
    EXPECT_EQ(registry.CloseKey(read), 0);
}

TEST_F(Win32RegistryTest, SettingAValueAgainReplacesIt) {
    RegKey key = 0;
    ASSERT_EQ(registry.CreateKey(LocalMachine, TestKey, key), 0);
    registry.SetStringValue(key, "Face (TrueType)", std::string("a-long-old-name.ttf\0", 20));
    registry.SetStringValue(key, "Face (TrueType)", std::string("new.ttf\0", 8));
    std::uint32_t type = 0, size = 0;
    ASSERT_EQ(registry.QueryValue(key, "Face (TrueType)", type, nullptr, size), 0);
    EXPECT_EQ(size, 8u);
    registry.CloseKey(key);
}

TEST_F(Win32RegistryTest, CreatingAnExistingKeyOpensIt) {
    PutRaw("kept", REG_SZ, "x", 2);
    RegKey key = 0;
    ASSERT_EQ(registry.CreateKey(LocalMachine, TestKey, key), 0);
    std::uint32_t type = 0, size = 0;
    EXPECT_EQ(registry.QueryValue(key, "kept", type, nullptr, size), 0);
    registry.CloseKey(key);
}

TEST_F(Win32RegistryTest, NamesAndDataStandInTheAnsiCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "needs the ANSI code page 1252, not " << GetACP();
    RegKey key = 0;
    ASSERT_EQ(registry.CreateKey(LocalMachine, TestKey, key), 0);
    // The name is converted; the data comes already converted, as the interface says.
    ASSERT_EQ(registry.SetStringValue(key, "Caf\xC3\xA9 (TrueType)", std::string("caf\xE9.ttf\0", 9)), 0);
    registry.CloseKey(key);

    HKEY raw = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_LOCAL_MACHINE, TestKey, &raw), ERROR_SUCCESS);
    char data[32] = {};
    DWORD type = 0, size = sizeof data;
    ASSERT_EQ(RegQueryValueExA(raw, "Caf\xE9 (TrueType)", nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
              ERROR_SUCCESS);
    RegCloseKey(raw);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::string(data, size), std::string("caf\xE9.ttf\0", 9));
}

TEST_F(Win32RegistryTest, OtherTypesAreReportedWithTheirRawBytes) {
    const unsigned char binary[] = {0x34, 0x12, 0x99};
    const DWORD dword = 0x01020304;
    PutRaw("binary", REG_BINARY, binary, sizeof binary);
    PutRaw("dword", REG_DWORD, &dword, sizeof dword);
    PutRaw("expand", REG_EXPAND_SZ, "%WINDIR%", 9);

    RegKey key = 0;
    ASSERT_EQ(registry.OpenKey(LocalMachine, TestKey, key), 0);
    struct Case {
        const char* name;
        std::uint32_t type;
        std::uint32_t size;
    };
    for (Case c : {Case{"binary", interfaces::reg::Binary, 3}, Case{"dword", interfaces::reg::Dword, 4},
                   Case{"expand", interfaces::reg::ExpandSz, 9}}) {
        SCOPED_TRACE(c.name);
        std::uint32_t type = 0, size = 0;
        ASSERT_EQ(registry.QueryValue(key, c.name, type, nullptr, size), 0);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(size, c.size);
    }
    // Into a 16-bit destination: exactly the bytes asked for, nothing past them.
    unsigned char destination[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    std::uint32_t type = 0, size = 2;
    EXPECT_EQ(registry.QueryValue(key, "binary", type, destination, size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(destination[2], 0xEE);
    size = 3;
    ASSERT_EQ(registry.QueryValue(key, "binary", type, destination, size), 0);
    EXPECT_EQ(std::memcmp(destination, binary, 3), 0);
    registry.CloseKey(key);
}

TEST_F(Win32RegistryTest, AMissingKeyOrValueIsAnErrorCode) {
    RegKey key = 0;
    EXPECT_EQ(registry.OpenKey(LocalMachine, std::string(TestKey) + "\\Missing", key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, 0u);
    std::uint32_t type = 0, size = 0;
    // What the font lookup does with the handle of a key that did not open.
    EXPECT_NE(registry.QueryValue(key, "Face (TrueType)", type, nullptr, size), 0);

    PutRaw("present", REG_SZ, "x", 2);
    ASSERT_EQ(registry.OpenKey(LocalMachine, TestKey, key), 0);
    EXPECT_EQ(registry.QueryValue(key, "absent", type, nullptr, size), ERROR_FILE_NOT_FOUND);
    registry.CloseKey(key);
}

}  // namespace
}  // namespace typloom::win32
