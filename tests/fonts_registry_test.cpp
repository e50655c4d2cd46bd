#include <gtest/gtest.h>

#include "fonts/font_registry.h"
#include "fonts_fixture.h"

namespace typloom::fonts::modGetFontFilename {
namespace {
using namespace std::string_view_literals;
using namespace fonts::test;
using interfaces::PlatformFamily;
using interfaces::RegistryRoot;
namespace reg = interfaces::reg;

TEST(FontRegistry, KeyFollowsThePlatformFamily) {
    struct Case {
        PlatformFamily family;
        std::string key;
    } cases[] = {
        {PlatformFamily::Windows95, NineFiveFontsKey},
        {PlatformFamily::WindowsNT, NtFontsKey},
        {PlatformFamily::Unknown, ""},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.system.family = c.family;
        EXPECT_EQ(GetFontsKey(b.p), c.key) << c.key;
    }
}

TEST(FontRegistry, ReadsValuesByTypeAndTellsWhetherTheFaceIsInstalled) {
    struct Case {
        std::uint32_t type;
        std::string_view data;
        std::string text;  // as read
    } cases[] = {
        {reg::Sz, "ALPHA.TTF\0"sv, "ALPHA.TTF"},
        {reg::Sz, "D:\\Other\\alpha.ttf\0"sv, "D:\\Other\\alpha.ttf"},
        {reg::Sz, "sub\\alpha.ttf\0"sv, "sub\\alpha.ttf"},
        {reg::Sz, "A.TTF\0junk\0"sv, "A.TTF"},
        {reg::Sz, "\0"sv, ""},  // lone NUL
        {reg::ExpandSz, "%WINDIR%\\Fonts\\a.ttf\0"sv, ""},
        {reg::Dword, "\x01\0\0\0"sv, ""},
        {reg::Binary, "\x07"sv, "7"},  // one byte: the low byte
        {reg::Binary, "\xff"sv, "255"},
        {reg::Binary, "\xff\xff"sv, "-1"},
        {reg::Binary, "\x01\x02\x03\x04"sv, "513"},  // only two bytes count
        {reg::Binary, ""sv, "0"},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.SetRaw(NtFontsKey, "Alpha (TrueType)", c.type, std::string(c.data));
        EXPECT_EQ(RegReadString(b.p, RegistryRoot::LocalMachine, NtFontsKey, "Alpha (TrueType)"), c.text) << c.data;
        EXPECT_EQ(IsFontInstalled(b.p, {"Alpha"}), !c.text.empty()) << c.data;
    }
    FontBench b;
    EXPECT_EQ(RegReadString(b.p, RegistryRoot::LocalMachine, NtFontsKey, "Alpha (TrueType)"), std::nullopt);
    EXPECT_FALSE(IsFontInstalled(b.p, {"Alpha"}));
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
        EXPECT_TRUE(IsFontInstalled(b.p, {c.face})) << c.face;
        RegisterFont(b.p, {c.face}, "b.ttf", FontsFolder);
        EXPECT_EQ(b.fake.registry.Find(NtFontsKey, c.valueName)->data, "b.ttf\0"sv) << c.face;
        EXPECT_EQ((b.fake.registry.keys[{RegistryRoot::LocalMachine, NtFontsKey}].size()), 1u) << c.face;
    }
}

TEST(FontRegistry, NotInstalledWhenTheFaceIsBlankOrElsewhereOrTheKeyIsUnknown) {
    struct Case {
        const char* what;
        std::string face;
        std::function<void(FontBench&)> setup;
    } cases[] = {
        {"other face", "Beta", [](FontBench&) {}},
        {"empty face", "", [](FontBench&) {}},
        {"blank face", "   ", [](FontBench&) {}},
        {"unknown platform", "Alpha", [](FontBench& b) { b.fake.system.family = PlatformFamily::Unknown; }},
        {"Windows 95 key", "Alpha", [](FontBench& b) { b.fake.system.family = PlatformFamily::Windows95; }},
        {"under the current user", "Alpha",
         [](FontBench& b) {
             b.fake.registry.keys.clear();
             b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf", RegistryRoot::CurrentUser);
         }},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
        b.fake.registry.SetString(NtFontsKey, " (TrueType)", "nameless.ttf");
        c.setup(b);
        EXPECT_FALSE(IsFontInstalled(b.p, {c.face})) << c.what;
    }
}

TEST(FontRegistry, AReadThatFailsIsAFailureNeverNotInstalled) {
    FontBench b;
    b.fake.registry.refuseRead = 5;
    std::optional<Failure> f = FailureOf([&] { IsFontInstalled(b.p, {"Alpha"}); });
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Number, 5);
}

TEST(FontRegistry, RegisterFontWritesTheValueAndAddsTheFontFromTheFontsFolder) {
    FontBench b;
    b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "OLD.TTF");
    RegisterFont(b.p, {" Alpha "}, "a.ttf", FontsFolder);
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Alpha (TrueType)")->data, "a.ttf\0"sv);
    EXPECT_EQ(b.fake.fonts.added, std::vector<std::string>{FontsFolder + "a.ttf"});

    b.fake.system.family = PlatformFamily::Windows95;
    RegisterFont(b.p, {"Beta"}, "b.ttf", FontsFolder);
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
        {"unknown platform", "Alpha", [](FontBench& b) { b.fake.system.family = PlatformFamily::Unknown; },
         failure::RegistryWrite, "Fonts key", false, false},
        {"key not written", "Alpha", [](FontBench& b) { b.fake.registry.refuseWrite = 5; },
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
        std::optional<Failure> f = FailureOf([&] { RegisterFont(b.p, {c.face}, "a.ttf", FontsFolder); });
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

TEST(FontFolders, TheFontsFolderComesFromTheShellOrIsEmpty) {
    FontBench b;
    EXPECT_EQ(GetFontsFolder(b.p), FontsFolder);
    b.fake.shell.fontsFolder.reset();
    EXPECT_EQ(GetFontsFolder(b.p), "");
}

}  // namespace
}  // namespace typloom::fonts::modGetFontFilename
