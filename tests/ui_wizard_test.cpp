/*
 * Drives the wizard's handlers over fake files, registry, fonts and window, and checks what each
 * leaves behind: the page and its panel, the calls logged, the installed font, the emptied
 * temporary folder. A test builds a Session, prepares the fakes, loads the run and then calls
 * handlers through Run, which ends the run as soon as it has an exit code. What the load reads
 * must be in place before it, and several tests clear a log first so that it holds just the calls
 * of the step under test. Two tests use a wizard that was never loaded, and the last checks the
 * web address rule alone.
 */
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
#include "ui/vendor_link.h"
#include "ui/wizard.h"
#include "interfaces/texts.h"
#include "ui_session.h"

using namespace typloom::ui;

namespace typloom {
namespace {

using interfaces::Control;
namespace mb = interfaces::mb;
using namespace ui::test;
using texts::Installed;
using texts::InstalledRestart;

// A licence comes first, else a readme, else the ready page. The second row shows that a missing
// readme makes no difference while there is a licence.
TEST(Wizard, LoadShowsTheFirstPageThePackageCalls) {
    struct Case {
        // Filled by position: the licence, then the readme.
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
        // Asserted, not just expected, because the next lines index the first two entries.
        ASSERT_GE(r.f.window.log.size(), 2u);
        EXPECT_EQ(r.f.window.log[0], "create");
        EXPECT_EQ(r.f.window.log[1], "visible 0");  // hidden while the package loads
        EXPECT_TRUE(r.f.window.windowVisible);
        EXPECT_EQ(r.run().package().appPath, "C:\\Program\\");
        // The window is shown last, on its first page: it never shows a page being changed.
        std::vector<std::string> last(r.f.window.log.end() - 6, r.f.window.log.end());
        // Six entries: the four panels hidden in turn, the first page's panel shown, then the
        // window itself.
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
    // Set before the load, so that the empty text expected below proves the load cleared the box;
    // a box that started out empty would pass even if nothing wrote to it.
    r.f.window[Control::ReadmeText].text = "design-time text";
    r.OpenWizard({.licence = true, .readme = false});
    EXPECT_EQ(r.f.window.GetText(Control::LicenceHeading), texts::LicenseHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadyHeading), texts::ReadyHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadmeHeading), texts::ReadmeHeading + title);
    EXPECT_EQ(r.f.window.GetText(Control::ReadmeText), "");
    EXPECT_EQ(r.f.window.GetText(Control::LicenceText), "Use it kindly.\r\nThat is all.\r\n");
}

// The caption welcomes to the package's vendor; without one, to the build's, as it always did.
TEST(Wizard, TheCaptionWelcomesToTheVendor) {
    struct Case {
        // Having a branding is not enough to change the caption: the second row has one, yet the
        // build's vendor name stays.
        std::optional<package::Branding> branding;
        std::string caption;
    } cases[] = {
        {std::nullopt, "Welcome to " TYPLOOM_VENDOR_NAME " for Sample Family"},
        {OwnLinkPicture(), "Welcome to " TYPLOOM_VENDOR_NAME " for Sample Family"},
        {VendorNamed("Velvet Type"), "Welcome to Velvet Type for Sample Family"},
        // The vendor's name is a part, never a pattern.
        {VendorNamed("50%1 Type"), "Welcome to 50%1 Type for Sample Family"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Session r;
        r.OpenWizard({.branding = c.branding});
        // The name with "%1" must come through unchanged; filling that scanned its own result
        // again could take those two characters for a placeholder.
        EXPECT_EQ(r.f.window.caption, c.caption);
    }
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
        // The length 17 counts the NUL, the 14 characters of the sentence and the CR LF. Without
        // it the string would be built only up to the NUL, and the test would load an empty
        // licence instead of one that opens with a NUL.
        r.OpenWizard({.licence = true, .readme = c.readme, .licenceText = std::string("\0Use it kindly.\r\n", 17)});
        EXPECT_EQ(r.f.window.GetText(Control::LicenceText), "");
        EXPECT_EQ(r.page(), c.page);
    }
}

// A drive root already ends in a backslash, so adding one to the folder without looking would give
// two.
TEST(Wizard, ExecutableAtADriveRootHasASingleBackslash) {
    Session r;
    r.f.process.exeFolder = "C:\\";
    // Put by hand because PutInstaller writes to the fixed path Exe, while this run looks in the
    // changed folder. The default package has a licence, hence the page expected below.
    r.f.files.Put("C:\\setup.exe", "MZ" + Package({}));
    ASSERT_EQ(r.Load(), std::nullopt);
    EXPECT_EQ(r.run().package().appPath, "C:\\");
    EXPECT_EQ(r.page(), Page::Licence);
}

// Neither option is touched after the load, so the choice the window starts with, declining, is
// the one that Next reads.
TEST(Wizard, NextWithTheLicenceDeclinedStopsAtOnceAndRemovesItsFolder) {
    Session r;
    r.OpenWizard({});
    EXPECT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), 0);
    // Stopping changes no panel: the licence page is still the one up when the run ends.
    EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{Control::LicencePage});
    EXPECT_TRUE(r.TempEmpty());
    EXPECT_TRUE(r.f.toolkit.boxes.empty());
    EXPECT_FALSE(r.Registered());
}

// Accepting leads to the readme page whatever the package holds. This differs from the load, which
// passes over a missing readme and opens on the ready page.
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
        // Set only where the package has a licence; there OpenWizard selects the accept option and
        // clicks Next once, so that the test starts on the readme page.
        bool accept;
        Page from;
    } cases[] = {{{true, true}, true, Page::Readme}, {{false, true}, false, Page::Readme}, {{false, false}, false, Page::Ready}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        Session r;
        r.OpenWizard(c.contents, c.accept);
        ASSERT_EQ(r.page(), c.from);

        // Drops the entries of the load, so that the positions compared below come from this click
        // alone.
        r.f.window.log.clear();
        // No exit code yet: a finished installation leaves the window open until the person closes
        // it.
        ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
        EXPECT_EQ(r.page(), Page::Install);
        // The install panel is up before the installation paints its first step.
        const auto& log = r.f.window.log;
        auto shown = std::find(log.begin(), log.end(), Shown(Control::InstallPage, true));
        // Compares positions in the log. A panel that was never shown would stand at the log's
        // end, which is before nothing, so the check would fail.
        EXPECT_LT(shown - log.begin(), std::find(log.begin(), log.end(), "repaint") - log.begin());
        EXPECT_EQ(r.VisiblePanels(), std::vector<Control>{Control::InstallPage});
        EXPECT_EQ(r.f.window.GetText(Control::ResultText), Installed);
        // Next and Cancel give way to Close, as nothing is left to install or to call off.
        EXPECT_FALSE(r.f.window[Control::NextButton].visible);
        EXPECT_FALSE(r.f.window[Control::CancelButton].visible);
        EXPECT_TRUE(r.f.window[Control::CloseButton].visible);
        EXPECT_EQ(r.f.window[Control::LinksStage].picture, Control::PassPicture);
        // The extracted copy can still be read here because the run has not ended; its folder goes
        // only with End.
        EXPECT_EQ(r.f.files.Get("C:\\Windows\\Fonts\\Sample.ttf"), r.f.files.Get(Folder + "Sample.ttf"));
        EXPECT_TRUE(r.Registered());
        EXPECT_EQ(r.f.fonts.broadcasts, 1);
    }
}

// Replacing a font that is already there is what makes the restart needed: the first row installs
// afresh and asks 0 times, the second overwrites and asks once.
TEST(Wizard, CloseAfterTheInstallationRequestsANeededRestartThenStops) {
    struct Case {
        bool overwrite;
        int restarts;
        const char* label;
    } cases[] = {{false, 0, Installed}, {true, 1, InstalledRestart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overwrite);
        Session r;
        // Has to come before Next: it puts the old font in place and queues the Yes that the
        // installation takes when it asks whether to replace it.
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

// Covers both ways to the readme page, through an accepted licence and as the first page. The exit
// code makes Run end the run, so the folder can be checked right after the click.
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
        // No broadcast means that the fonts were left as they were.
        EXPECT_EQ(r.f.fonts.broadcasts, 0);
        EXPECT_TRUE(r.TempEmpty());
        EXPECT_TRUE(r.f.toolkit.boxes.empty());
    }
}

// The window's own close command, unlike the Close button, sets no exit code, so Run does not end
// the run and the test has to call End itself.
TEST(Wizard, CloseCommandRequestsANeededRestartThenDeletesTheExtractedFiles) {
    Session r;
    r.AlreadyInstalled(mb::Yes);
    r.OpenWizard({.licence = false, .readme = true});
    ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
    // Leaves out the writes of the load and the installation; what follows is only the restart
    // question and the deletions.
    r.f.files.log.clear();

    bool cancel = false;
    ASSERT_EQ(r.Run([&] { r.wizard().OnClose(cancel); }), std::nullopt);
    r.run().End(std::nullopt);  // as the run does once the window is gone
    // Still false, so the handler does not hold the window open.
    EXPECT_FALSE(cancel);
    // OrderedFonts writes "restart" into the file log, which is how its place before the deletions
    // can be checked. The folder comes last because it can be removed only once it is empty, after
    // the packaged files and the lock file. There is no License.txt since this package has no
    // licence.
    EXPECT_EQ(r.f.files.log, (std::vector<std::string>{"restart", "delete " + Folder + "kernbox.dat",
                                                       "delete " + Folder + "Readme.txt",
                                                       "delete " + Folder + "Sample.ttf",
                                                       "delete " + Folder + "typloom.lock",
                                                       "rmdir C:\\Temp\\Typloom-00001234"}));
    EXPECT_TRUE(r.TempEmpty());
    // Only the extracted copy is deleted; the installed font stays.
    EXPECT_TRUE(r.f.files.Has("C:\\Windows\\Fonts\\Sample.ttf"));
}

TEST(Wizard, CloseCommandBeforeInstallingOnlyDeletes) {
    Session r;
    r.OpenWizard({});
    ASSERT_TRUE(r.AllExtracted());
    // Deleting just the packaged names would leave this file behind, the folder could not be
    // removed, and TempEmpty would fail.
    r.f.files.Put(Folder + "~TEMP.FOT", "a probe file");  // not one of the packaged files
    bool cancel = false;
    ASSERT_EQ(r.Run([&] { r.wizard().OnClose(cancel); }), std::nullopt);
    r.run().End(std::nullopt);  // as the run does once the window is gone
    EXPECT_FALSE(cancel);
    EXPECT_EQ(r.f.fonts.restartQuestions, 0);
    EXPECT_TRUE(r.TempEmpty());
}

// The wizard waits for its turn only when it installs, and holds it only as long.
TEST(Wizard, TheWizardTakesItsTurnToInstallOnlyWhileItInstalls) {
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        Session r;
        // Refused, the lock stays another run's until the person stops waiting.
        if (!granted) {
            r.f.process.busyFor = 2;
            // Answers the question shown while the lock is busy; this is the person giving up the
            // wait.
            r.f.toolkit.answers.push_back(mb::Cancel);
        }
        r.OpenWizard({.licence = false, .readme = false});
        EXPECT_TRUE(r.f.process.lockRequests.empty());  // the pages before the installation hold nobody up
        const std::optional<int> code = r.Run([&] { r.wizard().OnNextClicked(); });
        // One request in both rows: a refusal is waited out or given up within the same request.
        EXPECT_EQ(r.f.process.lockRequests.size(), 1u);
        // Nothing is held after the click, even in the granted row, where the wizard is still
        // open.
        EXPECT_EQ(r.f.process.locksHeld, 0);
        // 1618 is the Windows Installer code for another installation already in progress. A
        // granted turn gives no code, as the wizard then waits for Close.
        EXPECT_EQ(code, granted ? std::nullopt : std::optional<int>(1618));
        EXPECT_EQ(r.Registered(), granted);
    }
}

// Nothing is loaded here: the first call of wizard() makes the run, whose page is still None. The
// empty window log shows that making the run touches no control either.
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
        // Captures the session by reference, so the session must be declared before the table and
        // outlive it.
        std::function<void()> move;
        Control button, hover;
    } cases[] = {
        {[&] { r.wizard().OnNextHovered(); }, Control::NextButton, Control::NextHoverPicture},
        {[&] { r.wizard().OnCloseHovered(); }, Control::CloseButton, Control::CloseHoverPicture},
        {[&] { r.wizard().OnCancelHovered(); }, Control::CancelButton, Control::CancelHoverPicture},
    };
    // The order counts, as the log is compared entry by entry: Cancel, Close, Next.
    const std::vector<std::string> restore{Picture(Control::CancelButton, Control::CancelRestPicture),
                                           Picture(Control::CloseButton, Control::CloseRestPicture),
                                           Picture(Control::NextButton, Control::NextRestPicture)};
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.button));
        r.f.window.log.clear();
        c.move();
        c.move();  // every move assigns again
        // Just this button's picture is assigned; moving to one button does not restore another.
        EXPECT_EQ(r.f.window.log, (std::vector<std::string>{Picture(c.button, c.hover), Picture(c.button, c.hover)}));
        EXPECT_EQ(r.f.window[c.button].picture, c.hover);
        for (const Case& other : cases) {
            if (other.button != c.button) {
                EXPECT_NE(r.f.window[other.button].picture, other.hover);
            }
        }
        // The hover picture is a hidden control that serves as a store: the button takes its
        // picture from it, and it keeps its own.
        EXPECT_FALSE(r.f.window[c.hover].visible);
        EXPECT_EQ(r.f.window[c.hover].picture, c.hover);

        r.f.window.log.clear();
        r.wizard().OnSurfaceHovered();
        // All three are assigned again although only one had changed.
        EXPECT_EQ(r.f.window.log, restore);
    }
    // With no bare surface in between, all three buttons hold their hover pictures at once, and a
    // single call has to restore them all.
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
    // The first address is the test package's own, which wins over the VendorUrl handed to the
    // run; the maker's is the one the run was made with.
    EXPECT_EQ(r.f.shell.opened, (std::vector<std::string>{"https://fonts.example/", MakerUrl}));
    EXPECT_EQ(r.page(), Page::Licence);
    EXPECT_TRUE(r.f.window.log.empty());
}

// The vendor link opens the package's address, else the build's, and shows the package's link
// title in place of its picture unless the vendor replaced the picture; an address that is no
// web address opens nothing, and the log says so.
TEST(Wizard, TheVendorLinkIsThePackagesWhenItGivesOne) {
    const std::string none;  // nothing opened, or the picture shown
    struct Case {
        const char* what;
        std::string url, urlTitle;
        bool linkPicture;
        // The address and the title are judged apart: the row "a program" opens nothing but still
        // shows its title, and "a title alone" opens the build's address under the package's
        // title.
        std::string opened, text;
    } cases[] = {
        {"neither", "", "", false, VendorUrl, none},
        {"both", "https://fonts.velvet.example/", "Velvet Type", false, "https://fonts.velvet.example/", "Velvet Type"},
        {"an address alone", "http://velvet.example/", "", false, "http://velvet.example/", none},
        {"a title alone", "", "Velvet Type", false, VendorUrl, "Velvet Type"},
        {"the vendor's own picture", "https://velvet.example/", "Velvet Type", true, "https://velvet.example/", none},
        {"a program", "C:\\Windows\\System32\\calc.exe", "Velvet Type", false, none, "Velvet Type"},
        {"a file address", "file:///C:/Windows/System32/calc.exe", "", false, none, none},
        {"another scheme", "ms-settings:fonts", "", false, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session r;
        r.PutInstaller({.url = c.url, .urlTitle = c.urlTitle,
                        .branding = c.linkPicture ? std::optional(OwnLinkPicture()) : std::nullopt});
        // Loaded directly because OpenWizard takes no switches, and the log file is needed to see
        // a refusal.
        ASSERT_EQ(r.Load("/LOG=C:\\Program\\run.log"), std::nullopt);
        EXPECT_EQ(r.f.window.GetText(Control::VendorLink), c.text);
        // The control keeps its own picture in every row; a title is set as text beside it and
        // does not clear it.
        EXPECT_EQ(r.f.window[Control::VendorLink].picture, Control::VendorLink);
        r.wizard().OnVendorLinkClicked();
        // Nothing opened must be an empty list, not a list with one empty address.
        EXPECT_EQ(r.f.shell.opened, c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened});
        const bool refused = c.opened.empty();
        // Checks both ways: the line must be there when the address is refused and absent when it
        // is opened.
        EXPECT_EQ(r.f.files.Get("C:\\Program\\run.log").find("its link opens nothing: " + c.url + "\r\n") !=
                      std::string::npos,
                  refused);
    }
}

// The rows ask for http or https in either case, then "://" and at least one character after it. A
// space, a quote, a control character or DEL (0x7F) anywhere refuses the address, while UTF-8
// bytes above the ASCII range, as in the fourth row, are accepted. "httpsx" shows that the scheme
// must match whole, not just at its start.
TEST(Wizard, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string address;
        bool web;
    } cases[] = {
        {"https://fonts.velvet.example/", true},
        {"http://velvet.example/fonts?a=1&b=2#top", true},
        {"HTTPS://VELVET.EXAMPLE/", true},
        {"https://caf\xC3\xA9.example/", true},
        {"", false},
        {"https://", false},
        {"https:velvet.example", false},
        {"httpsx://velvet.example/", false},
        {" https://velvet.example/", false},
        {"https://velvet.example/ C:\\x.exe", false},
        {"https://velvet.example/\"x", false},
        {"https://velvet.example/\r\n", false},
        {"https://velvet.example/\x7F", false},
        {"C:\\Windows\\notepad.exe", false},
        {"\\\\server\\share\\setup.exe", false},
        {"file:///C:/Windows/notepad.exe", false},
        {"javascript:alert(1)", false},
        {"mailto:fonts@velvet.example", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
}

}  // namespace
}  // namespace typloom
