#include <gtest/gtest.h>

#include "package/start.h"
#include "package_fixture.h"
#include "ui/texts.h"

namespace typloom {
namespace {
using namespace package_test;
using platform::Control;

struct Load : Installer {
    modSelfExtract self{fake.platform};
    PackageState state;

    explicit Load(const std::string& package) : Installer(package) { state.AppPath = "C:\\Program\\"; }
    // Runs Start; the exit code of the immediate stop, or none when Start returned.
    std::optional<int> Run() {
        try {
            Start(fake.platform, self, state);
        } catch (const native::Stopped& stopped) {
            return stopped.exitCode;
        }
        return std::nullopt;
    }
    std::string Text(Control c) { return fake.window[c].text; }
};

std::string Descriptor(const std::string& readme, const std::string& license, const std::string& title = "T") {
    return "\"KERNBOX DATAFILE 1\"\r\n\"" + readme + "\"\r\n\"" + license + "\"\r\n\"" + title +
           "\"\r\n\"https://u.example/\"\r\n\"Link\"\r\n";
}

TEST(Start, LoadsTheExamplePackage) {
    Example example;
    Load load(example.Bytes());
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_EQ(load.self.FileCount, 4);
    EXPECT_EQ(load.state.lstFiles,
              (std::vector<std::string>{"kernbox.dat", "license.txt", "readme.txt", "Demo Sans.ttf"}));
    EXPECT_EQ(load.state.lstFonts, std::vector<std::string>{"Demo Sans.ttf"});
    EXPECT_EQ(load.state.ExtractPath, Installer::Folder);
    EXPECT_EQ(load.self.ReadmeFile, "readme.txt");
    EXPECT_EQ(load.self.LicenseFile, "license.txt");
    EXPECT_EQ(load.state.URL, "https://www.prontel.example/fonts/");
    EXPECT_EQ(load.state.URLTitle, "Prontel Font Library");
    EXPECT_EQ(load.Text(Control::txtReadme), example.readme);
    EXPECT_EQ(load.Text(Control::txtLicense), example.license);

    const std::string title = std::string(25, ' ') + "Demo Sans Font Family";
    EXPECT_EQ(load.state.PackageTitle, title);
    EXPECT_EQ(load.fake.window.caption, texts::WelcomeCaption + title);
    EXPECT_EQ(load.Text(Control::lblLicense), texts::LicenseHeading + title);
    EXPECT_EQ(load.Text(Control::lblReady), texts::ReadyHeading + title);
    EXPECT_EQ(load.Text(Control::lblReadMe), texts::ReadmeHeading + title);

    EXPECT_EQ(load.fake.toolkit.log, (std::vector<std::string>{"notice shown", "notice closed"}));
    EXPECT_TRUE(load.fake.window.log.empty());  // the window is shown by the wizard alone
    EXPECT_TRUE(load.fake.toolkit.boxes.empty());
    EXPECT_EQ(load.fake.toolkit.pumps, 4);  // once after each entry
    EXPECT_EQ(load.fake.process.tempPathCalls, 1);  // once, for the run's own folder inside it
}

TEST(Start, WithoutReadmeOrLicenceLeavesBothTextsEmpty) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("a.ttf", "A")}));
    load.fake.window[Control::txtReadme].text = "design-time text";
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_EQ(load.Text(Control::txtReadme), "");
    EXPECT_EQ(load.Text(Control::txtLicense), "");
}

TEST(Start, EndsTheTextsLastLineWithCrLf) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), Entry("l.txt", "one\r\ntwo"),
                                Entry("r.txt", "\r\n")}));
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_EQ(load.Text(Control::txtLicense), "one\r\ntwo\r\n");
    EXPECT_EQ(load.Text(Control::txtReadme), "\r\n");
}

TEST(Start, PicksTheFontsByTheirNamesEnd) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("a.ttf", "A"),
                                Entry("b.TTF", "B"), Entry("c.otf", "C"), Entry("  D.Ttf", "D"), Entry("e.ttf.txt", "E"),
                                Entry("f.TTC", "F"), Entry("g.woff", "G"), Entry(" h.Otc", "H")}));
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_EQ(load.state.lstFonts, (std::vector<std::string>{"a.ttf", "b.TTF", "c.otf", "  D.Ttf", "f.TTC", " h.Otc"}));
}

TEST(Start, APackageWithoutFontsLoads) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("c.woff", "C")}));
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_TRUE(load.state.lstFonts.empty());
}

TEST(Start, EveryFailureShowsTheOneBoxAndStops) {
    const auto okDescriptor = Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE"));
    const auto readme = Entry("r.txt", "read me");
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        std::function<void(Load&)> arrange = [](Load&) {};
    } cases[] = {
        {"signature in lower case",
         {Entry("kernbox.dat", "\"kernbox datafile 1\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n")}},
        {"five fields", {Entry("kernbox.dat", "\"KERNBOX DATAFILE 1\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\n")}},
        {"no descriptor among the files", {Entry("a.ttf", "A")}},
        {"the readme marker in lower case", {Entry("kernbox.dat", Descriptor("noreadme", "NOLICENSE"))}},
        {"an empty readme field", {Entry("kernbox.dat", Descriptor("", "NOLICENSE"))}},
        {"a readme field with a path", {Entry("kernbox.dat", Descriptor("..\\r.txt", "NOLICENSE")), readme}},
        {"the licence file missing", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), readme}},
        {"the descriptor could not be extracted", {okDescriptor, readme},
         [](Load& l) { l.fake.files.failWrite.insert(Installer::Folder + std::string("kernbox.dat")); }},
        {"the readme could not be read", {okDescriptor, readme},
         [](Load& l) { l.fake.files.failOpen.insert(Installer::Folder + std::string("r.txt")); }},
        {"no temporary folder", {okDescriptor, readme}, [](Load& l) { l.fake.process.tempPathFails = true; }},
        {"an over-long TMP", {okDescriptor, readme},
         [](Load& l) { l.fake.process.tempPath = "C:\\" + std::string(280, 't') + "\\"; }},
        {"no folder can be made there", {okDescriptor, readme},
         [](Load& l) { l.fake.files.failCreateFolder.insert("C:\\Temp\\Typloom-00001234"); }},
        {"the disk full", {okDescriptor, readme}, [](Load& l) { l.fake.files.freeSpace = 10; }},
        {"a name with a star", {okDescriptor, Entry("a*.ttf", "X")}},
        {"a name with a trailing dot", {okDescriptor, Entry("a.ttf.", "X")}},
        {"a second descriptor", {okDescriptor, readme, Entry("KERNBOX.DAT", "X")}},
        {"the installer under another extension", {okDescriptor, readme},
         [](Load& l) {
             l.fake.files.Put("C:\\Program\\setup.com", l.fake.files.Get(Installer::Exe));
             std::filesystem::remove(l.fake.files.Map(Installer::Exe));
         }},
        {"a damaged count", {okDescriptor, readme},
         [](Load& l) {
             std::string bytes = l.fake.files.Get(Installer::Exe);
             bytes.replace(bytes.size() - 519, 5, "40000");
             l.fake.files.Put(Installer::Exe, bytes);
         }},
        {"a name with a folder", {okDescriptor, Entry("..\\x.ttf", "X")}},
        {"a device name", {okDescriptor, Entry("aux.ttf", "X")}},
    };
    for (auto& c : cases) {
        Load load(Package("image", c.entries));
        c.arrange(load);
        EXPECT_EQ(load.Run(), 1) << c.what;
        ASSERT_EQ(load.fake.toolkit.boxes.size(), 1u) << c.what;
        // Its first line, then the cause (its exact text is below).
        const std::string first = texts::NoFonts + std::string("\r\n\r\n");
        EXPECT_EQ(load.fake.toolkit.boxes[0].text.substr(0, first.size()), first) << c.what;
        EXPECT_GT(load.fake.toolkit.boxes[0].text.size(), first.size()) << c.what;
        EXPECT_EQ(load.fake.toolkit.boxes[0].style, platform::mb::OkExclamation);
        EXPECT_EQ(load.fake.toolkit.boxes[0].title, texts::NoFontsTitle);
        EXPECT_EQ(load.fake.toolkit.log, (std::vector<std::string>{"notice shown", "notice closed", "box " + std::string(texts::NoFontsTitle)}))
            << c.what;
        EXPECT_FALSE(load.fake.window.windowVisible) << c.what;
        EXPECT_FALSE(load.fake.files.Has("C:\\x.ttf")) << c.what;
        EXPECT_TRUE(load.TempContents().empty()) << c.what;
    }
}

TEST(Start, TheFailureBoxGivesTheCauseBelowItsFirstLine) {
    struct Case {
        std::vector<RawEntry> entries;
        std::string cause;
    } cases[] = {
        {{Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE"))}, "Opening \"C:\\Temp\\Typloom-00001234\\r.txt\" failed"},
        {{Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("..\\x.ttf", "X")},
         "The package is damaged: entry 2's name \"..\\x.ttf\" names a folder or drive."},
    };
    for (const Case& c : cases) {
        Load load(Package("image", c.entries));
        EXPECT_EQ(load.Run(), 1) << c.cause;
        ASSERT_EQ(load.fake.toolkit.boxes.size(), 1u) << c.cause;
        EXPECT_EQ(load.fake.toolkit.boxes[0].text, texts::NoFonts + ("\r\n\r\n" + c.cause));
    }
}

TEST(Start, RemovesItsFolderBeforeTheFailureBoxAndTouchesNothingElseInTheTemporaryFolder) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), Entry("r.txt", "R"),
                                Entry("a.ttf", "A")}));
    load.fake.files.Put("C:\\Temp\\kernbox.dat", "another program's");
    load.fake.files.Put("C:\\Temp\\r.txt", "another program's");
    EXPECT_EQ(load.Run(), 1);
    EXPECT_EQ(load.TempContents(), (std::vector<std::string>{"kernbox.dat", "r.txt"}));
    EXPECT_EQ(load.fake.files.Get("C:\\Temp\\kernbox.dat"), "another program's");
    EXPECT_EQ(load.fake.files.Get("C:\\Temp\\r.txt"), "another program's");
}

// On a full disk the files of an earlier run must not stand in for this package's.
TEST(Start, NeverReadsAFileOfTheSameNameLeftOutsideItsFolder) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE")), Entry("r.txt", "new")}));
    load.fake.files.Put("C:\\Temp\\kernbox.dat", Descriptor("r.txt", "NOLICENSE", "Old"));
    load.fake.files.Put("C:\\Temp\\r.txt", "old");
    ASSERT_EQ(load.Run(), std::nullopt);
    EXPECT_EQ(load.Text(Control::txtReadme), "new\r\n");
    EXPECT_EQ(load.state.PackageTitle, "T");
}

}  // namespace
}  // namespace typloom
