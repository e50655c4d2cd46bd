#include <gtest/gtest.h>

#include <new>
#include <optional>

#include "package/branding.h"
#include "package/package_id.h"
#include "package/kept_package.h"
#include "package/load.h"
#include "package/package_end.h"
#include "pe_fixture.h"
#include "package_fixture.h"
#include "interfaces/texts.h"

using namespace typloom::package;

namespace typloom {
namespace {
using namespace package::test;
using interfaces::Control;

struct Load : Installer {
    RunFolder folder{fake.files, fake.process};
    PackageReader self{fake.files, fake.process, folder, log, [this] { fake.toolkit.ProcessMessages(); }};
    PackageState state;

    std::optional<Failure> failure;  // why the package could not be loaded

    explicit Load(const std::string& package) : Installer(package) { state.appPath = "C:\\Program\\"; }
    bool Run(bool fontsRequired = false) {
        try {
            return package::Load(fake.files, self, state, Installer::Exe, log, fontsRequired);
        } catch (const Failure& f) {
            failure = f;
        }
        return false;
    }
};

// The builder's descriptor naming a readme and a licence, or the "none" markers.
std::string Descriptor(const std::string& readme, const std::string& license, const std::string& title = "T",
                       std::optional<std::string> id = std::nullopt) {
    pack::PackageContents c;
    c.title = title;
    c.id = std::move(id);
    c.url = "https://u.example/";
    c.urlTitle = "Link";
    if (readme != layout::NoReadme) c.readme = pack::PackedFile{readme, ""};
    if (license != layout::NoLicense) c.license = pack::PackedFile{license, ""};
    return pack::Descriptor(c);
}

TEST(Load, LoadsTheExamplePackage) {
    Example example;
    Load load(example.Bytes());
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.self.fileCount(), 4);
    EXPECT_EQ(load.state.packagedFiles,
              (std::vector<std::string>{"kernbox.dat", "license.txt", "readme.txt", "Demo Sans.ttf"}));
    EXPECT_EQ(load.state.packagedFonts, (std::vector<PackagedFont>{{"Demo Sans.ttf", FontKind::TrueType}}));
    EXPECT_EQ(load.state.extractPath, Installer::Folder);
    EXPECT_EQ(load.state.readmeFile, "readme.txt");
    EXPECT_EQ(load.state.licenseFile, "license.txt");
    EXPECT_EQ(load.state.url, "https://www.prontel.example/fonts/");
    EXPECT_EQ(load.state.urlTitle, "Prontel Font Library");
    EXPECT_EQ(load.state.readmeText, example.readme);
    EXPECT_EQ(load.state.licenceText, example.license);

    const std::string title = std::string(25, ' ') + "Demo Sans Font Family";
    EXPECT_EQ(load.state.packageTitle, title);
    // The notice, the window and its captions are the run's and the wizard's.
    EXPECT_TRUE(load.fake.toolkit.log.empty());
    EXPECT_TRUE(load.fake.window.log.empty());
    EXPECT_TRUE(load.fake.toolkit.boxes.empty());
    EXPECT_EQ(load.fake.toolkit.pumps, 4);  // once after each entry
    EXPECT_EQ(load.fake.process.tempFolderCalls, 1);  // once, for the run's own folder inside it
}

// The builder marks texts outside ASCII as UTF-8; they reach the window exactly.
TEST(Load, AUnicodeTitleAndReadmeComeThroughExactly) {
    const std::string title = "Caf\xC3\xA9 \xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82 \xE5\xAD\x97\xE4\xBD\x93";
    const std::string readme = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\r\n";
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE", title)),
                                Entry("r.txt", pack::InstallerText(readme)), Entry("a.ttf", "A")}));
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.state.packageTitle, title);  // the wizard's caption is made of it (ui_wizard_test.cpp)
    EXPECT_EQ(load.state.readmeText, readme);
}

TEST(Load, WithoutReadmeOrLicenceLeavesBothTextsEmpty) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("a.ttf", "A")}));
    load.fake.window[Control::ReadmeText].text = "design-time text";
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.state.readmeText, "");
    EXPECT_EQ(load.state.licenceText, "");
}

TEST(Load, EndsTheTextsLastLineWithCrLf) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), Entry("l.txt", "one\r\ntwo"),
                                Entry("r.txt", "\r\n"), Entry("a.ttf", "A")}));
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.state.licenceText, "one\r\ntwo\r\n");
    EXPECT_EQ(load.state.readmeText, "\r\n");
}

TEST(Load, PicksTheFontsByTheirNamesEnd) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("a.ttf", "A"),
                                Entry("b.TTF", "B"), Entry("c.otf", "C"), Entry("  D.Ttf", "D"), Entry("e.ttf.txt", "E"),
                                Entry("f.TTC", "F"), Entry("g.woff", "G"), Entry(" h.Otc", "H")}));
    ASSERT_TRUE(load.Run());
    using K = FontKind;
    EXPECT_EQ(load.state.packagedFonts, (std::vector<PackagedFont>{{"a.ttf", K::TrueType},
                                                              {"b.TTF", K::TrueType},
                                                              {"c.otf", K::OpenType},
                                                              {"  D.Ttf", K::TrueType},
                                                              {"f.TTC", K::Collection},
                                                              {" h.Otc", K::Collection}}));
}

TEST(Load, TheIdentityIsTheDescriptorsElseTheOneDerivedFromTheTitleAndTheFonts) {
    Load example(Example().Bytes());
    ASSERT_TRUE(example.Run());
    EXPECT_EQ(example.state.packageId, "Demo-Sans-Font-Family-8cf2ec1b98dd5a8e");  // of the title and "Demo Sans.ttf"

    const auto files = [](const std::optional<std::string>& id) {
        return Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE", "Sans", id)),
                                 Entry("r.txt", "R"), Entry("b.ttf", "B"), Entry("A.OTF", "A"), Entry("c.woff", "C")});
    };
    Load given(files("Prontel.SampleFonts"));
    ASSERT_TRUE(given.Run());
    EXPECT_EQ(given.state.packageId, "Prontel.SampleFonts");
    Load derived(files(std::nullopt));
    ASSERT_TRUE(derived.Run());
    const std::string fonts[] = {"A.OTF", "b.ttf"};  // the readme and the file that is no font left out
    EXPECT_EQ(derived.state.packageId, DerivedPackageId("Sans", fonts));
}

// The kept uninstaller is the program before the package, and a package that loads back as
// the same installation: title, web link, identity (a derived one too) and branding, no font.
TEST(Load, TheKeptUninstallerIsTheProgramWithAPackageOfTheSameIdentityAndNoFont) {
    const std::string image = "MZ the program \r\n with its resources";
    const std::string cafe = "Caf\xC3\xA9 Sans";
    pack::PackageContents branded;
    branded.title = cafe;
    branded.url = "https://u.example/";
    branded.urlTitle = "Link";
    branded.branding.emplace();
    branded.branding->vendor = "Acme";
    branded.branding->version = "2.1.0";
    branded.branding->icon = true;
    branded.license = pack::PackedFile{"l.txt", "L"};
    branded.fonts = {{"a.ttf", "A"}, {"B.OTF", "B"}};
    pack::PackageContents plain;
    plain.title = "Plain Sans";
    plain.fonts = {{"a.ttf", "A"}};
    for (const pack::PackageContents* contents : {&branded, &plain}) {
        SCOPED_TRACE(contents->title);
        Load original(image + pack::PackageBytes(*contents));
        ASSERT_TRUE(original.Run());
        EXPECT_EQ(original.state.programLength, static_cast<std::int64_t>(image.size()));
        const std::string kept = KeptUninstaller(original.fake.files, Installer::Exe, original.state);
        EXPECT_EQ(kept.substr(0, image.size()), image);

        Load again(kept);
        ASSERT_TRUE(again.Run());
        EXPECT_EQ(again.state.packageId, original.state.packageId);
        EXPECT_EQ(again.state.packageTitle, contents->title);
        EXPECT_EQ(again.state.url, original.state.url);
        EXPECT_EQ(again.state.urlTitle, original.state.urlTitle);
        EXPECT_EQ(again.state.branding, original.state.branding);
        EXPECT_EQ(again.state.programLength, static_cast<std::int64_t>(image.size()));
        EXPECT_TRUE(again.state.packagedFonts.empty());
        EXPECT_EQ(again.state.licenseFile, layout::NoLicense);
    }
}

// The installer writes the kept package with the builder's writer: the same bytes as the
// builder's package of the same fields and branding and no file.
TEST(Load, TheKeptPackageIsTheBuildersPackageOfTheSameFieldsWithoutFiles) {
    PackageState plain;
    plain.packageTitle = "Plain Sans";
    plain.packageId = "Prontel.Plain";
    PackageState branded = plain;
    branded.packageTitle = "Caf\xC3\xA9 Sans";
    branded.url = "https://u.example/";
    branded.urlTitle = "Link";
    branded.branding.vendor = "Acme";
    branded.branding.icon = true;
    for (const PackageState* state : {&plain, &branded}) {
        SCOPED_TRACE(state->packageTitle);
        pack::PackageContents contents;
        contents.title = state->packageTitle;
        contents.url = state->url;
        contents.urlTitle = state->urlTitle;
        contents.id = state->packageId;
        if (state->branding != Branding{}) contents.branding = state->branding;
        EXPECT_EQ(KeptPackage(*state), pack::PackageBytes(contents));
    }
}

// A signed installer's copy leaves the certificate table behind, and no header names one.
TEST(Load, TheKeptUninstallerOfASignedInstallerNamesNoCertificateTable) {
    std::string image = pe_test::Image(0x200);
    pack::PackageContents contents;
    contents.title = "Signed Sans";
    contents.fonts = {{"a.ttf", "A"}};
    std::string installer = image + pack::PackageBytes(contents);
    installer.append(8 - installer.size() % 8, '\0');
    const std::size_t table = installer.size();
    pe_test::SetTable(installer, static_cast<std::uint32_t>(table), 16);
    installer.append(16, 'S');
    Load original(installer);
    ASSERT_TRUE(original.Run());
    const std::string kept = KeptUninstaller(original.fake.files, Installer::Exe, original.state);
    pe_test::SetTable(image, 0, 0);
    EXPECT_EQ(kept.substr(0, image.size()), image);
    MemoryFile read(kept);
    EXPECT_FALSE(HasCertificateTable(read));
    Load again(kept);
    ASSERT_TRUE(again.Run());
    EXPECT_EQ(again.state.packageId, original.state.packageId);
}

// Installing nothing would pass as done: a package without fonts, or whose damaged count leaves
// only the descriptor read, is one that cannot be loaded for an installation (/E and /? read it).
// The branding entry, where the builder puts it or anywhere else, says what the vendor gave; a
// package without one leaves everything empty, the installer's own words and pictures.
TEST(Load, ThePackagesBrandingComesFromItsEntry) {
    Branding velvet;
    velvet.vendor = "Velvet Type";
    velvet.version = "2.1.0";
    velvet.linkPicture = true;
    const pack::PackedFile descriptor = Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE"));
    const pack::PackedFile branding = Entry(BrandingName, BrandingText(velvet));
    struct Case {
        const char* what;
        std::vector<pack::PackedFile> entries;
        Branding expected;
    } cases[] = {
        {"none", {descriptor, Entry("a.ttf", "A")}, Branding{}},
        {"after the descriptor", {descriptor, branding, Entry("a.ttf", "A")}, velvet},
        {"last", {descriptor, Entry("a.ttf", "A"), branding}, velvet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load load(Package("image", c.entries));
        ASSERT_TRUE(load.Run(true));
        EXPECT_EQ(load.state.branding, c.expected);
        // The entry is no font.
        EXPECT_EQ(load.state.packagedFonts, (std::vector<PackagedFont>{{"a.ttf", FontKind::TrueType}}));
    }
}

TEST(Load, APackageWithoutFontsFailsTheLoadForAnInstallation) {
    const auto descriptor = Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE"));
    for (const std::string& package :
         {Package("image", {descriptor, Entry("c.woff", "C")}), Package("image", {descriptor}),
          Package("image", {descriptor, Entry("a.ttf", "A")}, "    1"),
          Package("image", {descriptor, Entry("a.ttf", "A")}, "   -1")}) {
        Load load(package);
        EXPECT_FALSE(load.Run(true));
        ASSERT_TRUE(load.failure);
        EXPECT_EQ(load.failure->description, texts::NoFontEntries);
    }
    Load load(Package("image", {descriptor, Entry("c.woff", "C")}));
    EXPECT_TRUE(load.Run(false));
    EXPECT_TRUE(load.state.packagedFonts.empty());
}

// The run reports each in the one box, its files removed first (ui_installer_run_test.cpp).
TEST(Load, EveryFailureStopsTheLoadWithItsCause) {
    const auto okDescriptor = Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE"));
    const auto readme = Entry("r.txt", "read me");
    const std::string ok = Package("image", {okDescriptor, readme});
    const std::string two = Package("image", {okDescriptor, Entry("x.ttf", "X")});
    struct Case {
        const char* what;
        std::string package;
        std::function<void(Load&)> arrange = [](Load&) {};
    } cases[] = {
        {"signature in lower case",
         Package("image", {Entry("kernbox.dat", "\"kernbox datafile 1\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n")})},
        {"five fields",
         Package("image", {Entry("kernbox.dat", "\"KERNBOX DATAFILE 1\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\n")})},
        {"an identity with a blank",
         Package("image", {Entry("kernbox.dat", "KERNBOX DATAFILE 1,NOREADME,NOLICENSE,T,U,L,\"Prontel Sans\""),
                           Entry("a.ttf", "A")})},
        {"no descriptor among the files", Package("image", {Entry("a.ttf", "A")})},
        {"the readme marker in lower case", Package("image", {Entry("kernbox.dat", Descriptor("noreadme", "NOLICENSE"))})},
        {"an empty readme field", Package("image", {Entry("kernbox.dat", Descriptor("", "NOLICENSE"))})},
        {"a readme field with a path",
         Package("image", {Entry("kernbox.dat", Descriptor("..\\r.txt", "NOLICENSE")), readme})},
        {"the licence file missing", Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), readme})},
        {"the descriptor could not be extracted", ok,
         [](Load& l) { l.fake.files.failWrite.insert(Installer::Folder + std::string("kernbox.dat")); }},
        {"the readme could not be read", ok,
         [](Load& l) { l.fake.files.failOpen.insert(Installer::Folder + std::string("r.txt")); }},
        {"no temporary folder", ok, [](Load& l) { l.fake.process.tempFolder.reset(); }},
        {"no folder can be made there", ok,
         [](Load& l) { l.fake.files.failCreateFolder.insert("C:\\Temp\\Typloom-00001234"); }},
        {"the disk full", ok, [](Load& l) { l.fake.files.freeSpace = 10; }},
        {"a name with a star", Renamed(two, 2, "a*.ttf")},
        {"a name with a trailing dot", Renamed(two, 2, "a.ttf.")},
        {"a second descriptor", Renamed(Package("image", {okDescriptor, readme, Entry("x.dat", "X")}), 3, "KERNBOX.DAT")},
        {"the installer's file gone", ok,
         [](Load& l) {
             l.fake.files.Put("C:\\Program\\setup.com", l.fake.files.Get(Installer::Exe));
             std::filesystem::remove(l.fake.files.Map(Installer::Exe));
         }},
        {"a damaged count", WithCount(ok, "40000")},
        {"a name with a folder", Renamed(two, 2, "..\\x.ttf")},
        {"a device name", Renamed(two, 2, "aux.ttf")},
    };
    for (auto& c : cases) {
        Load load(c.package);
        c.arrange(load);
        EXPECT_FALSE(load.Run()) << c.what;
        // The cause, for the box (its exact text is below).
        ASSERT_TRUE(load.failure) << c.what;
        EXPECT_FALSE(load.failure->description.empty()) << c.what;
        EXPECT_TRUE(load.fake.toolkit.boxes.empty()) << c.what;
        EXPECT_TRUE(load.fake.window.log.empty()) << c.what;
        EXPECT_FALSE(load.fake.files.Has("C:\\x.ttf")) << c.what;
        // What it made is all in the run's folder, which the run removes.
        load.folder.Remove();
        EXPECT_TRUE(load.TempContents().empty()) << c.what;
    }
}

TEST(Load, AFailureNamesItsCause) {
    struct Case {
        std::string package;
        std::string cause;
    } cases[] = {
        {Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE"))}),
         "Opening \"C:\\Temp\\Typloom-00001234\\r.txt\" failed"},
        {Renamed(Package("image", {Entry("kernbox.dat", Descriptor("NOREADME", "NOLICENSE")), Entry("x.ttf", "X")}), 2,
                 "..\\x.ttf"),
         "The package is damaged: entry 2's name \"..\\x.ttf\" names a folder or drive."},
    };
    for (const Case& c : cases) {
        Load load(c.package);
        EXPECT_FALSE(load.Run()) << c.cause;
        ASSERT_TRUE(load.failure) << c.cause;
        EXPECT_EQ(load.failure->description, c.cause);
    }
}

TEST(Load, AFailedLoadTouchesNothingOutsideItsFolderInTheTemporaryFolder) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "l.txt")), Entry("r.txt", "R"),
                                Entry("a.ttf", "A")}));
    load.fake.files.Put("C:\\Temp\\kernbox.dat", "another program's");
    load.fake.files.Put("C:\\Temp\\r.txt", "another program's");
    EXPECT_FALSE(load.Run());
    load.folder.Remove();  // as the run does
    EXPECT_EQ(load.TempContents(), (std::vector<std::string>{"kernbox.dat", "r.txt"}));
    EXPECT_EQ(load.fake.files.Get("C:\\Temp\\kernbox.dat"), "another program's");
    EXPECT_EQ(load.fake.files.Get("C:\\Temp\\r.txt"), "another program's");
}

// Running out of memory in any step is the load's failure: thrown for the run to report.
TEST(Load, RunningOutOfMemoryIsAFailureOfTheLoad) {
    struct HungryProcess : doubles::FakeProcess {
        std::optional<std::string> TempFolder() override { throw std::bad_alloc(); }
    } process;
    Example example;
    Installer x(example.Bytes());
    RunFolder folder(x.fake.files, process);
    PackageReader self{x.fake.files, process, folder, x.log, [] {}};
    PackageState state;
    state.appPath = "C:\\Program\\";
    EXPECT_THROW(package::Load(x.fake.files, self, state, Installer::Exe, x.log), std::bad_alloc);
    EXPECT_TRUE(x.TempContents().empty());
}

// On a full disk the files of an earlier run must not stand in for this package's.
TEST(Load, NeverReadsAFileOfTheSameNameLeftOutsideItsFolder) {
    Load load(Package("image", {Entry("kernbox.dat", Descriptor("r.txt", "NOLICENSE")), Entry("r.txt", "new"),
                                Entry("a.ttf", "A")}));
    load.fake.files.Put("C:\\Temp\\kernbox.dat", Descriptor("r.txt", "NOLICENSE", "Old"));
    load.fake.files.Put("C:\\Temp\\r.txt", "old");
    ASSERT_TRUE(load.Run());
    EXPECT_EQ(load.state.readmeText, "new\r\n");
    EXPECT_EQ(load.state.packageTitle, "T");
}

}  // namespace
}  // namespace typloom
