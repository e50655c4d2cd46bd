/*
 * Tests how a font's face name and type become a value under the platform's Fonts key, and how
 * that value is named, read, compared and written. The tests that touch the system build a
 * FontBench, change the fake system, registry, shell or font list behind it, and pass its b.p to
 * the functions under test. Results are checked in the return value, in the Failure raised, or in
 * what the fakes recorded. The fakes keep their state between calls on one bench, so the
 * table-driven tests that use one make a new bench for each case.
 */
#include <gtest/gtest.h>

#include "fonts/font_registry.h"
#include "fonts_fixture.h"

namespace typloom::fonts {
namespace {
using namespace std::string_view_literals;
using namespace fonts::test;
using interfaces::PlatformFamily;
using interfaces::RegistryRoot;
namespace reg = interfaces::reg;

// An unknown platform has no Fonts key and yields an empty string. Later tests use such a platform
// to show that a lookup then answers no and a registration fails.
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

// The type of the value decides the text. A string ends at its first NUL, an expandable string or
// a number reads as empty text, and binary data reads as a decimal number made from its first two
// bytes, low byte first: 01 02 03 04 gives 0x0201, which is 513. Two bytes are signed, so ff ff
// gives -1, while a lone ff gives 255 because there is no high byte to carry the sign.
TEST(FontRegistry, ReadsValuesByTypeAndTellsWhetherTheFaceIsInstalled) {
    struct Case {
        std::uint32_t type;
        // The sv suffix keeps the full length of the literal, so NULs inside it and at its end
        // reach the registry. A plain char pointer would stop at the first one, and the junk case
        // would test nothing.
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
        // Under the full name only emptiness counts, not which file is named: ALPHA.TTF passes
        // although a.ttf was asked for. Empty binary data reads as "0" and so counts as installed
        // too.
        EXPECT_EQ(IsFontInstalled(b.p, b.Machine(), {"Alpha"}, "a.ttf"), !c.text.empty()) << c.data;
    }
    FontBench b;
    // An absent value gives nullopt, not the empty text of a type that is not read, yet both mean
    // that the font is not installed.
    EXPECT_EQ(RegReadString(b.p, RegistryRoot::LocalMachine, NtFontsKey, "Alpha (TrueType)"), std::nullopt);
    EXPECT_FALSE(IsFontInstalled(b.p, b.Machine(), {"Alpha"}, "a.ttf"));
}

// The system finds a value name ignoring case, and writing it again keeps the name it had.
TEST(FontRegistry, LooksUpTheFaceTrimmedOfSpacesOnlyIgnoringCase) {
    // The value name is the trimmed face followed by the type in brackets. Spaces go from both
    // ends but a tab stays part of the name, so "\tAlpha " becomes "\tAlpha (TrueType)".
    struct Case {
        std::string face, valueName;
    } cases[] = {
        {"Alpha", "Alpha (TrueType)"},
        {"  Alpha Bold  ", "Alpha Bold (TrueType)"},
        {"\tAlpha ", "\tAlpha (TrueType)"},
        {"ALPHA bold", "Alpha Bold (truetype)"},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.SetString(NtFontsKey, c.valueName, "a.ttf");
        EXPECT_TRUE(IsFontInstalled(b.p, b.Machine(), {c.face}, "a.ttf")) << c.face;
        // Registering a name that differs only in case must reach the value already there: the
        // face "ALPHA bold" overwrites the data of "Alpha Bold (truetype)".
        RegisterFont(b.p, b.Machine(), {c.face}, "b.ttf");
        EXPECT_EQ(b.fake.registry.Find(NtFontsKey, c.valueName)->data, "b.ttf\0"sv) << c.face;
        const auto& values = b.FontsValues();
        // Two entries would mean that a second value was written beside the first. The assertion
        // also guards the begin() below, which needs an entry.
        ASSERT_EQ(values.size(), 1u) << c.face;
        EXPECT_EQ(values.begin()->first, c.valueName) << c.face;
    }
}

// Earlier versions registered a TrueType font under its probe's name and " (TrueType)": a value of
// either name is the font installed.
TEST(FontRegistry, InstalledUnderTheFullNameOrTheProbesName) {
    struct Case {
        const char* what;
        std::string valueName;  // registered to "a.ttf"
        // Given as full name, type and probe's name. The full name is looked up with the font's
        // own type, the probe's name as TrueType, which is why the OpenType font Gamma is found
        // under "Gamma (TrueType)" only when it has a probe's name.
        FontFace face;
        // A blank full name means no, even where the probe's name has a value. A blank probe's
        // name is not looked up, so " (TrueType)" does not match it.
        bool installed;
    } cases[] = {
        {"the full name", "Alpha Sans (TrueType)", {"Alpha Sans", "TrueType", "pha Sans"}, true},
        {"the probe's name", "pha Sans (TrueType)", {"Alpha Sans", "TrueType", "pha Sans"}, true},
        {"the probe's name trimmed", "pha Sans (TrueType)", {"Alpha Sans", "TrueType", "  pha Sans "}, true},
        {"the probe's name in another case", "PHA SANS (TRUETYPE)", {"Alpha Sans", "TrueType", "pha Sans"}, true},
        {"the full name in another case", "alpha sans (truetype)", {"Alpha Sans", "TrueType", "pha Sans"}, true},
        {"the probe's name of a .ttf of CFF outlines, as TrueType", "Gamma (TrueType)",
         {"Gamma", "OpenType", "Gamma"}, true},
        {"neither", "Beta (TrueType)", {"Alpha Sans", "TrueType", "pha Sans"}, false},
        {"the probe's name of another type", "pha Sans (OpenType)", {"Alpha Sans", "TrueType", "pha Sans"}, false},
        {"no probe: an OpenType font", "Gamma (TrueType)", {"Gamma", "OpenType", ""}, false},
        {"a blank probe", " (TrueType)", {"Alpha Sans", "TrueType", "   "}, false},
        {"a blank full name", "Alpha Sans (TrueType)", {" ", "TrueType", "Alpha Sans"}, false},
    };
    // The probe gives every style of a family one name: its value counts only for the file it names.
    {
        FontBench b;
        b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "alpha.ttf");
        // The value names alpha.ttf, so it says nothing about a.ttf, which holds the bold style
        // under the same probe's name. Without the file comparison, installing one style would
        // make the others look installed.
        EXPECT_FALSE(IsFontInstalled(b.p, b.Machine(), {"Alpha Bold", "TrueType", "Alpha"}, "a.ttf"));
        EXPECT_TRUE(IsFontInstalled(b.p, b.Machine(), {"Alpha Bold", "TrueType", "Alpha"}, "alpha.ttf"));
        // File names, too, are compared ignoring case.
        EXPECT_TRUE(IsFontInstalled(b.p, b.Machine(), {"Alpha Bold", "TrueType", "Alpha"}, "ALPHA.ttf"));
    }
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.SetString(NtFontsKey, c.valueName, "a.ttf");
        EXPECT_EQ(IsFontInstalled(b.p, b.Machine(), c.face, "a.ttf"), c.installed) << c.what;
    }
    // A value of the probe's name that names no file is no font.
    FontBench b;
    b.fake.registry.SetString(NtFontsKey, "pha Sans (TrueType)", "");
    EXPECT_FALSE(IsFontInstalled(b.p, b.Machine(), {"Alpha Sans", "TrueType", "pha Sans"}, "a.ttf"));
    // The key path too is found ignoring case.
    b.fake.registry.SetString("software\\microsoft\\windows nt\\currentversion\\fonts", "Alpha Sans (TrueType)",
                              "a.ttf");
    // This bench still holds the empty value from above, and the face has no probe's name here, so
    // a yes can come only from the value stored under the lower-case key path.
    EXPECT_TRUE(IsFontInstalled(b.p, b.Machine(), {"Alpha Sans"}, "a.ttf"));
}

// The comparison folds case over UTF-8 text and changes nothing else. One letter maps to one
// letter, so sharp s does not match SS, and a trailing space or a look-alike from another script
// keeps two names apart.
TEST(ValueNames, AreOneWhenTheyDifferOnlyInCase) {
    struct Case {
        std::string a, b;
        // The last pair in the table differs by 0x20 in its second byte (b7 and 97), just as the
        // small and capital e acute do (a9 and 89). A fold that shifts a whole range must
        // therefore leave these two signs out.
        bool same;
    } cases[] = {
        {"Alpha (TrueType)", "ALPHA (truetype)", true},
        {"Caf\xc3\xa9 \xc3\xbf", "CAF\xc3\x89 \xc5\xb8", true},                      // Latin-1, y diaeresis
        {"\xc5\x81\xc3\xb3\x64\xc5\xba", "\xc5\x81\xc3\x93\x44\xc5\xb9", true},          // Latin Extended-A
        {"\xce\xac\xce\xbb\xcf\x86\xce\xb1", "\xce\x86\xce\x9b\xce\xa6\xce\x91", true},  // Greek, an accent
        {"\xd1\x88\xd1\x80\xd0\xb8\xd1\x84\xd1\x82 \xd1\x91",  // Cyrillic
         "\xd0\xa8\xd0\xa0\xd0\x98\xd0\xa4\xd0\xa2 \xd0\x81", true},
        {"\xef\xbd\x81", "\xef\xbc\xa1", true},                                     // fullwidth a, A
        {"\xe3\x83\xa1\xe3\x82\xa4", "\xe3\x83\xa1\xe3\x82\xa4", true},
        {"Smile \xf0\x9f\x98\x80 a", "SMILE \xf0\x9f\x98\x80 A", true},
        {"Alpha (TrueType)", "Alpha (OpenType)", false},
        {"Alpha", "Alpha ", false},
        {"Stra\xc3\x9f" "e", "STRASSE", false},
        {"\xd0\xb0", "a", false},  // Cyrillic a is no Latin a
        {"\xc3\xb7", "\xc3\x97", false},  // division and multiplication signs are no letters
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameValueName(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Checked both ways round, since a fold applied to one argument only could pass in one
        // order and fail in the other.
        EXPECT_EQ(SameValueName(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// Two fonts clash when trimmed face and type give the same value name, ignoring case, as the
// second registration would overwrite the first. A shared probe's name is no clash as long as the
// full names differ.
TEST(ValueNames, FirstSharedValueNameGivesTheFirstFontToRepeatAnEarlierName) {
    using Pair = std::optional<std::pair<std::size_t, std::size_t>>;
    struct Case {
        const char* what;
        std::vector<FontFace> faces;
        // The indexes of the earlier font and of the one that repeats it. The lowest repeating
        // index wins: for A, B, b, a the answer is {1, 2}, because b comes before the a that would
        // give {0, 3}.
        Pair shared;
    } cases[] = {
        {"no fonts", {}, std::nullopt},
        {"one font", {{"Alpha"}}, std::nullopt},
        {"names of their own", {{"Alpha"}, {"Beta"}, {"Alpha Bold"}}, std::nullopt},
        {"one name of two types", {{"Alpha"}, {"Alpha", "OpenType"}}, std::nullopt},
        {"one probe's name, two full names", {{"Alpha Sans", "TrueType", "pha"}, {"Alpha Serif", "TrueType", "pha"}},
         std::nullopt},
        {"one name", {{"Alpha"}, {"Beta"}, {"Alpha"}}, Pair{{0, 2}}},
        {"one name trimmed", {{" Alpha "}, {"Alpha"}}, Pair{{0, 1}}},
        {"one name in two cases", {{"Alpha"}, {"ALPHA"}}, Pair{{0, 1}}},
        {"the first to repeat", {{"A"}, {"B"}, {"b"}, {"a"}}, Pair{{1, 2}}},
        {"a collection's names", {{"Epsilon & Zeta"}, {"epsilon & zeta"}}, Pair{{0, 1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstSharedValueName(c.faces), c.shared) << c.what;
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
        {"under another key", "Alpha",
         [](FontBench& b) {
             // Without clearing, the value under the NT key would still be there and the check
             // would answer yes.
             b.fake.registry.keys.clear();
             b.fake.registry.SetString(NineFiveFontsKey, "Alpha (TrueType)", "a.ttf");
         }},
        {"under the current user", "Alpha",
         [](FontBench& b) {
             // The key path and value stay the same but the root changes: the lookup made with
             // b.Machine() must not fall back to the current user.
             b.fake.registry.keys.clear();
             b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf", RegistryRoot::CurrentUser);
         }},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
        // A value with an empty face part is planted so that a blank face would find something if
        // it were looked up at all.
        b.fake.registry.SetString(NtFontsKey, " (TrueType)", "nameless.ttf");
        // Runs after the two values are stored, because some cases clear the registry and store
        // the value somewhere else.
        c.setup(b);
        EXPECT_FALSE(IsFontInstalled(b.p, b.Machine(), {c.face}, "a.ttf")) << c.what;
    }
}

// A refused read must surface as a Failure carrying the system's number. Answering false instead
// would let a caller take an unreadable registry for a missing font.
TEST(FontRegistry, AReadThatFailsIsAFailureNeverNotInstalled) {
    FontBench b;
    b.fake.registry.refuseRead = 5;
    std::optional<Failure> f = FailureOf([&] { IsFontInstalled(b.p, b.Machine(), {"Alpha"}, "a.ttf"); });
    // Ends the test when nothing was raised, as the next line dereferences the optional.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->number, 5);
}

// An existing value is overwritten. The new one holds the bare file name with its closing NUL,
// while the font is added by its full path.
TEST(FontRegistry, RegisterFontWritesTheValueAndAddsTheFontFromTheFontsFolder) {
    FontBench b;
    b.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "OLD.TTF");
    RegisterFont(b.p, b.Machine(), {" Alpha "}, "a.ttf");
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Alpha (TrueType)")->data, "a.ttf\0"sv);
    // The whole list is compared, so the font must be added exactly once.
    EXPECT_EQ(b.fake.fonts.added, std::vector<std::string>{FontsFolder + "a.ttf"});

    // The key is chosen on each call: changing the family on the same bench sends the next value
    // to the other key.
    b.fake.system.family = PlatformFamily::Windows95;
    RegisterFont(b.p, b.Machine(), {"Beta"}, "b.ttf");
    EXPECT_EQ(b.fake.registry.Find(NineFiveFontsKey, "Beta (TrueType)")->data, "b.ttf\0"sv);
}

// The value is written before the font is added. A failure up to and including the write leaves
// neither behind, while a refused font leaves the value in place, with no roll-back.
TEST(FontRegistry, RegisterFontFailsNamingTheFontAndTheReason) {
    struct Case {
        const char* what;
        std::string face;
        std::function<void(FontBench&)> setup;
        long number;
        std::string detail;
        // Whether a value was stored and whether an add was attempted. The fake lists a font even
        // when it refuses it, so the last case expects true for both.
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
        std::optional<Failure> f = FailureOf([&] { RegisterFont(b.p, b.Machine(), {c.face}, "a.ttf"); });
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->number, c.number) << c.what;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        EXPECT_EQ(f->description.rfind("Registering the font \"a.ttf\" failed: ", 0), 0u) << f->description;
        EXPECT_NE(f->description.find(c.detail), std::string::npos) << f->description;
        bool written = false;
        // Looks under every key, so a value stored in the wrong place counts as well, while a key
        // left without values does not.
        for (auto& [key, values] : b.fake.registry.keys) written = written || !values.empty();
        EXPECT_EQ(written, c.written) << c.what;
        EXPECT_EQ(!b.fake.fonts.added.empty(), c.added) << c.what;
    }
}

// When the shell has no folder to give, the result is an empty string and not a Failure.
TEST(FontFolders, TheFontsFolderComesFromTheShellOrIsEmpty) {
    FontBench b;
    EXPECT_EQ(GetFontsFolder(b.p), FontsFolder);
    b.fake.shell.fontsFolder.reset();
    EXPECT_EQ(GetFontsFolder(b.p), "");
}

}  // namespace
}  // namespace typloom::fonts
