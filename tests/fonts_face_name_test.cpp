#include <gtest/gtest.h>

#include "fonts/face_name.h"
#include "fonts_fixture.h"

namespace typloom::modGetFontFilename {
namespace {
using namespace std::string_view_literals;
using namespace fonts_test;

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

TEST(FontFaceName, MakesTheProbeInTheExecutablesFolderAndDeletesIt) {
    struct Case {
        std::string exeFolder, probe;
    } cases[] = {
        {"C:\\Program", "C:\\Program\\~TEMP.FOT"},
        {"D:\\Setup Files\\x", "D:\\Setup Files\\x\\~TEMP.FOT"},
        {"C:\\", "C:\\\\~TEMP.FOT"},  // drive root: used as it stands
    };
    for (const Case& c : cases) {
        FontBench b;
        b.fake.process.exeFolder = c.exeFolder;
        b.AddFont("a.ttf", " Alpha ");
        EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), " Alpha ") << c.exeFolder;
        EXPECT_EQ(b.fake.fonts.probeFiles, std::vector<std::string>{c.probe});
        EXPECT_EQ(b.fake.files.log, std::vector<std::string>{"delete " + c.probe});
        EXPECT_FALSE(b.fake.files.Has(c.probe));
    }
}

TEST(FontFaceName, RefusedProbeGivesEmptyTextAndOpensNothing) {
    FontBench b;
    b.state.lstFonts.push_back("x.ttf");
    b.fake.files.Put(ExtractPath + "x.ttf", "not a font");  // the font layer knows no face for it
    b.fake.files.failOpen.insert(Probe);
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "x.ttf"), "");
    EXPECT_EQ(b.fake.fonts.probeFiles.size(), 1u);
    EXPECT_TRUE(b.fake.files.log.empty());
}

TEST(FontFaceName, ProbeWithoutMarkerGivesEmptyTextAndIsDeleted) {
    FontBench b;
    b.AddFont("a.ttf", "Alpha");
    b.fake.fonts.probeBytes[ExtractPath + "a.ttf"] = "no marker here"sv;
    EXPECT_EQ(GetFontFaceName(b.p, ExtractPath + "a.ttf"), "");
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
}  // namespace typloom::modGetFontFilename
