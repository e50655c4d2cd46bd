#include <gtest/gtest.h>

#include "fonts/folders.h"
#include "fonts/font_registry.h"
#include "fonts_fixture.h"

namespace typloom::fonts::modGetFontFilename {
namespace {
using namespace std::string_view_literals;
using namespace fonts::test;
using interfaces::LocalMachine;
namespace reg = interfaces::reg;

TEST(FontRegistry, KeyFollowsThePlatformFamily) {
    struct Case {
        std::uint32_t id;
        bool fails;
        std::string key;
    } cases[] = {
        {1, false, NineFiveFontsKey}, {2, false, NtFontsKey}, {0, false, ""},
        {3, false, ""},               {2, true, ""},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.system.platformId = c.id;
        b.fake.system.fails = c.fails;
        EXPECT_EQ(GetFontsKey(b.p), c.key) << c.id << " " << c.fails;
    }
}

TEST(FontRegistry, ReadsValuesByTypeAndTellsWhetherTheFaceIsInstalled) {
    struct Case {
        std::uint32_t type;
        std::string_view data;
        std::string text;  // as read
        std::string file;  // as the registered file
    } cases[] = {
        {reg::Sz, "ALPHA.TTF\0"sv, "ALPHA.TTF", FontsFolder + "ALPHA.TTF"},  // bare name
        {reg::Sz, "D:\\Other\\alpha.ttf\0"sv, "D:\\Other\\alpha.ttf", "D:\\Other\\alpha.ttf"},
        {reg::Sz, "sub\\alpha.ttf\0"sv, "sub\\alpha.ttf", "sub\\alpha.ttf"},  // any backslash: a path
        {reg::Sz, "A.TTF\0junk\0"sv, "A.TTF", FontsFolder + "A.TTF"},
        {reg::Sz, "\0"sv, "", ""},  // lone NUL
        {reg::ExpandSz, "%WINDIR%\\Fonts\\a.ttf\0"sv, "", ""},
        {reg::Dword, "\x01\0\0\0"sv, "", ""},
        {reg::Binary, "\x07"sv, "7", FontsFolder + "7"},  // one byte: the low byte
        {reg::Binary, "\xff"sv, "255", FontsFolder + "255"},
        {reg::Binary, "\xff\xff"sv, "-1", FontsFolder + "-1"},
        {reg::Binary, "\x01\x02\x03\x04"sv, "513", FontsFolder + "513"},  // only two bytes count
        {reg::Binary, ""sv, "0", FontsFolder + "0"},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFont("a.ttf", "Alpha");
        b.fake.registry.SetRaw(NtFontsKey, "Alpha (TrueType)", c.type, std::string(c.data));
        EXPECT_EQ(RegGetValue(b.p, LocalMachine, NtFontsKey, "Alpha (TrueType)"), c.text) << c.data;
        EXPECT_EQ(GetRegisteredFontFile(b.p, {"Alpha"}), c.file) << c.data;
        EXPECT_EQ(IsFontInstalled(b.p, ExtractPath + "a.ttf"), c.file.empty() ? 0 : -1) << c.data;
        EXPECT_EQ(b.fake.registry.OpenHandles(), 0);
    }
}

TEST(FontRegistry, LooksUpTheFaceTrimmedOfSpacesOnly) {
    struct Case {
        std::string face, valueName;
    } cases[] = {
        {"Alpha", "Alpha (TrueType)"},
        {"  Alpha Bold  ", "Alpha Bold (TrueType)"},
        {"\tAlpha ", "\tAlpha (TrueType)"},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFont("a.ttf", c.face);
        b.fake.registry.SetString(NtFontsKey, c.valueName, "a.ttf");
        EXPECT_EQ(IsFontInstalled(b.p, ExtractPath + "a.ttf"), -1) << c.face;
        RegisterFont(b.p, {c.face}, "b.ttf");
        EXPECT_EQ(b.fake.registry.Find(NtFontsKey, c.valueName)->data, "b.ttf\0"sv) << c.face;
        EXPECT_EQ(b.fake.registry.keys[NtFontsKey].size(), 1u) << c.face;
    }
}

TEST(FontRegistry, NotInstalledWhenTheFaceOrTheKeyIsMissing) {
    struct Case {
        const char* what;
        std::function<void(FontBench&)> setup;
    } cases[] = {
        {"other face", [](FontBench& b) { b.fake.fonts.faces[ExtractPath + "a.ttf"] = "Beta"; }},
        {"unknown platform", [](FontBench& b) { b.fake.system.platformId = 3; }},
        {"Windows 95 key", [](FontBench& b) { b.fake.system.platformId = 1; }},
        {"key not opened", [](FontBench& b) { b.fake.registry.refuseOpen = true; }},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFont("a.ttf", "Alpha");
        b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
        b.fake.registry.SetString(NtFontsKey, " (TrueType)", "nameless.ttf");
        c.setup(b);
        EXPECT_EQ(IsFontInstalled(b.p, ExtractPath + "a.ttf"), 0) << c.what;
        EXPECT_EQ(b.fake.registry.OpenHandles(), 0) << c.what;
    }
}

TEST(FontRegistry, AFaceThatCannotBeReadIsAFailureNeverNotInstalled) {
    for (const char* face : {"", "   "}) {
        FontBench b;
        b.AddFont("a.ttf", face);
        b.fake.registry.SetString(NtFontsKey, " (TrueType)", "nameless.ttf");
        EXPECT_THROW(IsFontInstalled(b.p, ExtractPath + "a.ttf"), Failure) << '"' << face << '"';
    }
    FontBench b;
    b.AddFont("a.ttf", "Alpha");
    b.fake.fonts.faces.erase(ExtractPath + "a.ttf");
    EXPECT_THROW(IsFontInstalled(b.p, ExtractPath + "a.ttf"), Failure);
}

TEST(FontRegistry, StringWithoutNulFails) {
    for (std::string_view data : {"ALPHA.TTF"sv, ""sv}) {
        FontBench b;
        b.fake.registry.SetRaw(NtFontsKey, "Alpha (TrueType)", reg::Sz, std::string(data));
        std::optional<Failure> f = FailureOf([&] { GetRegisteredFontFile(b.p, {"Alpha"}); });
        ASSERT_TRUE(f) << data;
        EXPECT_EQ(f->Number, failure::RegistryValueDamaged);
        EXPECT_NE(f->Description.find("\"Alpha (TrueType)\""), std::string::npos) << f->Description;
        EXPECT_EQ(b.fake.registry.OpenHandles(), 0);
    }
}

TEST(FontRegistry, WriteStringReportsWhatTheSystemSaid) {
    struct Case {
        bool refuseCreate;
        long refuseWrite, result;
    } cases[] = {{false, 0, 0}, {true, 0, 5}, {false, 1234, 1234}};
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.refuseCreate = c.refuseCreate;
        b.fake.registry.refuseWrite = c.refuseWrite;
        EXPECT_EQ(RegWriteString(b.p, LocalMachine, "SOFTWARE\\New", "Name", "data"), c.result);
        const auto* v = b.fake.registry.Find("SOFTWARE\\New", "Name");
        EXPECT_EQ(v != nullptr, c.result == 0);
        if (v) {
            EXPECT_EQ(v->data, "data\0"sv);
            EXPECT_EQ(v->type, reg::Sz);
        }
        EXPECT_EQ(b.fake.registry.OpenHandles(), 0);
    }
}

TEST(FontRegistry, RegisterFontWritesTheValueAndAddsTheFontFromTheFontsFolder) {
    FontBench b;
    b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "OLD.TTF");
    RegisterFont(b.p, {" Alpha "}, "a.ttf");
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Alpha (TrueType)")->data, "a.ttf\0"sv);
    EXPECT_EQ(b.fake.fonts.added, std::vector<std::string>{FontsFolder + "a.ttf"});

    b.fake.system.platformId = 1;
    RegisterFont(b.p, {"Beta"}, "b.ttf");
    EXPECT_EQ(b.fake.registry.Find(NineFiveFontsKey, "Beta (TrueType)")->data, "b.ttf\0"sv);
}

TEST(FontRegistry, RegisterFontFailsNamingTheFontAndTheReason) {
    struct Case {
        const char* what;
        std::string face;
        std::function<void(FontBench&)> setup;
        long number;
        std::string detail;
        bool written, added;
    } cases[] = {
        {"empty face", "", [](FontBench&) {}, failure::FaceNameUnreadable, "no face name", false, false},
        {"blank face", "   ", [](FontBench&) {}, failure::FaceNameUnreadable, "no face name", false, false},
        {"unknown platform", "Alpha", [](FontBench& b) { b.fake.system.platformId = 3; },
         failure::RegistryWrite, "Fonts key", false, false},
        {"version query fails", "Alpha", [](FontBench& b) { b.fake.system.fails = true; },
         failure::RegistryWrite, "Fonts key", false, false},
        {"key not created", "Alpha", [](FontBench& b) { b.fake.registry.refuseCreate = true; },
         failure::RegistryWrite, "\"Alpha (TrueType)\" under HKEY_LOCAL_MACHINE\\" + NtFontsKey + ": system error 5",
         false, false},
        {"value not written", "Alpha", [](FontBench& b) { b.fake.registry.refuseWrite = 1021; },
         failure::RegistryWrite, "system error 1021", false, false},
        {"font not added", "Alpha", [](FontBench& b) { b.fake.fonts.refuseAdd.insert(FontsFolder + "a.ttf"); },
         failure::FontNotAdded, "\"" + FontsFolder + "a.ttf\"", true, true},
    };
    for (const Case& c : cases) {
        FontBench b;
        c.setup(b);
        std::optional<Failure> f = FailureOf([&] { RegisterFont(b.p, {c.face}, "a.ttf"); });
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->Number, c.number) << c.what;
        EXPECT_EQ(f->Description.rfind("Registering the font \"a.ttf\" failed: ", 0), 0u) << f->Description;
        EXPECT_NE(f->Description.find(c.detail), std::string::npos) << f->Description;
        bool written = false;
        for (auto& [key, values] : b.fake.registry.keys) written = written || !values.empty();
        EXPECT_EQ(written, c.written) << c.what;
        EXPECT_EQ(!b.fake.fonts.added.empty(), c.added) << c.what;
    }
}

TEST(FontFolders, SpecialFolderComesFromTheShellWithOwner100) {
    FontBench b;
    EXPECT_EQ(modFolders::GetSpecialFolderPath(b.p, 20), "C:\\Windows\\Fonts");
    EXPECT_EQ(GetFontsFolder(b.p), FontsFolder);
    EXPECT_EQ(b.fake.shell.log, (std::vector<std::string>{"folder 100 20", "folder 100 20"}));
    b.fake.shell.result = 1;
    EXPECT_EQ(modFolders::GetSpecialFolderPath(b.p, 20), "");
    EXPECT_EQ(GetFontsFolder(b.p), "");
}

TEST(FontFolders, AddBackslashChangesThePathInPlace) {
    struct Case {
        std::string path, expected;
    } cases[] = {
        {"", ""}, {"C:\\Windows\\Fonts", "C:\\Windows\\Fonts\\"}, {"C:\\", "C:\\"}, {"x\\", "x\\"}, {"x", "x\\"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(modFolders::AddBackslash(path), c.expected);
        EXPECT_EQ(path, c.expected);
    }
}

}  // namespace
}  // namespace typloom::fonts::modGetFontFilename
