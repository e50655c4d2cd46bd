/*
 * Runs the registry backend against the live registry, below one test key in the machine and the
 * user root, and compares what it stores, reads, lists and deletes with what the raw Windows API
 * sees. The fixture clears that key before and after a test, so a test has to put its own keys and
 * values there first. The raw helpers go round the backend, so a mistake it made alike in writing
 * and in reading would still show. Failures are caught as a Failure and checked for the system's
 * error number and for the key and value named in their text. The process needs the right to write
 * under the machine root.
 */
#include "backends/win32/win32_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_system.h"
#include "../failure_of.h"

#include <sddl.h>

namespace typloom::win32 {
namespace {

using interfaces::RegistryRoot;
using interfaces::RegistryValue;
using typloom::test::ThrownFailure;
using namespace std::string_view_literals;

// One path in two forms, narrow for the backend and wide for the raw calls. They must be changed
// together, or the raw helpers and TearDown would work on another key than the backend does.
constexpr char TestKey[] = "Software\\TyploomTest";
constexpr wchar_t WideTestKey[] = L"Software\\TyploomTest";

// A value as type and bytes, which the test framework compares and prints.
using Value = std::optional<std::pair<std::uint32_t, std::string>>;
// Key or value names, as the registry lists them.
using Names = std::vector<std::string>;
// A string value as the program reads it: its text and the NUL that ends it.
Value Sz(const std::string& text) { return std::pair{interfaces::reg::Sz, text + '\0'}; }
// Wide text's bytes, as the registry stores a string value.
std::string Bytes(std::wstring_view text) {
    // The size is in bytes, and wchar_t has two on Windows: L"x\0"sv gives 78 00 00 00. Nothing is
    // appended here, so a text that is to be stored with its end must bring its own NUL.
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

// The registry outlives the fixture object, so the test key is state that tests share, and
// clearing it is what keeps them apart. PutRaw and MakeKey take another root if asked; RawBytes,
// KeyExists and LockReadOnly look at the machine root.
class Win32RegistryTest : public ::testing::Test {
protected:
    // Clearing beforehand as well removes what a run that was broken off left behind, since its
    // TearDown did not run.
    void SetUp() override { TearDown(); }
    void TearDown() override {
        // The results are ignored: when the key is not there the call reports an error, which is
        // the usual case at the start of a test.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, WideTestKey);
        RegDeleteTreeW(HKEY_CURRENT_USER, WideTestKey);
    }

    // A value of any type under the test key, put there through the raw API. The bytes after
    // the value's are no NUL: the system would count a NUL that follows a text as its end.
    void PutRaw(const wchar_t* name, DWORD type, const std::string& bytes, HKEY root = HKEY_LOCAL_MACHINE,
                const std::wstring& key = WideTestKey) {
        // An existing key is opened and a missing one made, with the keys between, so several
        // values can be put one after another. A failed ASSERT leaves this helper, not the test
        // that called it.
        HKEY made = nullptr;
        ASSERT_EQ(RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &made, nullptr),
                  ERROR_SUCCESS);
        RegistryKey owner(made);
        const std::string guarded = bytes + "\x7F\x7F";
        // The length is that of the bytes without the guard, so the guard lies in memory behind
        // the value but is not stored. For an empty value the length is 0.
        ASSERT_EQ(RegSetValueExW(owner.get(), name, 0, type, reinterpret_cast<const BYTE*>(guarded.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }
    // The value's stored bytes, through the raw API.
    std::string RawBytes(const wchar_t* name, const std::wstring& key = WideTestKey) {
        // A missing key or value comes back as a text in angle brackets. No test stores such
        // bytes, so a comparison with real contents fails, and a test can ask for absence by
        // comparing with "<no value>".
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return "<no key>";
        RegistryKey owner(opened);
        // The texts read here are far shorter than 256 bytes. A longer value would make the query
        // fail with ERROR_MORE_DATA and be reported as "<no value>".
        char data[256] = {};
        DWORD type = 0, size = sizeof data;
        if (RegQueryValueExW(owner.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
            return "<no value>";
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        // Built with the stored size, so that NULs count: "new.ttf" with its end is eight wide
        // characters and comes back as 16 bytes.
        return std::string(data, size);
    }

    // A key below the test key, and the keys between, made through the raw API.
    void MakeKey(const std::wstring& below, HKEY root = HKEY_LOCAL_MACHINE) {
        HKEY made = nullptr;
        // One call makes the whole path: for L"Parent\\Child" the test key, Parent and Child.
        ASSERT_EQ(RegCreateKeyExW(root, (std::wstring(WideTestKey) + L"\\" + below).c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &made, nullptr),
                  ERROR_SUCCESS);
        RegistryKey key(made);
    }
    bool KeyExists(const std::wstring& below) {
        // Any failure to open counts as absent, a refused access too, so ask this about keys that
        // the process may query.
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(WideTestKey) + L"\\" + below).c_str(), 0,
                          KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
            return false;
        RegistryKey owner(opened);
        return true;
    }
    // Lets everyone read the test key, delete it and say who may; nothing more.
    void LockReadOnly() {
        PSECURITY_DESCRIPTOR readOnly = nullptr;
        // P cuts the list off from what the parent key would pass down. Its one entry gives
        // everyone (the last WD) the rights KR, to read, SD, to delete, and WD, to change the
        // list. Setting a value is not among them, so changing one is refused, while TearDown can
        // still remove the key.
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;KRSDWD;;;WD)", SDDL_REVISION_1,
                                                                         &readOnly, nullptr));
        HKEY opened = nullptr;
        // The key is opened, not made, so a value or key must have been put there before.
        // WRITE_DAC is the right that replacing the access list asks for.
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, WideTestKey, 0, WRITE_DAC, &opened), ERROR_SUCCESS);
        RegistryKey key(opened);
        // The result is kept until the descriptor, which the system allocated, is freed; an
        // assertion placed before LocalFree would leak it on failure.
        const LONG locked = RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, readOnly);
        LocalFree(readOnly);
        ASSERT_EQ(locked, ERROR_SUCCESS);
    }

    // Turns the backend's answer into a comparable Value. None stays none and so differs from a
    // value that exists with empty data.
    Value Read(RegistryRoot root, const std::string& key, const std::string& name) {
        std::optional<RegistryValue> v = registry.ReadValue(root, key, name);
        if (!v) return std::nullopt;
        return std::pair{v->type, v->data};
    }

    Win32Registry registry;
};

// Storage and reading are checked apart. Stored, the text is UTF-16 with its end, 19 characters in
// 38 bytes; read, it is UTF-8 with a single NUL behind it.
TEST_F(Win32RegistryTest, AStringWrittenIsStoredAndReadBackWithItsEnd) {
    registry.WriteString(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)", "typloomtest001.ttf");
    EXPECT_EQ(RawBytes(L"Typloom Test 001 (TrueType)"), Bytes(L"typloomtest001.ttf\0"sv));
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)"), Sz("typloomtest001.ttf"));

    // Written again, shorter: replaced whole.
    registry.WriteString(RegistryRoot::LocalMachine, TestKey, "Typloom Test 001 (TrueType)", "new.ttf");
    EXPECT_EQ(RawBytes(L"Typloom Test 001 (TrueType)"), Bytes(L"new.ttf\0"sv));
}

// The four bytes of 0x01020304 all differ, so a wrong order would show: with the least significant
// first they are 04 03 02 01. For the number 1 the expected string needs its length 4 given, since
// a C string would end at the first zero byte.
TEST_F(Win32RegistryTest, ANumberWrittenIsStoredAsADwordInItsFourBytes) {
    registry.WriteDword(RegistryRoot::LocalMachine, TestKey, "EstimatedSize", 0x01020304);
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "EstimatedSize"),
              (Value{std::pair{static_cast<std::uint32_t>(REG_DWORD), std::string("\x04\x03\x02\x01", 4)}}));
    registry.WriteDword(RegistryRoot::LocalMachine, TestKey, "EstimatedSize", 1);
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "EstimatedSize"),
              (Value{std::pair{static_cast<std::uint32_t>(REG_DWORD), std::string("\x01\0\0\0", 4)}}));
}

// Names, keys and texts reach the registry as the same characters, whatever the code page.
TEST_F(Win32RegistryTest, TextsOutsideTheAnsiCodePageAreStoredAndReadExactly) {
    // The first three texts are UTF-8 for the backend, the other three the same in UTF-16 for the
    // raw helpers. They are written out rather than converted, so an error in the conversion
    // cannot cancel itself out.
    struct Case {
        std::string key, name, text;
        std::wstring storedKey, storedName, storedText;
    };
    const std::string key = TestKey;
    const std::wstring wideKey = WideTestKey;
    // The emoji lies beyond the 16-bit range: one character, four bytes in UTF-8, two wide
    // characters in the registry. Its case also writes below a key that does not exist yet.
    for (const Case& c : {
             Case{key, "Шрифт Обычный (TrueType)", "шрифт.ttf",
                  wideKey, L"Шрифт Обычный (TrueType)", L"шрифт.ttf"},
             Case{key + "\\フォント", "游ゴシック 😀 (TrueType)", "フォント.ttc",
                  wideKey + L"\\フォント", L"游ゴシック 😀 (TrueType)", L"フォント.ttc"},
             Case{key, "Café Ångström (TrueType)", "café.ttf",
                  wideKey, L"Café Ångström (TrueType)", L"café.ttf"},
         }) {
        SCOPED_TRACE(c.name);
        registry.WriteString(RegistryRoot::LocalMachine, c.key, c.name, c.text);
        EXPECT_EQ(RawBytes(c.storedName.c_str(), c.storedKey), Bytes(c.storedText + L'\0'));
        EXPECT_EQ(Read(RegistryRoot::LocalMachine, c.key, c.name), Sz(c.text));
    }
}

TEST_F(Win32RegistryTest, WritingMakesTheMissingKeysAndKeepsTheOtherValues) {
    // This value stands in the key that the write then passes through, so it shows that an
    // existing key is opened as it is and not made anew.
    PutRaw(L"kept", REG_SZ, Bytes(L"x\0"sv));
    const std::string deeper = std::string(TestKey) + "\\One\\Two";
    registry.WriteString(RegistryRoot::LocalMachine, deeper, "Face (TrueType)", "face.ttf");
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, deeper, "Face (TrueType)"), Sz("face.ttf"));
    EXPECT_EQ(RawBytes(L"kept"), Bytes(L"x\0"sv));
}

TEST_F(Win32RegistryTest, TheRootIsTheOneNamed) {
    registry.WriteString(RegistryRoot::CurrentUser, TestKey, "user", "u");
    EXPECT_EQ(Read(RegistryRoot::CurrentUser, TestKey, "user"), Sz("u"));
    // SetUp cleared both roots, so a backend that used one root for every call would find "u" here
    // too.
    EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, "user"), std::nullopt);
}

TEST_F(Win32RegistryTest, ValuesAreReadAsStored) {
    struct Case {
        const wchar_t* name;
        std::uint32_t type;
        std::string stored, read;
    };
    // Numbers and binary data are expected byte for byte, texts turned from UTF-16 into UTF-8. "no
    // end" stores U+0416 and U+5B57 and reads as D0 96 and E5 AD 97, with no NUL added. "half a
    // character" stores 61 00 62: the first two bytes are "a", and the odd one left over becomes
    // the replacement character, EF BF BD.
    const std::vector<Case> cases = {
        {L"binary", REG_BINARY, "\x34\x12\x99", "\x34\x12\x99"},
        {L"dword", REG_DWORD, std::string("\x04\x03\x02\x01", 4), std::string("\x04\x03\x02\x01", 4)},
        {L"empty binary", REG_BINARY, "", ""},
        {L"large binary", REG_BINARY, std::string(100000, '\x5A'), std::string(100000, '\x5A')},  // larger than any first guess
        {L"expand", REG_EXPAND_SZ, Bytes(L"%WINDIR%\0"sv), std::string("%WINDIR%\0", 9)},
        // A text's NULs stay where they are, and a missing end stays missing: the caller judges the text.
        {L"inner end", REG_SZ, Bytes(L"a\0b\0"sv), std::string("a\0b\0", 4)},
        {L"no end", REG_SZ, Bytes(L"\u0416\u5B57"), "\xD0\x96\xE5\xAD\x97"},
        {L"half a character", REG_SZ, std::string("a\0b", 3), "a\xEF\xBF\xBD"},  // U+FFFD
    };
    // All values are stored before the first is read, so each read has to find its own by name
    // among the others.
    for (const Case& c : cases) PutRaw(c.name, c.type, c.stored);
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_EQ(Read(RegistryRoot::LocalMachine, TestKey, Narrow(c.name)), Value(std::pair{c.type, c.read}));
    }
}

TEST_F(Win32RegistryTest, AMissingKeyOrValueIsNone) {
    // Makes the test key exist, so that one case below lacks the key and the other just the value.
    // Both are none and not a failure.
    PutRaw(L"present", REG_SZ, Bytes(L"x\0"sv));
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
    EXPECT_NE(read.number, 0);
    // A missing key would give none, so the number must be another one; which one the system picks
    // is left open.
    EXPECT_NE(read.number, ERROR_FILE_NOT_FOUND);
    // The text has two backslashes in a row, one that joins the root to the path and one that
    // opens the path itself.
    EXPECT_NE(read.description.find("\"Face\" under HKEY_LOCAL_MACHINE\\\\Software: "), std::string::npos)
        << read.description;

    // Under a key that lasts only until the system restarts, no lasting key can be made.
    HKEY made = nullptr;
    // The option takes effect when the key is made, so the test relies on SetUp having removed it:
    // an existing lasting key would be opened as it is, and the write below would succeed.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, WideTestKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_SET_VALUE, nullptr,
                              &made, nullptr),
              ERROR_SUCCESS);
    RegistryKey volatileKey(made);
    const std::string child = std::string(TestKey) + "\\Lasting";
    Failure write = ThrownFailure([&] { registry.WriteString(RegistryRoot::CurrentUser, child, "Face", "f.ttf"); });
    EXPECT_EQ(write.number, ERROR_CHILD_MUST_BE_VOLATILE);
    EXPECT_NE(write.description.find("\"Face\" under HKEY_CURRENT_USER\\" + child + ": "), std::string::npos)
        << write.description;
}

TEST_F(Win32RegistryTest, DeletingRemovesOnlyTheNamedValueOfTheNamedRoot) {
    PutRaw(L"Face (TrueType)", REG_SZ, Bytes(L"face.ttf\0"sv));
    PutRaw(L"kept", REG_SZ, Bytes(L"x\0"sv));
    // The same name in the other root and another name beside it: deleting too much would show in
    // one of the two.
    PutRaw(L"Face (TrueType)", REG_SZ, Bytes(L"user.ttf\0"sv), HKEY_CURRENT_USER);
    EXPECT_TRUE(registry.DeleteValue(RegistryRoot::LocalMachine, TestKey, "Face (TrueType)"));
    EXPECT_EQ(RawBytes(L"Face (TrueType)"), "<no value>");
    EXPECT_EQ(RawBytes(L"kept"), Bytes(L"x\0"sv));
    EXPECT_EQ(Read(RegistryRoot::CurrentUser, TestKey, "Face (TrueType)"), Sz("user.ttf"));
    // Names outside the ANSI code page, and in another case than stored: the system's comparison.
    PutRaw(L"Шрифт 字体 (TrueType)", REG_SZ, Bytes(L"s.ttf\0"sv));
    EXPECT_TRUE(registry.DeleteValue(RegistryRoot::LocalMachine, TestKey, "шрифт 字体 (truetype)"));
    EXPECT_EQ(RawBytes(L"Шрифт 字体 (TrueType)"), "<no value>");
}

TEST_F(Win32RegistryTest, DeletingAMissingKeyOrValueIsFalse) {
    PutRaw(L"present", REG_SZ, Bytes(L"x\0"sv));
    PutRaw(L"deleted", REG_SZ, Bytes(L"x\0"sv));
    // An ASSERT, because the case "deleted" below means something only if this first deletion
    // worked. Deleting the value a second time must then give false.
    ASSERT_TRUE(registry.DeleteValue(RegistryRoot::LocalMachine, TestKey, "deleted"));
    struct Case {
        std::string key;
        const char* name;
    };
    for (const Case& c : {Case{std::string(TestKey) + "\\Missing", "present"}, Case{TestKey, "absent"},
                          Case{TestKey, "deleted"}}) {
        SCOPED_TRACE(c.key + " " + c.name);
        EXPECT_FALSE(registry.DeleteValue(RegistryRoot::LocalMachine, c.key, c.name));
    }
    EXPECT_EQ(RawBytes(L"present"), Bytes(L"x\0"sv));
}

TEST_F(Win32RegistryTest, DeletingFailsWithTheSystemsNumberNamingKeyAndValue) {
    Failure path = ThrownFailure([&] { registry.DeleteValue(RegistryRoot::LocalMachine, "\\Software", "Face"); });
    EXPECT_NE(path.number, 0);
    EXPECT_NE(path.number, ERROR_FILE_NOT_FOUND);
    // rfind with start 0 matches at the very beginning or not at all, so this checks how the text
    // starts and leaves the system's message after it open.
    EXPECT_EQ(path.description.rfind("Deleting the registry value \"Face\" under HKEY_LOCAL_MACHINE\\\\Software: ", 0),
              0u)
        << path.description;

    // A key whose values everyone may read but nobody may change.
    PutRaw(L"Face", REG_SZ, Bytes(L"f.ttf\0"sv));
    // The value must be put first: PutRaw opens the key with KEY_SET_VALUE, which the lock
    // refuses.
    LockReadOnly();
    Failure denied = ThrownFailure([&] { registry.DeleteValue(RegistryRoot::LocalMachine, TestKey, "Face"); });
    EXPECT_EQ(denied.number, ERROR_ACCESS_DENIED);
    EXPECT_EQ(denied.description, "Deleting the registry value \"Face\" under HKEY_LOCAL_MACHINE\\" +
                                      std::string(TestKey) + ": " + SystemMessage(ERROR_ACCESS_DENIED));
    EXPECT_EQ(RawBytes(L"Face"), Bytes(L"f.ttf\0"sv));
}

// The registry promises no order for the names it lists, so the expected and the listed names are
// both sorted before they are compared.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Names outside the ANSI code page, and the longest the system allows, come back exactly.
TEST_F(Win32RegistryTest, TheKeysAndValuesDirectlyBelowAreListedByTheirNames) {
    // These are the system's limits, 255 characters for a key's name and 16383 for a value's. A
    // listing with a smaller fixed buffer would fail on them or cut them short.
    const std::wstring longestKey(255, L'k'), longestValue(16383, L'v');
    MakeKey(L"Шрифт");
    // Deeper must be missing from the list of the test key and appear in that of its parent, as
    // listings go one level down.
    MakeKey(L"フォント 😀\\Deeper");
    MakeKey(longestKey);
    PutRaw(L"Café Ångström (TrueType)", REG_SZ, Bytes(L"c.ttf\0"sv));
    PutRaw(L"游ゴシック (TrueType)", REG_SZ, Bytes(L"y.ttf\0"sv));
    PutRaw(longestValue.c_str(), REG_BINARY, "");
    PutRaw(L"", REG_SZ, Bytes(L"x\0"sv));  // the key's unnamed value
    PutRaw(L"user", REG_SZ, Bytes(L"u\0"sv), HKEY_CURRENT_USER);
    const Names keys = Sorted({"Шрифт", "フォント 😀", Narrow(longestKey)});
    // The unnamed value is expected as an empty name and not left out.
    const Names values = Sorted({"Café Ångström (TrueType)", "游ゴシック (TrueType)", Narrow(longestValue), ""});
    EXPECT_EQ(Sorted(registry.SubKeys(RegistryRoot::LocalMachine, TestKey)), keys);
    EXPECT_EQ(Sorted(registry.ValueNames(RegistryRoot::LocalMachine, TestKey)), values);
    EXPECT_EQ(registry.SubKeys(RegistryRoot::LocalMachine, std::string(TestKey) + "\\フォント 😀"),
              Names{"Deeper"});
    EXPECT_EQ(registry.ValueNames(RegistryRoot::CurrentUser, TestKey), Names{"user"});
    // A key with neither, and a key everyone may only read.
    const std::string bare = std::string(TestKey) + "\\Шрифт";
    EXPECT_EQ(registry.SubKeys(RegistryRoot::LocalMachine, bare), Names{});
    EXPECT_EQ(registry.ValueNames(RegistryRoot::LocalMachine, bare), Names{});
    // Everyone may still read, so the same lists must come back; a listing that opened the key
    // with more than reading rights would be refused here.
    LockReadOnly();
    EXPECT_EQ(Sorted(registry.SubKeys(RegistryRoot::LocalMachine, TestKey)), keys);
    EXPECT_EQ(Sorted(registry.ValueNames(RegistryRoot::LocalMachine, TestKey)), values);
}

TEST_F(Win32RegistryTest, AMissingKeyListsNone) {
    // Makes the test key itself exist, so the first path lacks its last key and the second its
    // last two. Both count as empty, like a key with nothing below.
    MakeKey(L"Present");
    for (const std::string& key : {std::string(TestKey) + "\\Missing", std::string(TestKey) + "\\Missing\\Deeper"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(registry.SubKeys(RegistryRoot::LocalMachine, key), Names{});
        EXPECT_EQ(registry.ValueNames(RegistryRoot::LocalMachine, key), Names{});
    }
}

TEST_F(Win32RegistryTest, DeletingAKeyRemovesItWithItsValuesAndNothingElse) {
    // The key holds a value, which must not keep it from being deleted; a key below it would, as
    // AKeyWithAKeyBelowIsNotDeleted shows.
    PutRaw(L"Face", REG_SZ, Bytes(L"f.ttf\0"sv), HKEY_LOCAL_MACHINE, std::wstring(WideTestKey) + L"\\Шрифт 字体");
    MakeKey(L"Kept");
    MakeKey(L"Шрифт 字体", HKEY_CURRENT_USER);
    PutRaw(L"kept", REG_SZ, Bytes(L"x\0"sv));

    // In another case than stored: the system's comparison.
    EXPECT_TRUE(registry.DeleteKey(RegistryRoot::LocalMachine, std::string(TestKey) + "\\шрифт 字体"));
    EXPECT_FALSE(KeyExists(L"Шрифт 字体"));
    EXPECT_TRUE(KeyExists(L"Kept"));
    EXPECT_EQ(RawBytes(L"kept"), Bytes(L"x\0"sv));
    EXPECT_EQ(registry.SubKeys(RegistryRoot::CurrentUser, TestKey), Names{"Шрифт 字体"});
}

TEST_F(Win32RegistryTest, DeletingAMissingKeyIsFalse) {
    MakeKey(L"Deleted");
    ASSERT_TRUE(registry.DeleteKey(RegistryRoot::LocalMachine, std::string(TestKey) + "\\Deleted"));
    // The first was there and is gone, the second was not made, the third lacks its parent too.
    // Each gives false rather than a failure.
    for (const char* below : {"\\Deleted", "\\Missing", "\\Missing\\Deeper"}) {
        SCOPED_TRACE(below);
        EXPECT_FALSE(registry.DeleteKey(RegistryRoot::LocalMachine, TestKey + std::string(below)));
    }
}

TEST_F(Win32RegistryTest, AKeyWithAKeyBelowIsNotDeleted) {
    MakeKey(L"Parent\\Child");
    const std::string parent = std::string(TestKey) + "\\Parent";
    Failure denied = ThrownFailure([&] { registry.DeleteKey(RegistryRoot::LocalMachine, parent); });
    // The system answers with this number when keys lie below, and the backend passes it on
    // instead of clearing the tree.
    EXPECT_EQ(denied.number, ERROR_ACCESS_DENIED);
    EXPECT_EQ(denied.description,
              "Deleting the registry key HKEY_LOCAL_MACHINE\\" + parent + ": " + SystemMessage(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(KeyExists(L"Parent\\Child"));
}

TEST_F(Win32RegistryTest, ListingAndDeletingKeysFailWithTheSystemsNumberNamingTheKey) {
    // A key path that opens with a backslash is no path to the system.
    struct Case {
        // The label for the trace, the word that the description must open with, and the call
        // itself.
        const char* what;
        const char* operation;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"keys", "Listing", [&] { registry.SubKeys(RegistryRoot::LocalMachine, "\\Software"); }},
        {"values", "Listing", [&] { registry.ValueNames(RegistryRoot::LocalMachine, "\\Software"); }},
        {"deleting", "Deleting", [&] { registry.DeleteKey(RegistryRoot::LocalMachine, "\\Software"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Failure f = ThrownFailure(c.run);
        EXPECT_NE(f.number, 0);
        EXPECT_NE(f.number, ERROR_FILE_NOT_FOUND);
        // The expected text is built from the number that was thrown, so it holds for whichever
        // number the system picks and proves that number and message belong together.
        EXPECT_EQ(f.description, std::string(c.operation) + " the registry key HKEY_LOCAL_MACHINE\\\\Software: " +
                                     SystemMessage(static_cast<unsigned long>(f.number)));
    }
}

}  // namespace
}  // namespace typloom::win32
