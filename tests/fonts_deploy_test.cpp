#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fonts/apps_entry.h"
#include "fonts/install_fonts.h"
#include "fonts/install_record.h"
#include "fonts/uninstall_fonts.h"
#include "fonts_fixture.h"
#include "interfaces/texts.h"

namespace typloom {
namespace {
using namespace fonts;
using namespace fonts::test;
namespace mb = interfaces::mb;

// Two packaged fonts over the doubles, run as a deployment tool runs them.
struct Deployment : FontBench {
    Deploy run{p, state, log, false};
    Deployment() {
        AddFont("a.ttf", "Alpha");
        AddFont("b.ttf", "Beta");
        run.choices = {.quiet = true, .keep = false};
    }
    // Both fonts installed from these very bytes, as an earlier run left them.
    void InstalledAlike() {
        for (const char* name : {"a.ttf", "b.ttf"}) fake.files.Put(FontsFolder + name, Extracted(name));
        fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
        fake.registry.SetString(NtFontsKey, "Beta (TrueType)", "b.ttf");
    }
    bool HasValue(const std::string& name) const { return fake.registry.Find(NtFontsKey, name) != nullptr; }
    bool Logged(const std::string& file, const std::string& value, const char* what) const {
        return log.Has(texts::Format(texts::LogFont, {file, value, what}));
    }
    int Writes() const {
        return static_cast<int>(std::count_if(fake.files.log.begin(), fake.files.log.end(), [](const std::string& e) {
            return e.starts_with("copy") || e.starts_with("write C:\\Windows");
        }));
    }
};

TEST(QuietInstall, AgainOverTheSameFontsChangesNothing) {
    Deployment d;
    d.InstalledAlike();
    ASSERT_TRUE(d.run.Install());
    d.run.restart.Settle();
    EXPECT_EQ(d.Writes(), 0);
    EXPECT_TRUE(d.fake.toolkit.boxes.empty());
    EXPECT_FALSE(d.run.restart.leftUnasked());
    EXPECT_TRUE(d.fake.fonts.added.empty());
    EXPECT_TRUE(d.Logged("a.ttf", "Alpha (TrueType)", texts::LogUnchanged));
    EXPECT_TRUE(d.Logged("b.ttf", "Beta (TrueType)", texts::LogUnchanged));
}

// What becomes of an installed font: quiet or asked, kept, the same bytes or others.
TEST(QuietInstall, InstalledFontsAreReplacedKeptOrLeftAsTheyAre) {
    struct Case {
        const char* what;
        bool quiet, keep;
        int answer;            // to the Overwrite question when asked
        bool sameBytes;        // the installed file is the packaged one
        bool valueNamesOther;  // the value names another file than the packaged name
        const char* outcome;
        int questions;
        bool replaced, restart;
    } cases[] = {
        {"quiet, other bytes", true, false, 0, false, false, texts::LogReplaced, 0, true, true},
        {"quiet, same bytes", true, false, 0, true, false, texts::LogUnchanged, 0, false, false},
        // Its own file is written anew, whatever lies under the packaged name.
        {"quiet, its value names a file that is gone", true, false, 0, true, true, texts::LogInstalled, 0, false, false},
        {"quiet, kept", true, true, 0, false, false, texts::LogKept, 0, false, false},
        {"asked, kept without asking", false, true, 0, false, false, texts::LogKept, 0, false, false},
        {"asked, Yes, same bytes", false, false, mb::Yes, true, false, texts::LogUnchanged, 1, false, false},
        {"asked, Yes, other bytes", false, false, mb::Yes, false, false, texts::LogReplaced, 1, true, true},
        {"asked, No", false, false, mb::No, false, false, texts::LogDeclined, 1, false, false},
    };
    for (const Case& c : cases) {
        Deployment d;
        d.run.choices = {.quiet = c.quiet, .keep = c.keep};
        const std::string before = c.sameBytes ? d.Extracted("a.ttf") : "older bytes";
        d.fake.files.Put(FontsFolder + "a.ttf", before);
        d.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", c.valueNamesOther ? "alpha1.ttf" : "A.TTF");
        if (c.answer) d.fake.toolkit.answers.push_back(c.answer);
        ASSERT_TRUE(d.run.Install()) << c.what;
        d.run.restart.Settle();
        EXPECT_EQ(static_cast<int>(d.fake.toolkit.boxes.size()), c.questions) << c.what;
        EXPECT_EQ(d.fake.files.Get(FontsFolder + "a.ttf"), c.replaced ? d.Extracted("a.ttf") : before) << c.what;
        EXPECT_TRUE(d.Logged("a.ttf", "Alpha (TrueType)", c.outcome)) << c.what;
        EXPECT_EQ(d.run.restart.leftUnasked(), c.restart) << c.what;
        EXPECT_EQ(d.fake.fonts.restartQuestions, 0) << c.what;
        // The font is released before its file is replaced, and taken in again when registered.
        const auto& log = d.fake.fonts.log;
        const auto released = std::find(log.begin(), log.end(), "remove " + FontsFolder + "a.ttf");
        EXPECT_EQ(released != log.end(), c.replaced) << c.what;
        if (c.replaced) {
            EXPECT_NE(std::find(released, log.end(), "add " + FontsFolder + "a.ttf"), log.end()) << c.what;
        }
        EXPECT_TRUE(d.Logged("b.ttf", "Beta (TrueType)", texts::LogInstalled)) << c.what;
    }
}

TEST(QuietInstall, AFileInUseIsReplacedAtTheNextRestartAndOnlyThen) {
    struct Case {
        const char* what;
        bool inUse;         // another program holds the installed file
        bool denied;        // the copy fails otherwise
        bool unscheduled;   // the system takes no move at the restart
        bool ok;
        const char* outcome;
    } cases[] = {
        {"in use", true, false, false, true, texts::LogReplacedAtRestart},
        {"access denied", false, true, false, false, nullptr},
        {"in use, no move at the restart", true, false, true, false, nullptr},
    };
    for (const Case& c : cases) {
        Deployment d;
        d.Installed("Alpha", "a.ttf");
        if (c.inUse) d.fake.files.held.insert(FontsFolder + "a.ttf");
        if (c.denied) d.fake.files.failMove.insert(FontsFolder + "a.ttf");
        d.fake.files.failAtRestart = c.unscheduled;
        EXPECT_EQ(d.run.Install(), c.ok) << c.what;
        d.run.restart.Settle();
        EXPECT_EQ(d.fake.files.Get(FontsFolder + "a.ttf"), "old a.ttf") << c.what;
        if (c.ok) {
            const std::string pending = FontsFolder + "a.ttf.pending";
            EXPECT_EQ(d.fake.files.Get(pending), d.Extracted("a.ttf")) << c.what;
            EXPECT_EQ(d.fake.files.atRestart,
                      (std::vector<std::pair<std::string, std::string>>{{pending, FontsFolder + "a.ttf"}}));
            EXPECT_TRUE(d.HasValue("Alpha (TrueType)"));
            EXPECT_TRUE(d.run.restart.leftUnasked());
            EXPECT_TRUE(d.Logged("a.ttf", "Alpha (TrueType)", c.outcome));
        } else {
            // Never a move scheduled to hide a failure a restart would not mend.
            EXPECT_TRUE(d.fake.files.atRestart.empty()) << c.what;
            EXPECT_FALSE(d.fake.files.Has(FontsFolder + "a.ttf.pending")) << c.what;
            EXPECT_TRUE(d.log.Has("Failed: error ")) << c.what;
        }
    }
}

// A run cut off between copying and registering left files without values.
TEST(QuietInstall, RepairsWhatACutOffRunLeftWithoutAsking) {
    Deployment d;
    // What the run had written down before its copies.
    InstallRecord record(d.fake.registry, interfaces::RegistryRoot::LocalMachine, d.state.packageId);
    for (const char* name : {"a.ttf", "b.ttf"})
        record.Write({.font = name, .file = name, .valueName = "", .found = FoundBefore::Nothing});
    d.fake.files.Put(FontsFolder + "a.ttf", d.Extracted("a.ttf"));
    d.fake.files.Put(FontsFolder + "b.ttf", "half of b");
    d.run.choices.quiet = false;  // not even the wizard asks about a font it does not know as installed
    ASSERT_TRUE(d.run.Install());
    EXPECT_TRUE(d.fake.toolkit.boxes.empty());
    EXPECT_EQ(d.fake.files.Get(FontsFolder + "b.ttf"), d.Extracted("b.ttf"));
    EXPECT_EQ(std::count(d.fake.files.log.begin(), d.fake.files.log.end(),
                         "copy " + ExtractPath + "a.ttf " + FontsFolder + "a.ttf"),
              0);
    EXPECT_TRUE(d.HasValue("Alpha (TrueType)"));
    EXPECT_TRUE(d.HasValue("Beta (TrueType)"));
    EXPECT_FALSE(d.run.installed.restartNeeded);
}

TEST(QuietInstall, AFailureTakesBackWhatTheRunAddedAndKeepsWhatItReplaced) {
    struct Case {
        const char* what;
        std::function<void(Deployment&)> fault;
    } cases[] = {
        {"copy of the second font", [](Deployment& d) { d.fake.files.failCopy.insert(FontsFolder + "b.ttf"); }},
        {"its registration", [](Deployment& d) { d.fake.fonts.refuseAdd.insert(FontsFolder + "b.ttf"); }},
    };
    for (const Case& c : cases) {
        Deployment d;
        d.AddFont("c.ttf", "Gamma");
        d.Installed("Gamma", "c.ttf");  // replaced before the failure, or after it in the list
        std::swap(d.state.packagedFonts[1], d.state.packagedFonts[2]);  // a, c, b
        c.fault(d);
        EXPECT_FALSE(d.run.Install()) << c.what;
        for (const char* name : {"a.ttf", "b.ttf"}) EXPECT_FALSE(d.fake.files.Has(FontsFolder + name)) << c.what;
        EXPECT_FALSE(d.HasValue("Alpha (TrueType)")) << c.what;
        EXPECT_FALSE(d.HasValue("Beta (TrueType)")) << c.what;
        EXPECT_EQ(d.fake.files.Get(FontsFolder + "c.ttf"), d.Extracted("c.ttf")) << c.what;
        EXPECT_TRUE(d.HasValue("Gamma (TrueType)")) << c.what;
        // Back in the font table: its last event there is its addition.
        const auto& log = d.fake.fonts.log;
        const auto last = std::find_if(log.rbegin(), log.rend(), [](const std::string& e) {
            return e.ends_with(FontsFolder + "c.ttf");
        });
        ASSERT_NE(last, log.rend()) << c.what;
        EXPECT_EQ(*last, "add " + FontsFolder + "c.ttf") << c.what;
        EXPECT_TRUE(d.log.Has(texts::Format(texts::LogTakenBack, {"a.ttf"}))) << c.what;
        // The failed copy made no file, so there is nothing of it to take back.
        EXPECT_EQ(d.log.Has(texts::Format(texts::LogTakenBack, {"b.ttf"})), c.what != std::string("copy of the second font"))
            << c.what;
    }
}

TEST(QuietInstall, AFontTheSystemCannotReadFailsTheRunBeforeAnyCopy) {
    Deployment d;
    d.AddFile("emoji.ttf", "not a font at all");
    EXPECT_FALSE(d.run.Install());
    EXPECT_EQ(d.Writes(), 0);
    EXPECT_FALSE(d.HasValue("Alpha (TrueType)"));
    EXPECT_TRUE(d.log.Has("emoji.ttf"));
}

TEST(Uninstall, RemovesWhatThePackageInstalledAndLeavesTheRest) {
    Deployment d;
    d.AddFont("c.ttf", "Gamma");
    d.AddFont("d.ttf", "Delta", "Delta Old");
    d.InstalledAlike();
    d.fake.registry.SetString(NtFontsKey, "Gamma (TrueType)", "C:\\Other\\gamma.ttf");  // another file
    d.fake.registry.SetString(NtFontsKey, "Delta Old (TrueType)", FontsFolder + "D.TTF");  // an earlier version's
    d.fake.files.Put(FontsFolder + "d.ttf", d.Extracted("d.ttf"));
    d.fake.files.Put(FontsFolder + "d.ttf.pending", "a newer d, waiting for the restart");
    d.fake.files.held.insert(FontsFolder + "b.ttf");
    d.fake.fonts.log.clear();

    ASSERT_TRUE(d.run.Remove());
    EXPECT_FALSE(d.fake.files.Has(FontsFolder + "a.ttf"));
    EXPECT_FALSE(d.fake.files.Has(FontsFolder + "d.ttf"));
    EXPECT_FALSE(d.fake.files.Has(FontsFolder + "d.ttf.pending"));
    EXPECT_EQ(d.fake.files.atRestart, (std::vector<std::pair<std::string, std::string>>{{FontsFolder + "b.ttf", ""}}));
    for (const char* value : {"Alpha (TrueType)", "Beta (TrueType)", "Delta Old (TrueType)"})
        EXPECT_FALSE(d.HasValue(value)) << value;
    EXPECT_TRUE(d.HasValue("Gamma (TrueType)"));
    EXPECT_TRUE(d.run.removed.restartNeeded);
    EXPECT_TRUE(d.Logged("b.ttf", "Beta (TrueType)", texts::LogRemovedAtRestart));
    EXPECT_TRUE(d.Logged("c.ttf", "Gamma (TrueType)", texts::Format(texts::LogOtherFile, {"C:\\Other\\gamma.ttf"}).c_str()));
    EXPECT_EQ(d.fake.fonts.log, (std::vector<std::string>{"probe " + ExtractPath + "a.ttf", "remove " + FontsFolder + "a.ttf",
                                                          "probe " + ExtractPath + "b.ttf", "remove " + FontsFolder + "b.ttf",
                                                          "probe " + ExtractPath + "c.ttf", "probe " + ExtractPath + "d.ttf",
                                                          "remove " + FontsFolder + "d.ttf", "broadcast"}));
    EXPECT_TRUE(d.fake.toolkit.boxes.empty());

    // Again: nothing is installed, which is no failure.
    d.fake.fonts.log.clear();
    Deployment again;
    ASSERT_TRUE(again.run.Remove());
    EXPECT_TRUE(again.Logged("a.ttf", "Alpha (TrueType)", texts::LogNotInstalled));
    EXPECT_EQ(again.fake.fonts.broadcasts, 0);
    EXPECT_FALSE(again.run.removed.restartNeeded);
}

// The run reports it in the "Error" box (ui_installer_run_test.cpp).
TEST(Uninstall, AFailureIsTheOutcomeAndGoesToTheLog) {
    Deployment d;
    d.InstalledAlike();
    d.fake.registry.refuseWrite = 5;
    EXPECT_FALSE(d.run.Remove());
    ASSERT_TRUE(d.run.removed.failure);
    EXPECT_EQ(d.run.removed.failure->number, 5);
    EXPECT_TRUE(d.run.removed.failure->description.starts_with("Deleting the registry value \"Alpha (TrueType)\""));
    EXPECT_TRUE(d.fake.toolkit.boxes.empty());
    EXPECT_TRUE(d.log.Has("Failed: error 5: Deleting the registry value \"Alpha (TrueType)\""));
}

}  // namespace
}  // namespace typloom

namespace typloom {
namespace {
using namespace fonts;
using namespace fonts::test;

const std::string UserKey = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
const std::string UserFonts = "C:\\Users\\tester\\AppData\\Local\\Microsoft\\Windows\\Fonts\\";

TEST(AppsEntry, SaysTheInstallationAndHowToRemoveItFromItsPlace) {
    using V = EntryValue;
    const interfaces::LocalTime date{.year = 2025, .month = 3, .day = 7};
    struct Case {
        AppsEntry entry;
        std::vector<EntryValue> values;
    } cases[] = {
        {{.packageId = "Acme.Serif", .title = "Acme Serif", .publisher = "Acme", .version = "1.2.0",
          .uninstaller = "C:\\Program Files\\Typloom\\Typloom.Acme.Serif\\uninstall.exe",
          .scope = FontScope::AllUsers, .date = date, .fontBytes = 1025},
         {V{"DisplayName", "Acme Serif"}, V{"Publisher", "Acme"}, V{"DisplayVersion", "1.2.0"},
          V{"DisplayIcon", "C:\\Program Files\\Typloom\\Typloom.Acme.Serif\\uninstall.exe,0"},
          V{"InstallDate", "20250307"}, V{"EstimatedSize", "", 2}, V{"NoModify", "", 1}, V{"NoRepair", "", 1},
          V{"UninstallString", "\"C:\\Program Files\\Typloom\\Typloom.Acme.Serif\\uninstall.exe\" /U /ALLUSERS"},
          V{"QuietUninstallString",
            "\"C:\\Program Files\\Typloom\\Typloom.Acme.Serif\\uninstall.exe\" /U /ALLUSERS /QUIET"}}},
        // One user's, without a version: the kept uninstaller removes from that user's place.
        {{.packageId = "P", .title = "P", .publisher = "Prontel", .uninstaller = "C:\\u\\uninstall.exe",
          .scope = FontScope::CurrentUser, .date = {.year = 987, .month = 12, .day = 31}, .fontBytes = 1024},
         {V{"DisplayName", "P"}, V{"Publisher", "Prontel"}, V{"DisplayIcon", "C:\\u\\uninstall.exe,0"},
          V{"InstallDate", "09871231"}, V{"EstimatedSize", "", 1}, V{"NoModify", "", 1}, V{"NoRepair", "", 1},
          V{"UninstallString", "\"C:\\u\\uninstall.exe\" /U /CURRENTUSER"},
          V{"QuietUninstallString", "\"C:\\u\\uninstall.exe\" /U /CURRENTUSER /QUIET"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.packageId);
        EXPECT_EQ(EntryValues(c.entry), c.values);
    }
    EXPECT_EQ(AppsEntryKey("Acme.Serif"), "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Typloom.Acme.Serif");
}

TEST(AppsEntry, ASecondInstallationUpdatesItAndTheRemovalDeletesIt) {
    doubles::FakeRegistry registry;
    const auto root = interfaces::RegistryRoot::LocalMachine;
    const std::string key = AppsEntryKey("Acme.Serif");
    AppsEntry entry{.packageId = "Acme.Serif", .title = "Acme Serif", .publisher = "Acme", .version = "1.0",
                    .uninstaller = "C:\\k\\uninstall.exe", .fontBytes = 4096};
    WriteAppsEntry(registry, root, entry);
    EXPECT_EQ(registry.Find(key, "EstimatedSize")->type, interfaces::reg::Dword);
    EXPECT_EQ(registry.Find(key, "EstimatedSize")->data, std::string("\x04\0\0\0", 4));
    EXPECT_EQ(registry.Find(key, "DisplayVersion")->data, std::string("1.0\0", 4));
    entry.version.clear();
    entry.fontBytes = 1 << 20;
    WriteAppsEntry(registry, root, entry);
    EXPECT_EQ(registry.Find(key, "EstimatedSize")->data, std::string("\0\x04\0\0", 4));
    EXPECT_EQ(registry.Find(key, "DisplayVersion"), nullptr);
    EXPECT_TRUE(RemoveAppsEntry(registry, root, "Acme.Serif"));
    EXPECT_FALSE(RemoveAppsEntry(registry, root, "Acme.Serif"));
    EXPECT_TRUE(registry.ValueNames(root, key).empty());
}

TEST(FontFiles, AValueNamesAFontsFileByNameOrPathOrAReplacementBesideIt) {
    using fonts::NamesFontFile;
    const std::string folder = "C:\\Fonts\\";
    struct Case {
        const char* data;
        bool names;
    } cases[] = {
        {"a.ttf", true},           {"A.TTF", true},           {"C:\\Fonts\\a.ttf", true}, {"c:\\fonts\\A.ttf", true},
        {"a~2.ttf", true},         {"C:\\Fonts\\a~17.TTF", true}, {"a~.ttf", false},       {"a~x.ttf", false},
        {"a~2.otf", false},        {"ab.ttf", false},         {"C:\\Other\\a.ttf", false}, {"C:\\Fonts\\sub\\a.ttf", false},
        {"C:\\Fonts\\", false},    {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NamesFontFile(c.data, folder, "a.ttf"), c.names) << c.data;
    EXPECT_EQ(BesideName("Alpha Sans.ttf", 2), "Alpha Sans~2.ttf");
    EXPECT_EQ(BesideName("noext", 3), "noext~3");
}

// One packaged font, Alpha, installed quietly for the current user.
struct UserBench : FontBench {
    Deploy run;
    explicit UserBench(bool askRestart = true) : run(p, state, log, askRestart) {
        AddFont("a.ttf", "Alpha");
        std::filesystem::create_directories(fake.files.Map("C:\\Users\\tester\\AppData\\Local"));
        run.scope = FontScope::CurrentUser;
        run.choices = {.quiet = true, .keep = false};
    }
};

TEST(UserFonts, GoIntoTheUsersFolderAndKeyByFullPathAndComeOutAgain) {
    UserBench u;
    FontBench& b = u;
    Deploy& run = u.run;

    ASSERT_TRUE(run.Install());
    EXPECT_EQ(b.fake.files.Get(UserFonts + "a.ttf"), b.Extracted("a.ttf"));
    const auto* value = b.fake.registry.Find(UserKey, "Alpha (TrueType)", interfaces::RegistryRoot::CurrentUser);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->data, UserFonts + "a.ttf" + '\0');
    EXPECT_EQ(b.fake.fonts.added, std::vector<std::string>{UserFonts + "a.ttf"});
    EXPECT_FALSE(b.fake.files.Has(FontsFolder + "a.ttf"));
    EXPECT_TRUE(b.FontsValues().empty());

    // Installed for the user: the same again changes nothing.
    b.fake.files.log.clear();
    ASSERT_TRUE(run.Install());
    EXPECT_TRUE(b.log.Has(texts::Format(texts::LogFont, {"a.ttf", "Alpha (TrueType)", texts::LogUnchanged})));

    ASSERT_TRUE(run.Remove());
    EXPECT_FALSE(b.fake.files.Has(UserFonts + "a.ttf"));
    EXPECT_EQ(b.fake.registry.Find(UserKey, "Alpha (TrueType)", interfaces::RegistryRoot::CurrentUser), nullptr);
}

// Only administrators may have files moved at the restart, and Windows holds a user's fonts too:
// a user's font in use is replaced by a new file beside it, which its value then names.
TEST(UserFonts, AFontInUseIsReplacedBesideItAndRemovedWithIt) {
    UserBench u(false);
    FontBench& b = u;
    Deploy& run = u.run;
    ASSERT_TRUE(run.Install());
    const std::string first = b.Extracted("a.ttf");
    b.fake.files.Put(ExtractPath + "a.ttf", first + "a newer version");
    b.fake.files.Put(UserFonts + "a~2.ttf", "someone else's");
    b.fake.files.held.insert(UserFonts + "a.ttf");

    ASSERT_TRUE(run.Install());
    run.restart.Settle();
    EXPECT_EQ(b.fake.files.Get(UserFonts + "a.ttf"), first);
    EXPECT_EQ(b.fake.files.Get(UserFonts + "a~2.ttf"), "someone else's");
    EXPECT_EQ(b.fake.files.Get(UserFonts + "a~3.ttf"), b.Extracted("a.ttf"));
    EXPECT_TRUE(b.fake.files.atRestart.empty());
    const auto* value = b.fake.registry.Find(UserKey, "Alpha (TrueType)", interfaces::RegistryRoot::CurrentUser);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->data, UserFonts + "a~3.ttf" + '\0');
    EXPECT_TRUE(run.restart.leftUnasked());  // the new file counts from the next sign-in
    EXPECT_TRUE(b.log.Has("a.ttf as \"Alpha (TrueType)\": in use: replaced by \"a~3.ttf\" beside it"));

    // The same installer again finds its font unchanged, in the file beside; the old file, still
    // held, waits.
    ASSERT_TRUE(run.Install());
    EXPECT_TRUE(b.log.Has(texts::Format(texts::LogFont, {"a.ttf", "Alpha (TrueType)", texts::LogUnchanged})));
    EXPECT_TRUE(b.fake.files.Has(UserFonts + "a.ttf"));

    // A newer one again replaces the file its value names, not the first one.
    b.fake.files.held.clear();
    b.fake.files.Put(ExtractPath + "a.ttf", first + "newer still");
    ASSERT_TRUE(run.Install());
    EXPECT_EQ(b.fake.files.Get(UserFonts + "a~3.ttf"), b.Extracted("a.ttf"));
    EXPECT_FALSE(b.fake.files.Has(UserFonts + "a.ttf"));  // once nothing holds it, it goes
    EXPECT_FALSE(b.fake.files.Has(UserFonts + "a~4.ttf"));

    // Removed with every file of the font, not the stranger's.
    ASSERT_TRUE(run.Remove());
    EXPECT_FALSE(b.fake.files.Has(UserFonts + "a~3.ttf"));
    EXPECT_TRUE(b.fake.files.Has(UserFonts + "a~2.ttf"));
    EXPECT_EQ(b.fake.registry.Find(UserKey, "Alpha (TrueType)", interfaces::RegistryRoot::CurrentUser), nullptr);
}

// Windows lets only administrators delete files at the restart: a user's font in use loses its
// value at once, and its file goes with the next run that finds it free.
TEST(UserFonts, AFontInUseIsUnregisteredAndItsFileDeletedByALaterRun) {
    UserBench u;
    FontBench& b = u;
    Deploy& run = u.run;
    ASSERT_TRUE(run.Install());
    b.fake.files.held.insert(UserFonts + "a.ttf");
    b.fake.files.failAtRestart = true;  // as for a user who is no administrator

    ASSERT_TRUE(run.Remove());
    EXPECT_EQ(b.fake.registry.Find(UserKey, "Alpha (TrueType)", interfaces::RegistryRoot::CurrentUser), nullptr);
    EXPECT_TRUE(b.fake.files.Has(UserFonts + "a.ttf"));
    EXPECT_FALSE(run.removed.restartNeeded);
    EXPECT_TRUE(b.log.Has(texts::Format(texts::LogFont, {"a.ttf", "Alpha (TrueType)", texts::LogRemovedLater})));

    b.fake.files.held.clear();
    ASSERT_TRUE(run.Remove());
    EXPECT_FALSE(b.fake.files.Has(UserFonts + "a.ttf"));
    EXPECT_TRUE(InstallRecord(b.fake.registry, interfaces::RegistryRoot::CurrentUser, b.state.packageId).Fonts().empty());
}

TEST(UserFonts, AFontsFolderThatCannotBeMadeFailsBeforeAnyCopy) {
    FontBench b;
    Deploy run{b.p, b.state, b.log};
    b.AddFont("a.ttf", "Alpha");
    run.scope = FontScope::CurrentUser;
    run.choices.quiet = true;
    b.fake.shell.localAppData = "C:\\Missing\\";  // no such folder to make it in
    EXPECT_FALSE(run.Install());
    EXPECT_TRUE(b.log.Has("Failed: error "));
    EXPECT_TRUE(b.fake.registry.keys.empty());
}

}  // namespace
}  // namespace typloom
