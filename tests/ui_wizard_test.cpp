#include <gtest/gtest.h>

#include <memory>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pack/package_writer.h"
#include "package/layout.h"
#include "backends/doubles/fake_platform.h"
#include "backends/doubles/recording_log.h"
#include "ui/installer_run.h"
#include "ui/wizard.h"
#include "interfaces/texts.h"
#include "ui_fixture.h"

using namespace typloom::ui;

namespace typloom {
namespace {

using interfaces::Control;
namespace mb = interfaces::mb;
using namespace ui::test;

constexpr char FontsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
constexpr char VendorUrl[] = "https://vendor.example/";
constexpr char MakerUrl[] = "https://maker.example/";
using texts::Installed;
using texts::InstalledRestart;

std::string Name(Control c) { return std::to_string(static_cast<int>(c)); }
std::string Shown(Control c, bool visible) { return "show " + Name(c) + (visible ? " 1" : " 0"); }
std::string Picture(Control target, Control source) { return "picture " + Name(target) + " " + Name(source); }

// The font layer, with the restart question recorded in the file log so that its order
// against the deletions can be seen.
class OrderedFonts : public interfaces::FontSystem {
public:
    OrderedFonts(doubles::FakeFonts& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}
    bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) override {
        return inner_.MakeFontResource(resourceFile, fontFile);
    }
    bool AddFontResource(const std::string& path) override { return inner_.AddFontResource(path); }
    bool RemoveFontResource(const std::string& path) override { return inner_.RemoveFontResource(path); }
    void BroadcastFontChange() override { inner_.BroadcastFontChange(); }
    void AskToRestart() override {
        log_.push_back("restart");
        inner_.AskToRestart();
    }

private:
    doubles::FakeFonts& inner_;
    std::vector<std::string>& log_;
};


// One run of the installer over the doubles: the system's folders, a font the system can
// probe, and the main window.
struct Session {
    Session() {
        for (const char* folder : {"C:\\Temp", "C:\\Windows\\Fonts", "C:\\Program"})
            std::filesystem::create_directories(f.files.Map(folder));
        f.fonts.faces[Folder + "Sample.ttf"] = "Sample Sans";
    }

    void PutInstaller(Contents c) { f.files.Put(Exe, "MZ stub image" + Package(c)); }

    // The run of the command line set last; made on first use.
    InstallerRun& run() {
        if (!run_) run_.emplace(p, VendorUrl, MakerUrl);
        return *run_;
    }
    Wizard& wizard() { return run().wizard(); }
    Page page() { return wizard().page(); }

    // Runs a handler; the run's exit code when it ended the run, after the run has ended as it
    // does once its message loop returns (its folder removed).
    std::optional<int> Run(const std::function<void()>& handler) {
        handler();
        if (run().exitCode()) run().End(std::nullopt);
        return run().exitCode();
    }

    // The run of `tail` up to the wizard's wait: the window made, the package loaded, the switch
    // acted on or the first page shown.
    std::optional<int> Load(std::string tail = "") {
        f.process.commandTail = tail;
        run_.reset();
        if (std::optional<int> ended = run().Prepare()) return ended;
        return Run([&] { run().Begin(); });
    }

    // Loads the wizard; with the licence accepted, moves on to the readme page.
    void OpenWizard(Contents c, bool accept = false) {
        PutInstaller(c);
        ASSERT_EQ(Load(), std::nullopt);
        if (!accept) return;
        f.window[Control::DeclineOption].selected = false;
        f.window[Control::AcceptOption].selected = true;
        ASSERT_EQ(Run([&] { wizard().OnNextClicked(); }), std::nullopt);
    }

    bool Extracted(const char* name) { return f.files.Has(Folder + name); }
    // Nothing left in the temporary folder: the run's folder is gone with all it held.
    bool TempEmpty() { return std::filesystem::is_empty(f.files.Map("C:\\Temp")); }
    bool AllExtracted() { return Extracted("kernbox.dat") && Extracted("Sample.ttf"); }
    bool AnyExtracted() {
        return Extracted("kernbox.dat") || Extracted("Sample.ttf") || Extracted("License.txt") ||
               Extracted("Readme.txt");
    }

    std::vector<Control> VisiblePanels() {
        std::vector<Control> shown;
        for (Control c : {Control::LicencePage, Control::ReadmePage, Control::InstallPage, Control::ReadyPage})
            if (f.window[c].visible) shown.push_back(c);
        return shown;
    }

    bool Registered() { return f.registry.Find(FontsKey, "Sample Sans (TrueType)") != nullptr; }

    // The font as already installed, so that the installation asks before replacing it.
    void AlreadyInstalled(int answer) {
        f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", "an older version");
        f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
        f.toolkit.answers.push_back(answer);
    }

    doubles::FakePlatform f;
    OrderedFonts fonts{f.fonts, f.files.log};
    interfaces::Platform p{.files = f.files, .process = f.process, .toolkit = f.toolkit, .window = f.window,
                         .registry = f.registry, .fonts = fonts, .system = f.system, .shell = f.shell};
    std::optional<InstallerRun> run_;
};

TEST(Wizard, LoadShowsTheFirstPageThePackageCalls) {
    struct Case {
        Contents contents;
        Page page;
        Control panel;
    } cases[] = {
        {{true, true}, Page::Licence, Control::LicencePage},
        {{true, false}, Page::Licence, Control::LicencePage},
        {{false, true}, Page::Readme, Control::ReadmePage},
        {{false, false}, Page::Ready, Control::ReadyPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        Session r;
        r.OpenWizard(c.contents);
        EXPECT_EQ(r.page(), c.page);
        EXPECT_EQ(r.f.toolkit.log.front(), "init common controls");
        ASSERT_GE(r.f.window.log.size(), 2u);
        EXPECT_EQ(r.f.window.log[0], "create");
        EXPECT_EQ(r.f.window.log[1], "visible 0");  // hidden while the package loads
        EXPECT_TRUE(r.f.window.windowVisible);
        EXPECT_EQ(r.run().package().appPath, "C:\\Program\\");
        // The window is shown last, on its first page: it never shows a page being changed.
        std::vector<std::string> last(r.f.window.log.end() - 6, r.f.window.log.end());
        EXPECT_EQ(last, (std::vector<std::string>{Shown(Control::LicencePage, false), Shown(Control::ReadmePage, false),
                                                  Shown(Control::InstallPage, false), Shown(Control::ReadyPage, false),
                                                  Shown(c.panel, true), "visible 1"}));
        EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{c.panel});
        EXPECT_TRUE(r.f.toolkit.boxes.empty());
    }
}

// The package's title and texts replace what the pages held before the load.
TEST(Wizard, ThePackagesTitleAndTextsAreOnThePages) {
    const std::string title = "Sample Family";
    Session r;
    r.f.window[Control::ReadmeText].text = "design-time text";
    r.OpenWizard({.licence = true, .readme = false});
    EXPECT_EQ(r.f.window.caption, texts::WelcomeCaption + title);
    EXPECT_EQ(r.f.window.GetText(Control::LicenceHeading), texts::LicenseHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadyHeading), texts::ReadyHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadmeHeading), texts::ReadmeHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadmeText), "");
    EXPECT_EQ(r.f.window.GetText(Control::LicenceText), "Use it kindly.\r\nThat is all.\r\n");
}

TEST(Wizard, ALicenceThatOpensWithANulShowsNothingSoTheNextPageComesFirst) {
    // The text box holds the text up to its first NUL: here nothing.
    struct Case {
        bool readme;
        Page page;
    } cases[] = {{true, Page::Readme}, {false, Page::Ready}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        Session r;
        r.OpenWizard({.licence = true, .readme = c.readme, .licenceText = std::string("\0Use it kindly.\r\n", 17)});
        EXPECT_EQ(r.f.window.GetText(Control::LicenceText), "");
        EXPECT_EQ(r.page(), c.page);
    }
}

TEST(Wizard, ExecutableAtADriveRootHasASingleBackslash) {
    Session r;
    r.f.process.exeFolder = "C:\\";
    r.f.files.Put("C:\\setup.exe", "MZ" + Package({}));
    ASSERT_EQ(r.Load(), std::nullopt);
    EXPECT_EQ(r.run().package().appPath, "C:\\");
    EXPECT_EQ(r.page(), Page::Licence);
}

TEST(Wizard, NextWithTheLicenceDeclinedStopsAtOnceAndRemovesItsFolder) {
    Session r;
    r.OpenWizard({});
    EXPECT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), 0);
    EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{Control::LicencePage});
    EXPECT_TRUE(r.TempEmpty());
    EXPECT_TRUE(r.f.toolkit.boxes.empty());
    EXPECT_FALSE(r.Registered());
}

TEST(Wizard, AcceptedLicenceLeadsToTheReadmePageAlsoWithoutReadme) {
    Session r;
    r.OpenWizard({.licence = true, .readme = false}, true);
    EXPECT_EQ(r.page(), Page::Readme);
    EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{Control::ReadmePage});
    EXPECT_EQ(r.f.window.GetText(Control::ReadmeText), "");
    EXPECT_EQ(r.f.fonts.broadcasts, 0);  // nothing installed yet
}

TEST(Wizard, NextOnTheReadmeOrReadyPageInstallsOnTheInstallPanel) {
    struct Case {
        Contents contents;
        bool accept;
        Page from;
    } cases[] = {{{true, true}, true, Page::Readme}, {{false, true}, false, Page::Readme}, {{false, false}, false, Page::Ready}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        Session r;
        r.OpenWizard(c.contents, c.accept);
        ASSERT_EQ(r.page(), c.from);

        r.f.window.log.clear();
        ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
        EXPECT_EQ(r.page(), Page::Install);
        // The install panel is up before the installation paints its first step.
        const auto& log = r.f.window.log;
        auto shown = std::find(log.begin(), log.end(), Shown(Control::InstallPage, true));
        EXPECT_LT(shown - log.begin(), std::find(log.begin(), log.end(), "repaint") - log.begin());
        EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{Control::InstallPage});
        EXPECT_EQ(r.f.window.GetText(Control::ResultText), Installed);
        EXPECT_FALSE(r.f.window[Control::NextButton].visible);
        EXPECT_FALSE(r.f.window[Control::CancelButton].visible);
        EXPECT_TRUE(r.f.window[Control::CloseButton].visible);
        EXPECT_EQ(r.f.window[Control::LinksStage].picture, Control::PassPicture);
        EXPECT_EQ(r.f.files.Get("C:\\Windows\\Fonts\\Sample.ttf"), r.f.files.Get(Folder + "Sample.ttf"));
        EXPECT_TRUE(r.Registered());
        EXPECT_EQ(r.f.fonts.broadcasts, 1);
    }
}

TEST(Wizard, CloseAfterTheInstallationRequestsANeededRestartThenStops) {
    struct Case {
        bool overwrite;
        int restarts;
        const char* label;
    } cases[] = {{false, 0, Installed}, {true, 1, InstalledRestart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overwrite);
        Session r;
        if (c.overwrite) r.AlreadyInstalled(mb::Yes);
        r.OpenWizard({.licence = false, .readme = false});
        ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
        ASSERT_EQ(r.f.window.GetText(Control::ResultText), c.label);
        EXPECT_EQ(r.f.fonts.restartQuestions, 0);  // not before the user leaves

        EXPECT_EQ(r.Run([&] { r.wizard().OnCloseClicked(); }), 0);
        EXPECT_EQ(r.f.fonts.restartQuestions, c.restarts);
        EXPECT_TRUE(r.TempEmpty());
    }
}

TEST(Wizard, CancelStopsAtOnceOnEveryPageAndRemovesItsFolder) {
    struct Case {
        Contents contents;
        bool accept;
        Page page;
    } cases[] = {{{true, true}, false, Page::Licence}, {{true, true}, true, Page::Readme}, {{false, true}, false, Page::Readme}, {{false, false}, false, Page::Ready}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        Session r;
        r.OpenWizard(c.contents, c.accept);
        ASSERT_EQ(r.page(), c.page);

        EXPECT_EQ(r.Run([&] { r.wizard().OnCancelClicked(); }), 0);
        EXPECT_EQ(r.f.fonts.restartQuestions, 0);
        EXPECT_EQ(r.f.fonts.broadcasts, 0);
        EXPECT_TRUE(r.TempEmpty());
        EXPECT_TRUE(r.f.toolkit.boxes.empty());
    }
}

TEST(Wizard, CloseCommandRequestsANeededRestartThenDeletesTheExtractedFiles) {
    Session r;
    r.AlreadyInstalled(mb::Yes);
    r.OpenWizard({.licence = false, .readme = true});
    ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
    r.f.files.log.clear();

    bool cancel = false;
    ASSERT_EQ(r.Run([&] { r.wizard().OnClose(cancel); }), std::nullopt);
    r.run().End(std::nullopt);  // as the run does once the window is gone
    EXPECT_FALSE(cancel);
    EXPECT_EQ(r.f.files.log, (std::vector<std::string>{"restart", "delete " + Folder + "kernbox.dat",
                                                       "delete " + Folder + "Readme.txt",
                                                       "delete " + Folder + "Sample.ttf",
                                                       "delete " + Folder + "typloom.lock",
                                                       "rmdir C:\\Temp\\Typloom-00001234"}));
    EXPECT_TRUE(r.TempEmpty());
    EXPECT_TRUE(r.f.files.Has("C:\\Windows\\Fonts\\Sample.ttf"));
}

TEST(Wizard, CloseCommandBeforeInstallingOnlyDeletes) {
    Session r;
    r.OpenWizard({});
    ASSERT_TRUE(r.AllExtracted());
    r.f.files.Put(Folder + "~TEMP.FOT", "a probe file");  // not one of the packaged files
    bool cancel = false;
    ASSERT_EQ(r.Run([&] { r.wizard().OnClose(cancel); }), std::nullopt);
    r.run().End(std::nullopt);  // as the run does once the window is gone
    EXPECT_FALSE(cancel);
    EXPECT_EQ(r.f.fonts.restartQuestions, 0);
    EXPECT_TRUE(r.TempEmpty());
}

TEST(Wizard, SwitchesActAndStopWithTheirExitCodes) {
    enum Outcome { Wizard, Extract, Install, Options };
    struct Case {
        const char* tail;
        Outcome outcome;
    } cases[] = {
        {"/E", Extract}, {"/e", Extract},    {"x/e", Extract}, {" /e  ", Extract}, {"/I/E", Extract},
        {"/I", Install}, {"/E /I", Install}, {"/?", Options},  {"", Wizard},       {"   ", Wizard},
        {"/", Wizard},   {"/X", Wizard},     {"\"/E\"", Wizard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tail [") + c.tail + "]");
        Session r;
        r.PutInstaller({});
        std::optional<int> stop = r.Load(c.tail);

        EXPECT_EQ(stop, c.outcome == Wizard ? std::nullopt : std::optional<int>(0));
        EXPECT_EQ(r.f.files.Has("C:\\Program\\Sample.ttf"), c.outcome == Extract);
        EXPECT_EQ(r.Registered(), c.outcome == Install);
        EXPECT_EQ(r.page(), c.outcome == Wizard ? Page::Licence : Page::None);
        if (c.outcome != Wizard) {
            EXPECT_TRUE(r.VisiblePanels().empty());
            EXPECT_TRUE(r.TempEmpty());
            const auto& log = r.f.window.log;
            EXPECT_EQ(std::count(log.begin(), log.end(), "visible 1"), 0);  // the wizard never showed
        }
        if (c.outcome == Extract) {
            EXPECT_EQ(r.f.files.Get("C:\\Program\\License.txt"), "Use it kindly.\r\nThat is all.");
            EXPECT_EQ(r.f.files.Get("C:\\Program\\Readme.txt"), "Read me first.\r\n");
            EXPECT_FALSE(r.f.files.Has("C:\\Program\\kernbox.dat"));
        }
        if (c.outcome == Install) {
            EXPECT_FALSE(r.f.window.windowVisible);
            EXPECT_EQ(r.f.fonts.broadcasts, 1);
        }
        if (c.outcome == Options) {
            ASSERT_EQ(r.f.toolkit.boxes.size(), 1u);
            EXPECT_EQ(r.f.toolkit.boxes[0].text, texts::Options);
            EXPECT_EQ(r.f.toolkit.boxes[0].style, mb::OkInformation);
            EXPECT_EQ(r.f.toolkit.boxes[0].title, texts::OptionsTitle);
        } else {
            EXPECT_TRUE(r.f.toolkit.boxes.empty());
        }
    }
}

TEST(Wizard, ExtractionThatCannotCopyAFileCopiesTheOthersAndExitsWithOne) {
    Session r;
    r.f.files.failMove.insert("C:\\Program\\Readme.txt");
    r.f.files.failCopy.insert("C:\\Program\\Readme.txt");
    r.PutInstaller({});
    EXPECT_EQ(r.Load("/E"), 1);
    EXPECT_TRUE(r.f.files.Has("C:\\Program\\Sample.ttf"));
    EXPECT_TRUE(r.f.files.Has("C:\\Program\\License.txt"));
    EXPECT_FALSE(r.f.files.Has("C:\\Program\\Readme.txt"));
    EXPECT_TRUE(r.f.toolkit.boxes.empty());
}

TEST(Wizard, FailedSilentInstallShowsItsErrorBoxAndExitsWithOne) {
    Session r;
    r.f.files.failMove.insert("C:\\Windows\\Fonts\\Sample.ttf");
    r.AlreadyInstalled(mb::Yes);  // a confirmed overwrite, yet no restart on this path
    r.PutInstaller({});
    EXPECT_EQ(r.Load("/I"), 1);
    ASSERT_EQ(r.f.toolkit.boxes.size(), 2u);
    EXPECT_EQ(r.f.toolkit.boxes[0].title, texts::OverwriteTitle);
    EXPECT_EQ(r.f.toolkit.boxes[1].title, texts::SilentFailedTitle);
    EXPECT_EQ(r.f.fonts.restartQuestions, 0);
    EXPECT_TRUE(r.TempEmpty());
}

TEST(Wizard, SilentInstallRequestsANeededRestartBeforeItStops) {
    Session r;
    r.AlreadyInstalled(mb::Yes);
    r.PutInstaller({});
    EXPECT_EQ(r.Load("/I"), 0);
    EXPECT_EQ(r.f.fonts.restartQuestions, 1);
    EXPECT_TRUE(r.TempEmpty());
}

TEST(Wizard, DamagedPackageIsReportedBeforeAnySwitchIsLookedAt) {
    for (const char* tail : {"", "/E", "/I", "/?"}) {
        SCOPED_TRACE(std::string("tail [") + tail + "]");
        Session r;
        std::string damaged = "MZ" + Package({});
        damaged.replace(damaged.size() - package::layout::SizeBack, package::layout::SizeLength, "size?size?");
        r.f.files.Put(Exe, damaged);

        EXPECT_EQ(r.Load(tail), 1);
        ASSERT_EQ(r.f.toolkit.boxes.size(), 1u);
        EXPECT_EQ(r.f.toolkit.boxes[0].text.rfind(texts::NoFonts + std::string("\r\n\r\nThe package is damaged: "), 0), 0u);
        EXPECT_EQ(r.f.toolkit.boxes[0].style, mb::OkExclamation);
        EXPECT_EQ(r.f.toolkit.boxes[0].title, texts::NoFontsTitle);
        EXPECT_FALSE(r.f.files.Has("C:\\Program\\Sample.ttf"));
        EXPECT_FALSE(r.Registered());
        EXPECT_EQ(r.page(), Page::None);
    }
}

// Installing nothing would pass as done; extracting or listing the options of such a package is
// still what was asked for.
TEST(Wizard, APackageWithoutFontsFailsAnInstallationOnly) {
    struct Case {
        const char* tail;
        int exitCode;
        const char* boxTitle;
    } cases[] = {{"", 1, texts::NoFontsTitle}, {"/I", 1, texts::NoFontsTitle}, {"/?", 0, texts::OptionsTitle},
                 {"/E", 0, nullptr}, {"/U", 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tail [") + c.tail + "]");
        Session r;
        pack::PackageContents contents;
        contents.Title = "Nothing";
        r.f.files.Put(Exe, "MZ stub image" + pack::PackageBytes(contents));
        EXPECT_EQ(r.Load(c.tail), c.exitCode);
        ASSERT_EQ(r.f.toolkit.boxes.size(), c.boxTitle ? 1u : 0u);
        if (c.boxTitle) {
            EXPECT_EQ(r.f.toolkit.boxes[0].title, c.boxTitle);
        }
        EXPECT_TRUE(r.TempEmpty());
    }
}

// The wizard waits for its turn only when it installs, and holds it only as long.
TEST(Wizard, TheWizardTakesItsTurnToInstallOnlyWhileItInstalls) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        Session r;
        // Refused, the lock stays another run's until the person stops waiting.
        if (!granted) {
            r.f.process.busyFor = 2;
            r.f.toolkit.answers.push_back(mb::Cancel);
        }
        r.OpenWizard({.licence = false, .readme = false});
        EXPECT_TRUE(r.f.process.lockRequests.empty());  // the pages before the installation hold nobody up
        const std::optional<int> code = r.Run([&] { r.wizard().OnNextClicked(); });
        EXPECT_EQ(r.f.process.lockRequests.size(), 1u);
        EXPECT_EQ(r.f.process.locksHeld, 0);
        EXPECT_EQ(code, granted ? std::nullopt : std::optional<int>(1618));
        EXPECT_EQ(r.Registered(), granted);
    }
}

TEST(Wizard, NextBeforeAPageIsChosenDoesNothing) {
    Session r;
    ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
    ASSERT_EQ(r.Run([&] { r.wizard().OnCloseClicked(); }), std::nullopt);
    EXPECT_EQ(r.page(), Page::None);
    EXPECT_TRUE(r.f.window.log.empty());
}

TEST(Wizard, EachButtonTakesItsHoverPictureAndTheBareSurfaceRestoresAllThree) {
    Session r;
    struct Case {
        std::function<void()> move;
        Control button, hover;
    } cases[] = {
        {[&] { r.wizard().OnNextHovered(); }, Control::NextButton, Control::NextHoverPicture},
        {[&] { r.wizard().OnCloseHovered(); }, Control::CloseButton, Control::CloseHoverPicture},
        {[&] { r.wizard().OnCancelHovered(); }, Control::CancelButton, Control::CancelHoverPicture},
    };
    const std::vector<std::string> restore{Picture(Control::CancelButton, Control::CancelRestPicture),
                                           Picture(Control::CloseButton, Control::CloseRestPicture),
                                           Picture(Control::NextButton, Control::NextRestPicture)};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.button));
        r.f.window.log.clear();
        c.move();
        c.move();  // every move assigns again
        EXPECT_EQ(r.f.window.log, (std::vector<std::string>{Picture(c.button, c.hover), Picture(c.button, c.hover)}));
        EXPECT_EQ(r.f.window[c.button].picture, c.hover);
        for (const Case& other : cases) {
            if (other.button != c.button) {
                EXPECT_NE(r.f.window[other.button].picture, other.hover);
            }
        }
        EXPECT_FALSE(r.f.window[c.hover].visible);
        EXPECT_EQ(r.f.window[c.hover].picture, c.hover);

        r.f.window.log.clear();
        r.wizard().OnSurfaceHovered();
        EXPECT_EQ(r.f.window.log, restore);
    }
    for (const Case& c : cases) c.move();
    r.wizard().OnSurfaceHovered();
    EXPECT_EQ(r.f.window[Control::NextButton].picture, Control::NextRestPicture);
    EXPECT_EQ(r.f.window[Control::CloseButton].picture, Control::CloseRestPicture);
    EXPECT_EQ(r.f.window[Control::CancelButton].picture, Control::CancelRestPicture);
}

TEST(Wizard, PictureLinksOpenTheirAddressAndChangeNothingElse) {
    Session r;
    r.OpenWizard({});
    r.f.window.log.clear();
    r.wizard().OnVendorLinkClicked();
    r.wizard().OnMakerLinkClicked();
    EXPECT_EQ(r.f.shell.opened, (std::vector<std::string>{VendorUrl, MakerUrl}));
    EXPECT_EQ(r.page(), Page::Licence);
    EXPECT_TRUE(r.f.window.log.empty());
}

}  // namespace
}  // namespace typloom
