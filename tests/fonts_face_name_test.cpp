/*
 * Checks how a font gets its face name: parsing a marker out of the bytes of the probe, the font
 * resource file the system makes for a font; making and deleting that probe; and setting its name
 * beside the one in the font's own name table. The tests climb from ParseFaceName, which works on
 * bytes alone, through GetFontFaceName to FaceOfFont. The latter two run on a FontBench, whose
 * fakes must hold the font and its faults before the call and are read after it.
 */
#include <gtest/gtest.h>

#include "font_bytes.h"
#include "fonts/face_name.h"
#include "fonts/font_face.h"
#include "fonts_fixture.h"

namespace typloom::fonts {
namespace {
using namespace std::string_view_literals;
using namespace fonts::test;

// The result has three forms: a name; an empty string when there is no marker or nothing between
// it and the NUL; and no value when the marker is there but no NUL follows. A damaged probe can so
// be told from one without a name.
TEST(ProbeParsing, TakesTheBytesAfterTheFirstMarkerUpToTheNextNul) {
    struct Case {
        // The sv suffix keeps the NULs inside the literals. Converted from a plain char pointer, a
        // text would end before its first NUL and a good name would read as damaged.
        std::string_view bytes;
        std::optional<std::string> face;
    } cases[] = {
        {"\x01head FONTRES:Alpha\0tail"sv, "Alpha"},
        {"FONTRES:Alpha\0"sv, "Alpha"},
        {"xxFONTRES:\0Beta\0"sv, ""},                         // marker then NUL
        {"FONTRES:  Alpha \t\0"sv, "  Alpha \t"},             // blanks kept
        {"FONTRES:One\0FONTRES:Two\0"sv, "One"},              // first marker only
        {"fontres:Low\0FONTRES:Up\0"sv, "Up"},                // lower case is no marker
        {"FONTRES:Name\0\xff\x01 FONTRES:x"sv, "Name"},       // bytes after the NUL ignored
        {"FONTRES:Caf\xe9\0"sv, "Caf\xe9"},                   // still ANSI bytes
        {"FONTRES:Open"sv, std::nullopt},                     // no NUL: damaged
        {"FONTRES:"sv, std::nullopt},
        {"fontres:Low\0"sv, ""},                              // no marker at all
        {"FONTRES Alpha\0"sv, ""},
        {""sv, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseFaceName(c.bytes), c.face) << c.bytes;
}

TEST(ProbeParsing, FindsAMarkerFarIntoTheFile) {
    std::string bytes(40000, 'x');
    bytes += "FONTRES:Far";
    // Appending the literal leaves out its closing NUL, so it is added by itself; without it the
    // marker at offset 40000 would be found but its name would count as damaged.
    bytes.push_back('\0');
    EXPECT_EQ(ParseFaceName(bytes), "Far");
}

TEST(FontFaceName, MakesTheProbeBesideTheFontNeverInTheExecutablesFolderAndDeletesIt) {
    FontBench b;
    // The folder differs from ExtractPath, so a probe made beside the program would show in
    // probeFiles under another path.
    b.fake.process.exeFolder = "C:\\Program";
    b.AddFont("a.ttf", " Alpha ");
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), " Alpha ");
    EXPECT_EQ(b.fake.fonts.probeFiles, std::vector<std::string>{Probe});
    // The whole log must be this one delete: with no leftover there is nothing to remove before
    // the probe is made.
    EXPECT_EQ(b.fake.files.log, std::vector<std::string>{"delete " + Probe});
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

TEST(FontFaceName, RemovesAProbeLeftByAnEarlierRun) {
    FontBench b;
    b.AddFont("a.ttf", "Alpha");
    // The stale name ends in a NUL and would parse, so getting "Alpha" below proves that the old
    // probe was not read in place of a new one.
    b.fake.files.Put(Probe, "FONTRES:Stale\0"sv);
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), "Alpha");
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

TEST(FontFaceName, FailuresNameTheFontAndLeaveNoProbeBehind) {
    struct Case {
        const char* what;
        // Runs after AddFont has given the font its bytes and face, since several cases erase or
        // override what that call stored.
        std::function<void(FontBench&)> setup;
        long number;
        std::string detail;
        // True just where the delete itself is made to fail; after the other failures the probe is
        // gone, or was never made.
        bool probeLeft;
    } cases[] = {
        {"no probe made (not a font)", [](FontBench& b) { b.fake.fonts.faces.clear(); }, failure::ProbeNotMade,
         "made no font resource file \"" + Probe + "\"", false},
        {"probe without marker", [](FontBench& b) { b.fake.fonts.probeBytes[ExtractPath + "a.ttf"] = "no marker"; },
         failure::FaceNameUnreadable, "no face name", false},
        {"blank face", [](FontBench& b) { b.fake.fonts.faces[ExtractPath + "a.ttf"] = "   "; },
         failure::FaceNameUnreadable, "no face name", false},
        {"name without end",
         [](FontBench& b) { b.fake.fonts.probeBytes[ExtractPath + "a.ttf"] = "FONTRES:Alpha"; },
         failure::ProbeFileDamaged, "\"" + Probe + "\" is damaged", false},
        {"probe unreadable", [](FontBench& b) { b.fake.files.failOpen.insert(Probe); }, failure::FileAccess,
         "Opening \"" + Probe + "\"", false},
        {"probe not deletable", [](FontBench& b) { b.fake.files.failDelete.insert(Probe); },
         failure::FileAccess, "Deleting \"" + Probe + "\"", true},
        {"leftover not deletable",
         [](FontBench& b) {
             // Here the old probe stands in the way before a new one is made, so the removal ahead
             // of the probing fails, with the same number and text as a failed removal after it.
             b.fake.files.Put(Probe, "old");
             b.fake.files.failDelete.insert(Probe);
         },
         failure::FileAccess, "Deleting \"" + Probe + "\"", true},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFont("a.ttf", "Alpha");
        c.setup(b);
        std::optional<Failure> f = FailureOf([&] { GetFontFaceName(b.p, ExtractPath + "a.ttf"); });
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->number, c.number) << c.what;
        // The details mostly name the probe, whose path is the same for all fonts of a package, so
        // the font must be named as well.
        EXPECT_NE(f->description.find("\"" + ExtractPath + "a.ttf\""), std::string::npos) << f->description;
        EXPECT_NE(f->description.find(c.detail), std::string::npos) << f->description;
        EXPECT_EQ(b.fake.files.Has(Probe), c.probeLeft) << c.what;
    }
}

// The name table names every font; a TrueType font is probed first, and the probe's name is kept
// beside it, whatever it says.
TEST(FaceOfFont, TheNameTableNamesTheFontAndATrueTypeFontIsProbedFirst) {
    using namespace font_bytes;
    // The name comes from the name table and the type from the outlines, not from the extension: a
    // .ttf with CFF outlines is "OpenType". A collection joins the names of its fonts with " & ".
    struct Case {
        const char* what;
        std::string file, bytes;
        std::optional<std::string> probe;  // none: no probe asked for
        FontFace face;
    } cases[] = {
        {"probe and table agree", "a.ttf", TrueTypeNamed("Alpha Sans"), "Alpha Sans",
         {"Alpha Sans", "TrueType", "Alpha Sans"}},
        {"a probe that lost the first characters", "a.ttf", TrueTypeNamed("Alpha Sans"), "pha Sans",
         {"Alpha Sans", "TrueType", "pha Sans"}},
        {"a probe that lost what the ANSI code page cannot hold", "a.ttf",
         TrueTypeNamed("\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82"), "?????",
         {"\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82", "TrueType", "?????"}},
        {"a .ttf of CFF outlines", "a.ttf", Font(CffFont({WindowsName(u"Gamma")})), "Gamma",
         {"Gamma", "OpenType", "Gamma"}},
        {"an OpenType font, not probed", "c.otf", Font(CffFont({WindowsName(u"Gamma")})), std::nullopt,
         {"Gamma", "OpenType", ""}},
        {"a collection, not probed", "e.ttc",
         Collection({TrueTypeFont({WindowsName(u"Epsilon")}), CffFont({WindowsName(u"Zeta")})}), std::nullopt,
         {"Epsilon & Zeta", "TrueType", ""}},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFile(c.file, c.bytes);
        // AddFile stores no face, so a case that is probed must give the fake one here.
        if (c.probe) b.fake.fonts.faces[ExtractPath + c.file] = *c.probe;
        // AddFile took the kind from the file's name, and the kind decides on probing: the CFF
        // font called a.ttf is probed, the same font called c.otf is not.
        const FontFace face = FaceOfFont(b.p, ExtractPath + c.file, b.state.packagedFonts[0].kind);
        EXPECT_EQ(face.name, c.face.name) << c.what;
        // The type is a C string; EXPECT_EQ would compare the pointers.
        EXPECT_STREQ(face.type, c.face.type) << c.what;
        EXPECT_EQ(face.probeName, c.face.probeName) << c.what;
        EXPECT_EQ(b.fake.fonts.probeFiles.size(), c.probe ? 1u : 0u) << c.what;
        EXPECT_FALSE(b.fake.files.Has(Probe)) << c.what;
    }
}

// The third case is broken both ways and must report the probe, which shows that the probe comes
// before the tables. Readable tables do not make up for a missing or blank probe.
TEST(FaceOfFont, ATrueTypeFontFailsWhenItsProbeOrItsTablesFail) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> probe;  // none: the system makes no probe
        long number;
        std::string detail;
    } cases[] = {
        {"no probe made, the tables readable", font_bytes::TrueTypeNamed("Alpha"), std::nullopt,
         failure::ProbeNotMade, "made no font resource file"},
        {"a blank probe, the tables readable", font_bytes::TrueTypeNamed("Alpha"), "  ", failure::FaceNameUnreadable,
         "no face name"},
        {"no probe made, no tables either", "not a font at all", std::nullopt, failure::ProbeNotMade,
         "made no font resource file"},
        {"probed, the tables unreadable", "not a font at all", "Alpha", failure::FontTablesUnreadable,
         "it is no OpenType font or collection"},
    };
    for (const Case& c : cases) {
        FontBench b;
        b.AddFile("a.ttf", c.bytes);
        if (c.probe) b.fake.fonts.faces[ExtractPath + "a.ttf"] = *c.probe;
        const std::string font = ExtractPath + "a.ttf";
        std::optional<Failure> f = FailureOf([&] { FaceOfFont(b.p, font, package::FontKind::TrueType); });
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->number, c.number) << c.what;
        // rfind with position 0 looks at the start alone, so the description must begin with this
        // sentence; the cause is then searched for anywhere.
        EXPECT_EQ(f->description.rfind("Reading the face name of the font \"" + font + "\" failed: ", 0), 0u)
            << f->description;
        EXPECT_NE(f->description.find(c.detail), std::string::npos) << f->description;
        EXPECT_FALSE(b.fake.files.Has(Probe)) << c.what;
    }
}

}  // namespace
}  // namespace typloom::fonts
