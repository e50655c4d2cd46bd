/*
 * Drives whole installer runs against doubles of the files, registry, fonts, process and window,
 * then checks the exit code, the message boxes and what is left behind. RunBench prepares an
 * installer with a package and calls InstallerRun::Execute from start to end. The later tests
 * mostly use Session, where PutInstaller comes first and Load then runs a command line: it returns
 * an exit code when the run stops, or nothing while the wizard stays open. Failures, answers and
 * earlier installations must be arranged before Execute or Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/doubles/fake_platform.h"
#include "interfaces/texts.h"
#include "ui/installer_run.h"
#include "ui/wizard_layout.h"
#include "font_bytes.h"
#include "pack/package_writer.h"
#include "package/layout.h"
#include "ui_session.h"

namespace typloom::ui {
namespace {

using interfaces::Control;
using namespace ui::test;

// Asked for without a registry root, this is the list for all users. An installation for one user
// does not appear under it, so tests can use a missing value to prove that nothing was installed
// machine-wide.
constexpr char FontsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
// The failure boxes' advice without a branding's vendor, as it always read.
constexpr char DefaultAdvice[] = "Restart your computer and try again or contact " TYPLOOM_SUPPORT_NAME " Technical Support.";

// A toolkit that notes, for each message box, whether the temporary folder was empty then.
class WatchingToolkit : public doubles::FakeToolkit {
public:
    // The argument is the mapped folder on the real disk, not "C:\Temp", because std::filesystem
    // looks at it directly.
    explicit WatchingToolkit(const std::filesystem::path& temp) : temp_(temp) {}
    std::vector<bool> tempEmptyAtBox;
    // The note is taken before the box is passed on, so it shows the folder as it is when the user
    // would see the message. Entries are in the order of the boxes.
    int MessageBox(const std::string& text, unsigned style, const std::string& title) override {
        tempEmptyAtBox.push_back(std::filesystem::is_empty(temp_));
        return FakeToolkit::MessageBox(text, style, title);
    }

private:
    std::filesystem::path temp_;
};

// The doubles with the installer in C:\Program and the user's own files of the packaged names
// in the current folder and beside the installer.
struct RunBench {
    // The order of these members matters: they are initialised from top to bottom, the toolkit
    // needs the files of f, and p is put together from both.
    doubles::FakePlatform f{ui::WizardLayout()};
    WatchingToolkit toolkit{f.files.Map("C:\\Temp")};
    // The watching toolkit goes in where f has one of its own. Boxes, answers and the toolkit's
    // log are therefore found in b.toolkit and not in b.f.toolkit.
    interfaces::Platform p{.files = f.files, .process = f.process, .toolkit = toolkit, .window = f.window,
                           .registry = f.registry, .fonts = f.fonts, .system = f.system, .shell = f.shell};
    const std::vector<std::string> userFiles = {"License.txt", "Readme.txt", "Sample.ttf", "kernbox.dat"};

    explicit RunBench(const std::string& tail) {
        for (const char* folder : {"C:\\Temp", "C:\\Windows\\Fonts", "C:\\Program"})
            std::filesystem::create_directories(f.files.Map(folder));
        // The package simply follows the program's image in one file, as in a real installer.
        // Tests that need another package or a damaged one put a new file in its place before
        // Execute.
        f.files.Put(Exe, "MZ stub image" + Package({}));
        // Keyed by the path the font has once it is extracted, so the entry must agree with
        // Folder, the run's own folder.
        f.fonts.faces[Folder + "Sample.ttf"] = "Sample Sans";
        f.process.commandTail = tail;
        for (const std::string& name : userFiles) f.files.Put(name, "the user's own " + name);
    }
    int Execute() {
        // The run is a local object, so its destructor has finished when Execute returns. What the
        // tests then see of files and locks is the state after the whole run.
        InstallerRun run(p, "https://vendor.example/", "https://maker.example/");
        return run.Execute();
    }
    void Close() {
        bool cancel = false;
        f.window.events->OnClose(cancel);
    }
    // Contents are compared as well as presence, because a packaged file of the same name written
    // over the user's own would still exist.
    bool UserFilesIntact() {
        for (const std::string& name : userFiles)
            if (!f.files.Has(name) || f.files.Get(name) != "the user's own " + name) return false;
        return true;
    }
    bool TempEmpty() { return std::filesystem::is_empty(f.files.Map("C:\\Temp")); }
};

// The system at log-off, or another program, closes the window while the package is extracted.
TEST(InstallerRun, ACloseDuringTheLoadTouchesNothingOutsideTheRunsFolder) {
    struct Case {
        const char* tail;
        int exitCode;
    } cases[] = {{"", 0}, {"/E", 1}, {"/I", 1}};
    // A wizard closed early ends with 0, as the user may leave it at any time, but /E and /I end
    // with 1 because the job they asked for was not done.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RunBench b(c.tail);
        // Actions are normally taken up when the run waits for the user. With this flag the queued
        // close arrives while messages are pumped during the load.
        b.toolkit.actionsWhilePumping = true;
        b.toolkit.actions.push_back([&] { b.Close(); });
        EXPECT_EQ(b.Execute(), c.exitCode);
        EXPECT_TRUE(b.UserFilesIntact());
        EXPECT_TRUE(b.TempEmpty());
        EXPECT_FALSE(b.f.files.Has("C:\\Program\\Sample.ttf"));
        EXPECT_FALSE(b.f.files.Has("C:\\Windows\\Fonts\\Sample.ttf"));
        EXPECT_EQ(b.f.registry.Find(FontsKey, "Sample Sans (TrueType)"), nullptr);
        EXPECT_FALSE(b.f.window.windowVisible);
        EXPECT_TRUE(b.toolkit.boxes.empty());  // the load was cancelled, not failed
        for (const std::string& entry : b.f.files.log) {
            if (entry.rfind("delete ", 0) == 0) {
                // Searching backwards from position 0 makes rfind a test for a prefix. Each
                // deletion has to be inside the run's own folder; one of the user's "Sample.ttf"
                // would not match.
                EXPECT_EQ(entry.rfind("delete " + Folder, 0), 0u) << entry;
            }
        }
    }
}

TEST(InstallerRun, TheRunsDecisionIsTheExitCodeAndItsFolderGoesFirst) {
    struct Case {
        const char* what;
        const char* tail;
        int exitCode;
        bool windowShown;
    } cases[] = {
        {"extraction", "/E", 0, false},
        {"silent installation", "/I", 0, false},
        {"options", "/?", 0, false},
        {"the wizard, cancelled", "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBench b(c.tail);
        // A cancel is queued for all four cases, but the wizard alone takes it up. For the
        // switches it must still be in the queue at the end, which shows that they did not wait
        // for anyone.
        b.toolkit.actions.push_back([&] { b.f.window.events->OnCancelClicked(); });
        EXPECT_EQ(b.Execute(), c.exitCode);
        EXPECT_TRUE(b.TempEmpty());
        EXPECT_TRUE(b.UserFilesIntact());
        EXPECT_EQ(b.toolkit.actions.empty(), c.windowShown);  // the wizard alone waits for the user
        // The shown switches enter the message loop once as well, whereas a quiet run has no loop
        // in its log.
        EXPECT_EQ(b.toolkit.loops, 1);
    }
}

TEST(InstallerRun, AFailureOutsideTheLogicIsReportedAfterTheRunsFilesAreGone) {
    struct Case {
        const char* what;
        void (*arrange)(RunBench&);
        std::string description;
    } cases[] = {
        {"in a window's handler", [](RunBench& b) { b.toolkit.loopFailure = "The window broke."; },
         "The window broke."},
        {"making the window", [](RunBench& b) { b.f.window.createFails = true; }, "The window cannot be created."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBench b("");
        c.arrange(b);
        EXPECT_EQ(b.Execute(), 1);
        ASSERT_EQ(b.toolkit.boxes.size(), 1u);
        EXPECT_EQ(b.toolkit.boxes[0].text, c.description);
        EXPECT_EQ(b.toolkit.boxes[0].title, texts::InstallerFailedTitle);
        // One entry, and it is true: there was a single box, and the temporary folder was already
        // empty when it came up.
        EXPECT_EQ(b.toolkit.tempEmptyAtBox, std::vector<bool>{true});
        EXPECT_TRUE(b.UserFilesIntact());
    }
}

// The run alone reports what its load, installation and removal return: each in its one box, the
// run's files gone first where the load failed.
TEST(InstallerRun, EachFailureOfTheRunsJobIsReportedInItsOneBox) {
    // A failed load has removed its files before the box appears. A failed installation or removal
    // reports while the run's folder still exists, and that is cleared afterwards, so tempEmpty
    // differs while TempEmpty holds for all three at the end.
    struct Case {
        const char* what;
        const char* tail;
        std::function<void(RunBench&)> arrange;
        std::string text;
        unsigned style;
        const char* title;
        bool tempEmpty;  // at the box
    } cases[] = {
        {"a package without fonts", "/I",
         [](RunBench& b) {
             // A title is all this package has. It can be read without error but holds no font, so
             // the failure comes from the missing fonts and not from damage.
             pack::PackageContents contents;
             contents.title = "Nothing";
             b.f.files.Put(Exe, "MZ stub image" + pack::PackageBytes(contents));
         },
         texts::NoFonts + std::string("\r\n\r\n") + texts::NoFontEntries, interfaces::mb::OkExclamation,
         texts::NoFontsTitle, true},
        {"an installation", "/I", [](RunBench& b) { b.f.files.failCopy.insert("C:\\Windows\\Fonts\\Sample.ttf"); },
         texts::SilentFailed + std::string("Copying to \"C:\\Windows\\Fonts\\Sample.ttf\" failed\r\n") + DefaultAdvice,
         interfaces::mb::OkStop, texts::SilentFailedTitle, false},
        {"a removal", "/U",
         [](RunBench& b) {
             // A removal needs something to remove: the font's file and its registry value are put
             // in place first, and then writing to the registry is refused so that deleting the
             // value fails.
             b.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans"));
             b.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
             b.f.registry.refuseWrite = 5;
         },
         texts::UninstallFailed + std::string("Deleting the registry value \"Sample Sans (TrueType)\""),
         interfaces::mb::OkStop, texts::SilentFailedTitle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBench b(c.tail);
        c.arrange(b);
        EXPECT_EQ(b.Execute(), 1);
        ASSERT_EQ(b.toolkit.boxes.size(), 1u);
        // The expected text is compared as a beginning, since more may follow it. Where the
        // installation or removal failed, the advice must also be the very end of the text.
        EXPECT_EQ(b.toolkit.boxes[0].text.substr(0, c.text.size()), c.text);
        if (std::string(c.title) == texts::SilentFailedTitle) {
            EXPECT_TRUE(b.toolkit.boxes[0].text.ends_with(std::string("\r\n") + DefaultAdvice));
        }
        EXPECT_EQ(b.toolkit.boxes[0].style, c.style);
        EXPECT_EQ(b.toolkit.boxes[0].title, c.title);
        // The braces make a list of one element. In parentheses the bool would be taken as the
        // vector's size.
        EXPECT_EQ(b.toolkit.tempEmptyAtBox, std::vector<bool>{c.tempEmpty});
        EXPECT_EQ(b.f.fonts.restartQuestions, 0);
        EXPECT_FALSE(b.f.window.windowVisible);
        EXPECT_TRUE(b.TempEmpty());
        // The notice goes before the box.
        const std::vector<std::string>& log = b.toolkit.log;
        // Both results point into one vector, so comparing them compares the order of events:
        // notice shown, notice closed, box.
        const auto closed = std::find(log.begin(), log.end(), "notice closed");
        ASSERT_NE(closed, log.end());
        EXPECT_LT(std::find(log.begin(), log.end(), "notice shown"), closed);
        EXPECT_LT(closed, std::find(log.begin(), log.end(), "box " + std::string(c.title)));
    }
}

// Whose Technical Support the failure texts name: the package's vendor, else the build's.
TEST(InstallerRun, TheFailureTextsNameTheVendorsSupport) {
    struct Case {
        const char* tail;  // "" for the wizard
        std::optional<package::Branding> branding;
        std::string support;
    } cases[] = {
        {"", std::nullopt, TYPLOOM_SUPPORT_NAME " Technical Support"},
        {"/I", std::nullopt, TYPLOOM_SUPPORT_NAME " Technical Support"},
        {"/U", std::nullopt, TYPLOOM_SUPPORT_NAME " Technical Support"},
        {"", VendorNamed("Velvet Type"), "Velvet Type Technical Support"},
        {"/I", VendorNamed("Velvet Type"), "Velvet Type Technical Support"},
        {"/U", VendorNamed("Velvet Type"), "Velvet Type Technical Support"},
        // A branding of pictures alone names nobody else.
        {"/I", OwnLinkPicture(), TYPLOOM_SUPPORT_NAME " Technical Support"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tail) + " " + c.support);
        Session r;
        // Enough to make the wizard and /I fail. /U copies no font into place, so it gets an
        // installed font whose registry value cannot be deleted.
        r.f.files.failCopy.insert("C:\\Windows\\Fonts\\Sample.ttf");
        if (std::string(c.tail) == "/U") {
            r.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans"));
            r.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
            r.f.registry.refuseWrite = 5;
        }
        // Without licence and readme the wizard opens on its ready page, so a single click on Next
        // below starts the installation.
        r.PutInstaller({.licence = false, .readme = false, .branding = c.branding});
        if (std::string(c.tail).empty()) {
            ASSERT_EQ(r.Load(), std::nullopt);
            // The wizard does not stop on a failure: Run returns nothing, the page stays open, and
            // the message is in its result text. The switches end with 1 and put the same support
            // name in a box.
            ASSERT_EQ(r.Run([&] { r.wizard().OnNextClicked(); }), std::nullopt);
            EXPECT_EQ(r.f.window.GetText(Control::ResultText),
                      "There was an error installing the fonts. Restart your computer and try again. If the problem "
                      "persists, contact " + c.support + ". Error: 0x20000130" +
                          " Copying to \"C:\\Windows\\Fonts\\Sample.ttf\" failed");
            continue;
        }
        EXPECT_EQ(r.Load(c.tail), 1);
        ASSERT_EQ(r.f.toolkit.boxes.size(), 1u);
        EXPECT_TRUE(r.f.toolkit.boxes[0].text.ends_with("\r\nRestart your computer and try again or contact " +
                                                        c.support + "."))
            << r.f.toolkit.boxes[0].text;
        EXPECT_EQ(r.f.toolkit.boxes[0].title, texts::SilentFailedTitle);
    }
}

// A deployment tool's runs: no window is made, nothing is asked, the code says what happened.
TEST(InstallerRun, AQuietRunMakesNoWindowAsksNothingAndEndsWithItsCode) {
    // Two cases differ in one detail. If the installed file has the same bytes as the packaged
    // one, the run ends with 0. If it holds "an older version", it must be replaced and the code
    // is 3010, which on Windows means success with a restart still needed.
    struct Case {
        const char* what;
        const char* tail;
        std::function<void(RunBench&)> arrange;
        int exitCode;
        bool installed;
    } cases[] = {
        {"install", "/QUIET", [](RunBench&) {}, 0, true},
        {"install, the words in any case", "/quiet /NoRestart", [](RunBench&) {}, 0, true},
        {"the same fonts again",
         "/QUIET",
         [](RunBench& b) {
             b.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans"));
             b.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
         },
         0, true},
        {"an upgrade",
         "/QUIET",
         [](RunBench& b) {
             b.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", "an older version");
             b.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
         },
         3010, true},
        {"a failure", "/QUIET", [](RunBench& b) { b.f.files.failCopy.insert("C:\\Windows\\Fonts\\Sample.ttf"); }, 1,
         false},
        {"a damaged package", "/QUIET", [](RunBench& b) { b.f.files.Put(Exe, "MZ no package"); }, 1, false},
        {"removal", "/QUIET /U",
         [](RunBench& b) {
             b.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans"));
             b.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
         },
         0, false},
        {"extraction", "/QUIET /E", [](RunBench&) {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBench b(c.tail);
        c.arrange(b);
        // The code is the one thing a quiet run tells its caller, so a failed copy and a damaged
        // package must both show here as 1.
        EXPECT_EQ(b.Execute(), c.exitCode);
        EXPECT_EQ(b.f.window.events, nullptr);  // never made
        EXPECT_TRUE(b.toolkit.log.empty());     // no notice, no box, no message loop
        EXPECT_EQ(b.f.fonts.restartQuestions, 0);
        // For removal and extraction the value must be missing, for the installations present.
        // Comparing with the flag covers both directions in one line.
        EXPECT_EQ(b.f.registry.Find(FontsKey, "Sample Sans (TrueType)") != nullptr, c.installed);
        EXPECT_TRUE(b.TempEmpty());
        EXPECT_TRUE(b.UserFilesIntact());
    }
}

TEST(InstallerRun, TheRestartQuestionIsLeftToTheCallerWithNoRestart) {
    // /NORESTART without /QUIET silences the restart question alone. The overwrite question is
    // still asked, and the Yes queued below answers it. The need for a restart then goes into the
    // code 3010 rather than a question.
    RunBench b("/NORESTART /I");
    b.f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", "an older version");
    b.f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
    b.toolkit.answers.push_back(interfaces::mb::Yes);
    EXPECT_EQ(b.Execute(), 3010);
    ASSERT_EQ(b.toolkit.boxes.size(), 1u);
    EXPECT_EQ(b.toolkit.boxes[0].title, texts::OverwriteTitle);
    EXPECT_EQ(b.f.fonts.restartQuestions, 0);
}

TEST(InstallerRun, TheLogRecordsTheRunFromItsStartToItsExitCode) {
    RunBench b("/QUIET /LOG=\"C:\\Logs\\a run.log\"");
    // The log's folder has to exist beforehand: the next test shows that a log in a missing folder
    // stops the run.
    std::filesystem::create_directories(b.f.files.Map("C:\\Logs"));
    EXPECT_EQ(b.Execute(), 0);
    const std::string log = b.f.files.Get("C:\\Logs\\a run.log");
    // The time the fake system gives, with milliseconds. It stands before each expected line, and
    // the search includes the line's end, so a line with extra words after the expected ones would
    // not match.
    const std::string at = "2026-12-31 09:05:07.042 ";
    for (const std::string& line :
         {std::string("Typloom " TYPLOOM_PROGRAM_VERSION ", command line: /QUIET /LOG=\"C:\\Logs\\a run.log\"; "
                      "fonts go to: all users (C:\\Windows\\Fonts\\)"),
          std::string("Package: Sample Family"),
          std::string("Extracted: Sample.ttf"), std::string("Sample.ttf as \"Sample Sans (TrueType)\": installed")})
        EXPECT_NE(log.find(at + line + "\r\n"), std::string::npos) << line;
    // The first and last lines are tied to the start and end of the file, so nothing may be logged
    // before the command line is or after the exit code.
    EXPECT_TRUE(log.starts_with(at + "Typloom ")) << log;  // the version, the words and the scope first
    EXPECT_TRUE(log.ends_with(at + "Exit code: 0\r\n")) << log;
    // Others may read it as it grows; the run's other files stay its own.
    EXPECT_EQ(b.f.files.sharedForReading, std::vector<std::string>{"C:\\Logs\\a run.log"});
}

// A run asked to keep a log does not go on without one. An empty path in "/LOG=" counts as a log
// that cannot be made, not as no log. /QUIET suppresses the box but not the failing code.
TEST(InstallerRun, ALogThatCannotBeMadeStopsTheRunBeforeAnythingIsDone) {
    struct Case {
        const char* tail;
        std::size_t boxes;
    } cases[] = {{"/QUIET /LOG=C:\\No\\x.log", 0}, {"/LOG=C:\\No\\x.log /I", 1}, {"/LOG= /I", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RunBench b(c.tail);
        EXPECT_EQ(b.Execute(), 1);
        ASSERT_EQ(b.toolkit.boxes.size(), c.boxes);
        for (const auto& box : b.toolkit.boxes) EXPECT_EQ(box.title, texts::InstallerFailedTitle);
        // The attempt to write the log is the one file operation allowed. Any other entry would
        // mean that work had begun before the log was there.
        for (const std::string& entry : b.f.files.log) EXPECT_EQ(entry, "write C:\\No\\x.log");
        EXPECT_EQ(b.f.window.events, nullptr);
    }
}

// Both words are known, so the line is not invalid and does not end with 1639. The parser keeps
// the action and records a fault, and the run turns that into the ordinary failure code 1.
TEST(InstallerRun, WordsThatContradictEachOtherFailTheRun) {
    RunBench b("/QUIET /ALLUSERS /CURRENTUSER");
    EXPECT_EQ(b.Execute(), 1);
    EXPECT_EQ(b.f.registry.Find(FontsKey, "Sample Sans (TrueType)"), nullptr);
    EXPECT_TRUE(b.toolkit.boxes.empty());
}

TEST(InstallerRun, AStandardUserInstallsForThemselvesAndNeverForAll) {
    struct Case {
        const char* tail;
        int exitCode;
        bool forTheUser;
    } cases[] = {{"/QUIET", 0, true}, {"/QUIET /CURRENTUSER", 0, true}, {"/QUIET /ALLUSERS", 1, false}};
    // With no scope word the scope follows the user's rights: someone without elevation gets the
    // fonts in their own profile. An explicit /ALLUSERS is not quietly changed to that but fails,
    // because the caller asked for something else.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RunBench b(c.tail);
        b.f.system.elevated = false;
        // The profile's local folder is made here, since the user's font folder is below it.
        std::filesystem::create_directories(b.f.files.Map("C:\\Users\\tester\\AppData\\Local"));
        EXPECT_EQ(b.Execute(), c.exitCode);
        EXPECT_EQ(b.f.files.Has("C:\\Users\\tester\\AppData\\Local\\Microsoft\\Windows\\Fonts\\Sample.ttf"),
                  c.forTheUser);
        EXPECT_FALSE(b.f.files.Has("C:\\Windows\\Fonts\\Sample.ttf"));
        // Checked in all three cases: neither a file in the Windows folder nor a value in the list
        // for all users may come from a run without elevation.
        EXPECT_EQ(b.f.registry.Find(FontsKey, "Sample Sans (TrueType)"), nullptr);
        // Refused before anything is written: not even the run's folder.
        if (!c.forTheUser) {
            EXPECT_TRUE(b.f.files.log.empty());
        }
    }
}

// A line that means nothing for certain is not guessed at: no package is loaded, no file made
// but the log, and the code says so.
TEST(InstallerRun, AnInvalidCommandLineDoesNothingAndExitsWith1639) {
    struct Case {
        const char* tail;
        const char* said;  // the line that names the word
        bool box;
        const char* log;  // the log the line names, if any
        bool logMade;
    } cases[] = {
        {"/QUIET /UNINSTALL", "Unknown word on the command line: /UNINSTALL", false, nullptr, false},
        {"/UNINSTALL /KEEP", "Unknown word on the command line: /UNINSTALL", true, nullptr, false},
        {"-quiet /E /I /LOG=C:\\Logs\\x.log", "A second action on the command line: /I", false, "C:\\Logs\\x.log",
         true},
        {"/LOG=C:\\Logs\\x.log /NORESTART /X", "Unknown word on the command line: /X", true, "C:\\Logs\\x.log", true},
        {"/LOG=C:\\No\\x.log /X", "Unknown word on the command line: /X", true, "C:\\No\\x.log", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RunBench b(c.tail);
        // "C:\Logs" exists and "C:\No" does not, so the table covers both a log that can be made
        // and one that cannot. In the second case the code is still 1639, as the bad command line
        // outweighs the missing log.
        std::filesystem::create_directories(b.f.files.Map("C:\\Logs"));
        EXPECT_EQ(b.Execute(), 1639);
        EXPECT_EQ(b.f.window.events, nullptr);       // no window made
        // The run's folder is needed before anything can be extracted, so if the temporary folder
        // was never asked for, the load cannot have started.
        EXPECT_EQ(b.f.process.tempFolderCalls, 0);  // the package never loaded
        for (const std::string& entry : b.f.files.log) {
            // When no log is named any file operation is a failure; when one is named, writing it
            // is the single exception.
            if (!c.log || entry != std::string("write ") + c.log) ADD_FAILURE() << entry;
        }
        EXPECT_TRUE(b.TempEmpty());
        EXPECT_TRUE(b.UserFilesIntact());
        EXPECT_TRUE(b.f.fonts.log.empty());
        EXPECT_TRUE(b.f.registry.log.empty());
        if (c.box) {
            ASSERT_EQ(b.toolkit.boxes.size(), 1u);
            // The box gives the offending word first and then the list of options, so the user can
            // correct the line at once. A quiet run leaves this out and shows nothing.
            EXPECT_EQ(b.toolkit.boxes[0].text, std::string(c.said) + "\r\n\r\n" + texts::Options);
            EXPECT_EQ(b.toolkit.boxes[0].title, texts::OptionsTitle);
        } else {
            EXPECT_TRUE(b.toolkit.log.empty());
        }
        if (c.logMade) {
            const std::string log = b.f.files.Get(c.log);
            // The log has to repeat the same sentence as the box, because in a quiet run it is the
            // only place where the word is named.
            EXPECT_NE(log.find(" Failed: " + std::string(c.said) + "\r\n"), std::string::npos) << log;
            EXPECT_TRUE(log.ends_with(" Exit code: 1639\r\n")) << log;
        }
    }
}

// Showing the options is the whole job of "/?", so here /QUIET does not suppress the box. It is
// the exception to the rule that a quiet run shows none.
TEST(InstallerRun, QuietOptionsStillShowTheOptionsBox) {
    RunBench b("/QUIET /?");
    EXPECT_EQ(b.Execute(), 0);
    ASSERT_EQ(b.toolkit.boxes.size(), 1u);
    EXPECT_EQ(b.toolkit.boxes[0].text, texts::Options);
}

// Runs that install or remove in one place take turns; one that does not get its turn does nothing.
TEST(InstallerRun, AnotherInstallationInTheSamePlaceIsWaitedForOrEndsWith1618) {
    // In Windows a name beginning with "Global\" is shared by all sessions and one with "Local\"
    // belongs to the current session, which fits a place for all users and one for a single user.
    // A quiet run allows ten times the limit of a shown one, 300000 against 30000, since it has
    // nobody to ask.
    struct Case {
        const char* what;
        const char* tail;
        int busyFor;                 // requests that find the lock held
        std::vector<int> answers;    // to the "another installation" box
        int exitCode;
        std::vector<std::pair<std::string, std::uint32_t>> requests;
        int boxes;
        bool installed;
    } cases[] = {
        {"quiet, the turn comes", "/QUIET", 0, {}, 0, {{"Global\\Typloom.AllUsers", 300000}}, 0, true},
        {"quiet, one user's place", "/QUIET /CURRENTUSER", 0, {}, 0, {{"Local\\Typloom.CurrentUser", 300000}}, 0, false},
        {"quiet, waited in vain", "/QUIET", 1, {}, 1618, {{"Global\\Typloom.AllUsers", 300000}}, 0, false},
        {"quiet removal, waited in vain", "/QUIET /U", 1, {}, 1618, {{"Global\\Typloom.AllUsers", 300000}}, 0, false},
        {"shown, Retry once", "/I", 1, {interfaces::mb::Retry}, 0,
         {{"Global\\Typloom.AllUsers", 30000}, {"Global\\Typloom.AllUsers", 30000}}, 1, true},
        {"shown, Cancel", "/I", 2, {interfaces::mb::Retry, interfaces::mb::Cancel}, 1618,
         {{"Global\\Typloom.AllUsers", 30000}, {"Global\\Typloom.AllUsers", 30000}}, 2, false},
        {"nothing to install or remove", "/QUIET /E", 1, {}, 0, {}, 0, false},
        {"the wizard, before its install page", "", 1, {}, 0, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunBench b(c.tail);
        std::filesystem::create_directories(b.f.files.Map("C:\\Users\\tester\\AppData\\Local"));
        // Each failed request uses up one. In "Retry once" the first request finds the lock held,
        // the box is answered with Retry and the second request gets it: two requests, one box,
        // code 0. With 2 the second fails too, Cancel is answered, and the code is 1618.
        b.f.process.busyFor = c.busyFor;
        for (int answer : c.answers) b.toolkit.answers.push_back(answer);
        EXPECT_EQ(b.Execute(), c.exitCode);
        // An empty list matters as much as a filled one: extraction and a wizard that has not
        // reached its install page must not ask for the lock at all, or they would hold up others.
        EXPECT_EQ(b.f.process.lockRequests, c.requests);
        EXPECT_EQ(b.f.process.locksHeld, 0);  // released when the run ends
        ASSERT_EQ(static_cast<int>(b.toolkit.boxes.size()), c.boxes);
        for (const auto& box : b.toolkit.boxes) EXPECT_EQ(box.text, texts::AnotherRun);
        // The case for one user expects false although its code is 0, because FontsKey is looked
        // up in the list for all users.
        EXPECT_EQ(b.f.registry.Find(FontsKey, "Sample Sans (TrueType)") != nullptr, c.installed);
        EXPECT_TRUE(b.TempEmpty());
    }
}

}  // namespace
}  // namespace typloom::ui

// The switches, run step by step with the wizard's window watched.
namespace typloom {
namespace {

using interfaces::Control;
namespace mb = interfaces::mb;
using namespace ui::test;
using ui::Page;

TEST(InstallerRun, SwitchesActAndStopWithTheirExitCodes) {
    // The wizard is the one outcome in which Load returns without an exit code; the other three
    // stop the run by themselves.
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

        // The optional is written out because nullopt and a plain int have no common type for the
        // conditional operator.
        EXPECT_EQ(stop, c.outcome == Wizard ? std::nullopt : std::optional<int>(0));
        EXPECT_EQ(r.f.files.Has("C:\\Program\\Sample.ttf"), c.outcome == Extract);
        EXPECT_EQ(r.Registered(), c.outcome == Install);
        EXPECT_EQ(r.page(), c.outcome == Wizard ? Page::Licence : Page::None);
        if (c.outcome != Wizard) {
            EXPECT_TRUE(r.VisiblePanels().empty());
            EXPECT_TRUE(r.TempEmpty());
            const auto& log = r.f.window.log;
            // Looking at the window's state now would miss one that was shown and hidden again.
            // The log keeps each change, so a count of 0 proves that it never appeared.
            EXPECT_EQ(std::count(log.begin(), log.end(), "visible 1"), 0);  // the wizard never showed
        }
        if (c.outcome == Extract) {
            EXPECT_EQ(r.f.files.Get("C:\\Program\\License.txt"), "Use it kindly.\r\nThat is all.");
            EXPECT_EQ(r.f.files.Get("C:\\Program\\Readme.txt"), "Read me first.\r\n");
            // The licence, the readme and the font are given to the user, but this file must not
            // turn up beside them.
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

// An installation keeps an uninstaller and writes the entry that runs it; that uninstaller's /U,
// as the entry gives it, removes the fonts, the record, the entry and itself.
TEST(InstallerRun, AnInstallationsEntryRunsAKeptUninstallerThatRemovesItAll) {
    Session r;
    std::filesystem::create_directories(r.f.files.Map("C:\\Program Files"));
    r.PutInstaller({});
    ASSERT_EQ(r.Load("/QUIET /I"), 0);
    // The id joins the parts together: the registry key and the folder of the kept uninstaller
    // both end in "Typloom." and this id, so it is read from the loaded package and not written
    // out here.
    const std::string id = r.run().package().packageId;
    const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Typloom." + id;
    const std::string folder = "C:\\Program Files\\Typloom\\Typloom." + id + "\\";
    // Registry strings are stored with their closing zero character, which is cut off for the
    // comparison. A missing value gives "(none)", so it cannot be confused with an empty one.
    const auto text = [&](const char* name) {
        const auto* v = r.f.registry.Find(key, name);
        return v ? v->data.substr(0, v->data.find('\0')) : std::string("(none)");
    };
    EXPECT_EQ(text("DisplayName"), "Sample Family");
    EXPECT_EQ(text("Publisher"), TYPLOOM_VENDOR_NAME);
    EXPECT_EQ(text("DisplayVersion"), "(none)");
    // The path is in quotation marks because "Program Files" contains a space. The scope is
    // written into the command, so a later removal looks in the place where this installation put
    // its fonts.
    EXPECT_EQ(text("QuietUninstallString"), "\"" + folder + "uninstall.exe\" /U /ALLUSERS /QUIET");
    const std::string kept = r.f.files.Get(folder + "uninstall.exe");
    EXPECT_TRUE(kept.starts_with("MZ stub image")) << kept;
    // The kept program begins with the installer's own image but has no font in it, so it can
    // remove the fonts without carrying a second copy of them.
    EXPECT_EQ(kept.find("Sample.ttf"), std::string::npos);
    // Only administrators and the system may change what the entry runs for every user.
    EXPECT_EQ(std::count(r.f.files.log.begin(), r.f.files.log.end(), "mkdir program " + folder.substr(0, folder.size() - 1)),
              1);

    // As the entry runs it: from its folder, with the entry's words.
    r.f.process.exeFolder = folder;
    r.f.process.exeName = "uninstall.exe";
    // The same Session is loaded a second time. Files and registry carry over from the
    // installation, which makes this a removal of what was really written above and not of an
    // arranged state.
    ASSERT_EQ(r.Load("/U /ALLUSERS /QUIET"), 0);
    EXPECT_FALSE(r.Registered());
    EXPECT_FALSE(r.f.files.Has("C:\\Windows\\Fonts\\Sample.ttf"));
    // The installation's own record is looked for separately from the entry in Windows' list,
    // since a leftover of either would make the fonts seem installed.
    EXPECT_TRUE(r.f.registry.SubKeys(interfaces::RegistryRoot::LocalMachine, "Software\\Typloom").empty());
    EXPECT_TRUE(r.f.registry.ValueNames(interfaces::RegistryRoot::LocalMachine, key).empty());
    EXPECT_FALSE(std::filesystem::exists(r.f.files.Map("C:\\Program Files\\Typloom")));
    // Moved into the run's folder, which the run's end removed; the restart would delete it too.
    EXPECT_TRUE(r.TempEmpty());
    // Windows does not remove a folder that is a process's current one. The run therefore has to
    // step out to "C:\Temp\" before folders can go, and it does so exactly once.
    EXPECT_EQ(r.f.process.currentFolders, (std::vector<std::string>{"C:\\Temp\\"}));
    // In each pair the second string is the new path, and an empty one means deletion. A running
    // program cannot delete its own file, so it is also listed for the next restart in case the
    // copy stays behind.
    EXPECT_EQ(r.f.files.atRestart,
              (std::vector<std::pair<std::string, std::string>>{{Folder + std::string("uninstall.exe"), ""}}));
}

TEST(InstallerRun, NoEntryInstallsWithoutEntryOrKeptUninstallerAndUninstallRemovesBoth) {
    struct Case {
        const char* install;
        bool entry;
    } cases[] = {{"/QUIET /I /NOENTRY", false}, {"/QUIET /I /CURRENTUSER", true}};
    // The two cases check opposite results in different places: without an entry the machine-wide
    // key and folder must stay empty, and with one the user's own must be filled. Root and folder
    // are therefore chosen together from the same flag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.install);
        Session r;
        std::filesystem::create_directories(r.f.files.Map("C:\\Users\\tester\\AppData\\Local"));
        std::filesystem::create_directories(r.f.files.Map("C:\\Program Files"));
        r.PutInstaller({});
        ASSERT_EQ(r.Load(c.install), 0);
        const std::string id = r.run().package().packageId;
        const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Typloom." + id;
        const auto root = c.entry ? interfaces::RegistryRoot::CurrentUser : interfaces::RegistryRoot::LocalMachine;
        const std::string kept = c.entry ? "C:\\Users\\tester\\AppData\\Local\\Programs\\Typloom\\Typloom." + id
                                         : "C:\\Program Files\\Typloom\\Typloom." + id;
        EXPECT_EQ(r.f.registry.ValueNames(root, key).size(), c.entry ? 9u : 0u);
        EXPECT_EQ(r.f.files.Has(kept + "\\uninstall.exe"), c.entry);
        if (c.entry) {
            // Here the data is compared in full, closing zero included. Unlike the quiet command,
            // this one has no /QUIET, so a removal started from it may show its messages.
            EXPECT_EQ(r.f.registry.Find(key, "UninstallString", root)->data,
                      "\"" + kept + "\\uninstall.exe\" /U /CURRENTUSER" + std::string(1, '\0'));
        }

        // The installer's own /U removes the kept uninstaller too.
        ASSERT_EQ(r.Load(c.entry ? "/QUIET /U /CURRENTUSER" : "/QUIET /U"), 0);
        EXPECT_TRUE(r.f.registry.ValueNames(root, key).empty());
        EXPECT_FALSE(std::filesystem::exists(r.f.files.Map(kept)));
        // Nothing waits for a restart this time. The program running is the installer and not the
        // kept uninstaller, so that file is not in use and can be deleted at once.
        EXPECT_TRUE(r.f.files.atRestart.empty());
        EXPECT_TRUE(r.TempEmpty());
    }
}

TEST(InstallerRun, ExtractionThatCannotCopyAFileCopiesTheOthersAndExitsWithOne) {
    Session r;
    // Both ways of putting the file in place are blocked. If one were left open, the extraction
    // could still succeed by it.
    r.f.files.failMove.insert("C:\\Program\\Readme.txt");
    r.f.files.failCopy.insert("C:\\Program\\Readme.txt");
    r.PutInstaller({});
    EXPECT_EQ(r.Load("/E"), 1);
    EXPECT_TRUE(r.f.files.Has("C:\\Program\\Sample.ttf"));
    EXPECT_TRUE(r.f.files.Has("C:\\Program\\License.txt"));
    EXPECT_FALSE(r.f.files.Has("C:\\Program\\Readme.txt"));
    // The incomplete extraction shows no box, although the run is not quiet. The exit code 1 is
    // how the caller learns that a file is missing.
    EXPECT_TRUE(r.f.toolkit.boxes.empty());
}

TEST(InstallerRun, FailedSilentInstallShowsItsErrorBoxAndExitsWithOne) {
    Session r;
    // A font that is already there is being replaced, and here the move into place is what fails,
    // where the tests of a fresh installation block the copy.
    r.f.files.failMove.insert("C:\\Windows\\Fonts\\Sample.ttf");
    r.AlreadyInstalled(mb::Yes);  // a confirmed overwrite, yet no restart on this path
    r.PutInstaller({});
    EXPECT_EQ(r.Load("/I"), 1);
    ASSERT_EQ(r.f.toolkit.boxes.size(), 2u);
    EXPECT_EQ(r.f.toolkit.boxes[0].title, texts::OverwriteTitle);
    EXPECT_EQ(r.f.toolkit.boxes[1].title, texts::SilentFailedTitle);
    // The confirmed overwrite would need a restart if it had worked. After a failure there is
    // nothing a restart could complete, so the question must not follow the error box.
    EXPECT_EQ(r.f.fonts.restartQuestions, 0);
    EXPECT_TRUE(r.TempEmpty());
}

TEST(InstallerRun, SilentInstallRequestsANeededRestartBeforeItStops) {
    Session r;
    r.AlreadyInstalled(mb::Yes);
    r.PutInstaller({});
    // The code is 0 and not 3010, because the run has put the restart question itself. With
    // /NORESTART it is the other way round: no question, and 3010 for the caller.
    EXPECT_EQ(r.Load("/I"), 0);
    EXPECT_EQ(r.f.fonts.restartQuestions, 1);
    EXPECT_TRUE(r.TempEmpty());
}

TEST(InstallerRun, DamagedPackageIsReportedBeforeAnySwitchIsLookedAt) {
    for (const char* tail : {"", "/E", "/I", "/?"}) {
        SCOPED_TRACE(std::string("tail [") + tail + "]");
        Session r;
        std::string damaged = "MZ" + Package({});
        // The size field is found by its distance from the package's end and overwritten with text
        // that is no number. The rest of the package stays as it was, so the size is the sole
        // cause of the failure.
        damaged.replace(damaged.size() - package::layout::SizeBack, package::layout::SizeLength, "size?size?");
        r.f.files.Put(Exe, damaged);

        EXPECT_EQ(r.Load(tail), 1);
        ASSERT_EQ(r.f.toolkit.boxes.size(), 1u);
        // A prefix is compared, since the exact description of the damage follows it. Even "/?"
        // gets this box in place of the options, which shows that the load comes before the
        // switch.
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
TEST(InstallerRun, APackageWithoutFontsFailsAnInstallationOnly) {
    struct Case {
        const char* tail;
        int exitCode;
        const char* boxTitle;
    } cases[] = {{"", 1, texts::NoFontsTitle}, {"/I", 1, texts::NoFontsTitle}, {"/?", 0, texts::OptionsTitle},
                 {"/E", 0, nullptr}, {"/U", 0, nullptr}};
    // The wizard and /I must fail here, as reporting success would hide that no font was
    // installed. /U finds nothing to remove and ends with 0, without a box.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tail [") + c.tail + "]");
        Session r;
        pack::PackageContents contents;
        contents.title = "Nothing";
        r.f.files.Put(Exe, "MZ stub image" + pack::PackageBytes(contents));
        EXPECT_EQ(r.Load(c.tail), c.exitCode);
        // A null title stands for no box at all, so the count is checked first and the title is
        // compared only where a box is expected.
        ASSERT_EQ(r.f.toolkit.boxes.size(), c.boxTitle ? 1u : 0u);
        if (c.boxTitle) {
            EXPECT_EQ(r.f.toolkit.boxes[0].title, c.boxTitle);
        }
        EXPECT_TRUE(r.TempEmpty());
    }
}

}  // namespace
}  // namespace typloom
