#include "backends/win32/win32_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/win32/win32_handles.h"
#include "../failure_of.h"

namespace typloom::win32 {
namespace {

using interfaces::RegistryRoot;
using interfaces::RegistryValue;
using typloom::test::ThrownFailure;

constexpr char TestKey[] = "Software\\TyploomTest";

// A value as type and bytes, which the test framework compares and prints.
using Value = std::optional<std::pair<std::uint32_t, std::string>>;
// A string value as the system stores it: its text and the NUL that ends it.
Value Sz(const std::string& text) { return std::pair{interfaces::reg::Sz, text + '\0'}; }

class Win32RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, TestKey);
        RegDeleteTreeA(HKEY_CURRENT_USER, TestKey);
    }

    // A value of any type under the test key, put there through the raw API.
    void PutRaw(const char* name, DWORD type, const std::string& bytes, HKEY root = HKEY_LOCAL_MACHINE) {
        HKEY made = nullptr;
        ASSERT_EQ(RegCreateKeyExA(root, TestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &made, nullptr),
                  ERROR_SUCCESS);
        RegistryKey key(made);
        ASSERT_EQ(RegSetValueExA(key.get(), name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    // The value's stored bytes, through the raw API.
    std::string RawBytes(const char* name, DWORD expectedType = REG_SZ) {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, TestKey, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return "<no key>";
        RegistryKey key(opened);
        char data[64] = {};
        DWORD type = 0, size = sizeof data;
        if (RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
            return "<no value>";
        EXPECT_EQ(type, expectedType);
        return std::string(data, size);
    }

    Value Read(RegistryRoot root, const std::string& key, const std::string& name) {
        std::optional<RegistryValue> v = registry.ReadValue(root, key, name);
        if (!v) return std::nullopt;
        return std::pair{v->type, v->data};
    }

    Win32Registry registry;
};

TEST_F(Win32RegistryTest, AStringWrittenIsStoredAndReadBackWithItsEnd) {
    registry.WriteString(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)", "typloomtest001.ttf");
    EXPECT_EQ(RawBytes("Typloom Test 001 (TrueType)"), std::string("typloomtest001.ttf\0", 19));
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)"), Sz("typloomtest001.ttf"));

    // Written again, shorter: replaced whole.
    registry.WriteString(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)", "new.ttf");
    EXPECT_EQ(RawBytes("Typloom Test 001 (TrueType)"), std::string("new.ttf\0", 8));
}

TEST_F(Win32RegistryTest, WritingMakesTheMissingKeysAndKeepsTheOtherValues) {
    PutRaw("kept", REG_SZ, std::string("x\0", 2));
    const std::string deeper = std::string(TestKey) + "\\One\\Two";
    registry.WriteString(RegistryRoot::LocalMachine, deeper, "Face (TrueType)", "face.ttf");
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, deeper, "Face (TrueType)"), Sz("face.ttf"));
    EXPECT_EQ(RawBytes("kept"), std::string("x\0", 2));
}

TEST_F(Win32RegistryTest, TheRootIsTheOneNamed) {
    registry.WriteString(RegistryRoot::CurrentUser, TestKey, "user", "u");
    EXPECT_EQ(Read(RegistryRoot::CurrentUser, TestKey, "user"), Sz("u"));
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "user"), std::nullopt);
}

TEST_F(Win32RegistryTest, NamesAndTextsStandInTheAnsiCodePage) {
    if (GetACP() != 1252) GTEST_SKIP() << "needs the ANSI code page 1252, not " << GetACP();
    registry.WriteString(RegistryRoot::LocalMachine, TestKey, "Caf\xC3\xA9 (TrueType)", "caf\xC3\xA9.ttf");
    EXPECT_EQ(RawBytes("Caf\xE9 (TrueType)"), std::string("caf\xE9.ttf\0", 9));
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "Caf\xC3\xA9 (TrueType)"), Sz("caf\xC3\xA9.ttf"));
}

TEST_F(Win32RegistryTest, ValuesAreReadAsStored) {
    struct Case {
        const char* name;
        std::uint32_t type;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"binary", REG_BINARY, "\x34\x12\x99"},
        {"dword", REG_DWORD, std::string("\x04\x03\x02\x01", 4)},
        {"empty binary", REG_BINARY, ""},
        {"large binary", REG_BINARY, std::string(100000, '\x5A')},  // larger than any first guess
        {"expand", REG_EXPAND_SZ, std::string("%WINDIR%\0", 9)},
        // A NUL inside a text stays: the caller judges the text. (Text stored without its end
        // is not among the cases: the ANSI call appends one where the buffer has room.)
        {"inner end", REG_SZ, std::string("a\0b\0", 4)},
    };
    for (const Case& c : cases) PutRaw(c.name, c.type, c.bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, c.name), Value(std::pair{c.type, c.bytes}));
    }
}

TEST_F(Win32RegistryTest, AMissingKeyOrValueIsNone) {
    PutRaw("present", REG_SZ, std::string("x\0", 2));
    struct Case {
        std::string key;
        const char* name;
    };
    for (const Case& c : {Case{std::string(TestKey) + "\\Missing", "Face (TrueType)"}, Case{TestKey, "absent"}}) {
        SCOPED_TRACE(c.key + " " + c.name);
        EXPECT_EQ(Read(RegistryRoot::LocalMachine, c.key, c.name), std::nullopt);
    }
}

TEST_F(Win32RegistryTest, OtherErrorsFailWithTheSystemsNumberNamingKeyAndValue) {
    // A key path that opens with a backslash is no path to the system.
    Failure read = ThrownFailure([&] { registry.ReadValue(RegistryRoot::LocalMachine, "\\Software", "Face"); });
    EXPECT_NE(read.Number, 0);
    EXPECT_NE(read.Number, ERROR_FILE_NOT_FOUND);
    EXPECT_NE(read.Description.find("\"Face\" under HKEY_LOCAL_MACHINE\\\\Software: "), std::string::npos)
        << read.Description;

    // Under a key that lasts only until the system restarts, no lasting key can be made.
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TestKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr,
                              &made, nullptr),
              ERROR_SUCCESS);
    RegistryKey volatileKey(made);
    const std::string child = std::string(TestKey) + "\\Lasting";
    Failure write = ThrownFailure([&] { registry.WriteString(RegistryRoot::CurrentUser, child, "Face", "f.ttf"); });
    EXPECT_EQ(write.Number, ERROR_CHILD_MUST_BE_VOLATILE);
    EXPECT_NE(write.Description.find("\"Face\" under HKEY_CURRENT_USER\\" + child + ": "), std::string::npos)
        << write.Description;
}

}  // namespace
}  // namespace typloom::win32
