#include <gtest/gtest.h>

#include "fonts/face_name.h"
#include "fonts_fixture.h"

namespace typloom::fonts::modGetFontFilename {
namespace {
using namespace std::string_view_literals;
using namespace fonts::test;

TEST(ProbeParsing, TakesTheBytesAfterTheFirstMarkerUpToTheNextNul) {
    struct Case {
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
    bytes.push_back('\0');
    EXPECT_EQ(ParseFaceName(bytes), "Far");
}

TEST(FontFaceName, MakesTheProbeBesideTheFontNeverInTheExecutablesFolderAndDeletesIt) {
    FontBench b;
    b.fake.process.exeFolder = "C:\\Program";
    b.AddFont("a.ttf", " Alpha ");
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), " Alpha ");
    EXPECT_EQ(b.fake.fonts.probeFiles, std::vector<std::string>{Probe});
    EXPECT_EQ(b.fake.files.log, std::vector<std::string>{"delete " + Probe});
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

TEST(FontFaceName, RemovesAProbeLeftByAnEarlierRun) {
    FontBench b;
    b.AddFont("a.ttf", "Alpha");
    b.fake.files.Put(Probe, "FONTRES:Stale\0"sv);
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), "Alpha");
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

TEST(FontFaceName, FailuresNameTheFontAndLeaveNoProbeBehind) {
    struct Case {
        const char* what;
        std::function<void(FontBench&)> setup;
        long number;
        std::string detail;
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
        EXPECT_EQ(f->Number, c.number) << c.what;
        EXPECT_NE(f->Description.find("\"" + ExtractPath + "a.ttf\""), std::string::npos) << f->Description;
        EXPECT_NE(f->Description.find(c.detail), std::string::npos) << f->Description;
        EXPECT_EQ(b.fake.files.Has(Probe), c.probeLeft) << c.what;
    }
}

}  // namespace
}  // namespace typloom::fonts::modGetFontFilename
