/*
 * Runs whole font installations and removals against test doubles of the file system, registry,
 * system font table and message boxes, and checks whose file and registry value each run may
 * touch. A test sets the starting state, runs Install or Remove, and then compares the files, the
 * values under the NT fonts key, the log lines and the package's own install record. That record
 * ties the runs together: an intent is written for a font and completed at the end, and later
 * installations, repairs and removals decide by it. Several tests are tables whose cases each
 * start from a new bench, because files, registry and record carry over from one run to the next
 * on the same bench.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fonts/install_fonts.h"
#include "fonts/install_record.h"
#include "fonts/uninstall_fonts.h"
#include "fonts_fixture.h"
#include "interfaces/sha256.h"
#include "interfaces/texts.h"

namespace typloom {
namespace {
using namespace fonts;
using namespace fonts::test;
namespace mb = interfaces::mb;
using interfaces::RegistryRoot;

// The key of the record of the package id that the Ownership constructor sets. The search in the
// registry log relies on the two agreeing.
const std::string RecordFonts = "Software\\Typloom\\Test.Fonts\\Fonts";

// A package of two fonts over the doubles, installed and removed as deployment tools do.
struct Ownership : FontBench {
    // The run works on this bench's state and log. A test that changes state.packageId or the
    // packaged fonts between two calls therefore makes the next call act for that other package or
    // content.
    Deploy run{p, state, log, false};
    Ownership() {
        state.packageId = "Test.Fonts";
        AddFont("a.ttf", "Alpha");
        AddFont("b.ttf", "Beta");
        // Quiet is the default here, so a test that wants a question has to turn it off and queue
        // an answer.
        run.choices = {.quiet = true, .keep = false};
    }
    // The extracted font `name` of the face and the `head` table's revision.
    void PutVersion(const std::string& name, const std::string& face, std::uint32_t revision) {
        fake.files.Put(ExtractPath + name, font_bytes::TrueTypeNamedVersion(face, revision));
        // The font double needs the face for this path as well as the bytes, so both are set
        // together to keep them in agreement.
        fake.fonts.faces[ExtractPath + name] = face;
    }
    // Alpha of the `head` revision `installed` installed as a.ttf, and packaged of `packaged`.
    void InstalledVersion(std::uint32_t installed, std::uint32_t packaged) {
        PutVersion("a.ttf", "Alpha", packaged);
        fake.files.Put(FontsFolder + "a.ttf", font_bytes::TrueTypeNamedVersion("Alpha", installed));
        fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
    }
    // Returns nullopt for a missing value, so that it differs from an empty one. String data is
    // stored with its terminating zero, and the text is cut there; without a zero, find gives npos
    // and the whole data is returned.
    std::optional<std::string> Value(const std::string& name) const {
        const auto* v = fake.registry.Find(NtFontsKey, name);
        if (!v) return std::nullopt;
        return v->data.substr(0, v->data.find('\0'));
    }
    // A missing file is nullopt rather than empty text, so one EXPECT_EQ can check both presence
    // and content.
    std::optional<std::string> File(const std::string& name) const {
        if (!fake.files.Has(FontsFolder + name)) return std::nullopt;
        return fake.files.Get(FontsFolder + name);
    }
    // Builds the complete log line and looks for that. `file` is the packaged name, even where the
    // font was installed under a free name such as a_1.ttf.
    bool Logged(const std::string& file, const std::string& value, const std::string& what) const {
        return log.Has(texts::Format(texts::LogFont, {file, value, what}));
    }
    // Opens the record anew at each call, for the package id that state holds at that moment.
    std::vector<RecordedFont> Record() {
        return InstallRecord(fake.registry, RegistryRoot::LocalMachine, state.packageId).Fonts();
    }
    // Looks up by the packaged name, not by the name the file got in the fonts folder; the two
    // differ when a free name was taken.
    std::optional<RecordedFont> Recorded(const std::string& font) {
        for (const RecordedFont& r : Record())
            if (r.font == font) return r;
        return std::nullopt;
    }
    // The record's entry of `font` as a run cut off before registering it leaves it.
    void RecordIntent(const std::string& font) {
        // This replaces an entry that the font already has. The digest is of the whole extracted
        // font, so a partly written file in the fonts folder does not match it, and the entry is
        // not marked done.
        InstallRecord(fake.registry, RegistryRoot::LocalMachine, state.packageId)
            .Write({.font = font, .file = font, .valueName = "", .found = FoundBefore::Nothing,
                    .digest = digest::Sha256Hex(Extracted(font))});
    }
};

// Whose file lies where a packaged font goes, and what the installation makes of it.
TEST(Ownership, AnInstallationOverwritesOnlyWhatIsThisFontsAndNeverDowngradesUnasked) {
    struct Case {
        const char* what;
        std::function<void(Ownership&)> before;
        bool quiet;
        int answer;  // to the Overwrite question, when one is expected
        std::function<void(Ownership&)> check;
    } cases[] = {
        {"another face's value names a file of the packaged name",
         [](Ownership& o) {
             // The packaged name is taken by a font that is registered under another face, so
             // Alpha has to move to a_1.ttf and both the file and the value of the other font must
             // survive.
             o.fake.files.Put(FontsFolder + "a.ttf", "Liberation Serif");
             o.fake.registry.SetString(NtFontsKey, "Liberation Serif (TrueType)", "a.ttf");
         },
         true, 0,
         [](Ownership& o) {
             EXPECT_EQ(o.File("a.ttf"), "Liberation Serif");
             EXPECT_EQ(o.Value("Liberation Serif (TrueType)"), "a.ttf");
             EXPECT_EQ(o.File("a_1.ttf"), o.Extracted("a.ttf"));
             EXPECT_EQ(o.Value("Alpha (TrueType)"), "a_1.ttf");
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::Format(texts::LogInstalledFreeName, {"a_1.ttf"})));
             EXPECT_FALSE(o.run.restart.leftUnasked());
         }},
        {"a file of the packaged name that no value and no record claims, a free name taken too",
         [](Ownership& o) {
             // With a.ttf and a_1.ttf both occupied by unclaimed files, the search for a free name
             // has to go on to a_2.ttf.
             o.fake.files.Put(FontsFolder + "a.ttf", "a stranger");
             o.fake.files.Put(FontsFolder + "a_1.ttf", "another stranger");
         },
         false, 0,
         [](Ownership& o) {
             EXPECT_EQ(o.File("a.ttf"), "a stranger");
             EXPECT_EQ(o.File("a_1.ttf"), "another stranger");
             EXPECT_EQ(o.Value("Alpha (TrueType)"), "a_2.ttf");
         }},
        {"a Bold whose family's value (the probe's name) names another file",
         [](Ownership& o) {
             // The font's own name is Alpha Bold, but the probe answers Alpha. The value found
             // under the probe's name belongs to the regular in alpha.ttf; taking it for Bold's
             // registration would overwrite or unregister the regular.
             o.PutFont("a.ttf", "Alpha Bold", "Alpha");
             o.fake.files.Put(FontsFolder + "alpha.ttf", "the regular");
             o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "alpha.ttf");
         },
         false, 0,
         [](Ownership& o) {
             EXPECT_EQ(o.Value("Alpha Bold (TrueType)"), "a.ttf");
             EXPECT_EQ(o.Value("Alpha (TrueType)"), "alpha.ttf");
             EXPECT_EQ(o.File("alpha.ttf"), "the regular");
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha Bold (TrueType)", texts::LogInstalled));
             EXPECT_FALSE(o.run.installed.restartNeeded);
         }},
        {"the probe's value naming the packaged file still counts",
         [](Ownership& o) {
             // The counterpart of the Bold case: the probe's name again differs from the font's,
             // but its value names a.ttf itself. It therefore counts as this font's registration,
             // and equal bytes mean there is nothing to copy.
             o.PutFont("a.ttf", "Alpha", "Alpha Old");
             o.fake.files.Put(FontsFolder + "a.ttf", o.Extracted("a.ttf"));
             o.fake.registry.SetString(NtFontsKey, "Alpha Old (TrueType)", "a.ttf");
         },
         true, 0, [](Ownership& o) { EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogUnchanged)); }},
        {"its value names a file in another folder: a file of ours takes over the registration",
         [](Ownership& o) { o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "C:\\Other\\alpha.ttf"); }, true,
         0,
         [](Ownership& o) {
             EXPECT_EQ(o.File("a.ttf"), o.Extracted("a.ttf"));
             EXPECT_EQ(o.Value("Alpha (TrueType)"), "a.ttf");
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogReplaced));
             EXPECT_TRUE(o.run.restart.leftUnasked());
             // Only the value existed before; a.ttf did not. The file is therefore recorded as
             // new, which leaves a later removal free to take it.
             EXPECT_EQ(o.Recorded("a.ttf")->found, FoundBefore::Nothing);
         }},
        {"quiet over a newer version: kept, both versions logged",
         [](Ownership& o) { o.InstalledVersion(0x00020000, 0x00010000); },
         true, 0,
         [](Ownership& o) {
             EXPECT_EQ(o.File("a.ttf"), font_bytes::TrueTypeNamedVersion("Alpha", 0x00020000));
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::Format(texts::LogKeptNewer, {"2.000", "1.000"})));
             EXPECT_FALSE(o.run.restart.leftUnasked());
         }},
        {"quiet over an older version: replaced",
         [](Ownership& o) { o.InstalledVersion(0x00010000, 0x00020000); },
         true, 0,
         [](Ownership& o) {
             EXPECT_EQ(o.File("a.ttf"), o.Extracted("a.ttf"));
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogReplaced));
         }},
        {"asked over a newer version: the question names both",
         [](Ownership& o) { o.InstalledVersion(0x00020000, 0x00010000); },
         false, mb::No,
         [](Ownership& o) {
             // An ASSERT, since the next line reads boxes[0], which does not exist if no question
             // was asked.
             ASSERT_EQ(o.fake.toolkit.boxes.size(), 1u);
             EXPECT_EQ(o.fake.toolkit.boxes[0].text, std::string("Alpha") +
                                                         texts::Format(texts::OverwriteVersions, {"2.000", "1.000"}) +
                                                         texts::OverwriteQuestion);
             EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogDeclined));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ownership o;
        o.run.choices.quiet = c.quiet;
        c.before(o);
        if (c.answer) o.fake.toolkit.answers.push_back(c.answer);
        ASSERT_TRUE(o.run.Install());
        // An answer of 0 means that no question may appear. The cases that are not quiet use this
        // to show that taking a free name, or installing beside another style, is done without
        // asking.
        if (!c.answer) {
            EXPECT_TRUE(o.fake.toolkit.boxes.empty());
        }
        c.check(o);
        // Whatever was decided about Alpha, including a refusal, the run must still go on to
        // install Beta.
        EXPECT_EQ(o.Value("Beta (TrueType)"), "b.ttf");
    }
}

TEST(Ownership, TheRecordSaysWhatEachFontWasAndTheRunCompletesIt) {
    Ownership o;
    o.fake.files.Put(FontsFolder + "b.ttf", o.Extracted("b.ttf"));
    o.fake.registry.SetString(NtFontsKey, "Beta (TrueType)", "b.ttf");  // another product's, the same bytes
    ASSERT_TRUE(o.run.Install());
    EXPECT_TRUE(o.Logged("b.ttf", "Beta (TrueType)", texts::LogUnchanged));
    const std::optional<RecordedFont> a = o.Recorded("a.ttf"), b = o.Recorded("b.ttf");
    ASSERT_TRUE(a && b);
    // Compares the entry as a whole, so a field added to RecordedFont with a value other than its
    // default has to be added here too.
    EXPECT_EQ(*a, (RecordedFont{.font = "a.ttf", .file = "a.ttf", .valueName = "Alpha (TrueType)",
                                .found = FoundBefore::Nothing, .digest = digest::Sha256Hex(o.Extracted("a.ttf")),
                                .done = true}));
    EXPECT_EQ(b->found, FoundBefore::Before);
    EXPECT_TRUE(b->done);
    const auto* title = o.fake.registry.Find("Software\\Typloom\\Test.Fonts", "Title");
    const auto* installed = o.fake.registry.Find("Software\\Typloom\\Test.Fonts", "Installed");
    ASSERT_TRUE(title && installed);
    // Registry strings hold their terminating zero, so the expected text needs one appended.
    EXPECT_EQ(installed->data, std::string("2026-12-31 09:05:07") + '\0');
    // Its intent was written first, before the run knew whether the copy would end.
    RecordedFont intent = *a;
    // The log line is matched in full, so the entry written as intent may differ from the finished
    // one in `done` alone: value name and digest are already in it.
    intent.done = false;
    const auto& events = o.fake.registry.log;
    EXPECT_NE(std::find(events.begin(), events.end(), "write " + RecordFonts + " a.ttf=" + RecordText(intent)),
              events.end());

    // Again: the font it put there stays its own, the other product's stays theirs.
    ASSERT_TRUE(o.run.Install());
    EXPECT_EQ(o.Recorded("a.ttf")->found, FoundBefore::Nothing);
    EXPECT_EQ(o.Recorded("b.ttf")->found, FoundBefore::Before);
}

TEST(Ownership, TheRecordsTextComesBackAsItWasAndOtherTextsAreNoRecord) {
    // The value name contains the separator of the record text and must still come back whole. The
    // other fields are filled too, so that one lost on the way shows in the comparison.
    const RecordedFont font{.font = "a.ttf", .file = "a~3.ttf", .valueName = "Odd | Name (TrueType)",
                            .found = FoundBefore::Ours, .digest = "ab12", .done = true, .pending = true,
                            .leftovers = {"a.ttf", "a~2.ttf"}};
    EXPECT_EQ(ParseRecordText("a.ttf", RecordText(font)), font);
    // Each text breaks a different rule: it is empty, has too few fields, has an unknown word in
    // the second field or in the first, or lacks the file name.
    for (const char* text : {"", "done|new|0|x", "done|mine|0|d|a.ttf||v", "later|new|0|d|a.ttf||v", "done|new|0|d|||v"})
        EXPECT_EQ(ParseRecordText("a.ttf", text), std::nullopt) << text;
}

// What /U takes: only what the record says this package put there and nobody else holds. A kept
// uninstaller carries no fonts: its /U finds what to remove in the record alone, and decides over
// it as the installer's own /U does.
TEST(Ownership, RemovalTakesOnlyWhatTheRecordSaysThisPackageInstalled) {
    struct Case {
        const char* what;
        std::function<void(Ownership&)> before;  // before /U, after any installation it makes
        bool removed;                            // Alpha's file and value are gone
        std::string logged;
        // False for the cases whose outcome is checked only with the packaged font at hand.
        // Without any record, for instance, the packaged bytes are what tells this package's file
        // from another product's.
        bool recordAlone;       // the kept uninstaller's /U, from the record alone, is run too
        bool bothHeld = false;  // Beta, which this package installed alone otherwise, too
    } cases[] = {
        {"installed by this package", [](Ownership& o) { ASSERT_TRUE(o.run.Install()); }, true,
         texts::LogRemoved, true},
        {"the same bytes there before, from another product",
         [](Ownership& o) {
             // The font is there before the installation, so the record notes it as found. Equal
             // bytes alone must not make it this package's to remove.
             o.fake.files.Put(FontsFolder + "a.ttf", o.Extracted("a.ttf"));
             o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
             ASSERT_TRUE(o.run.Install());
         },
         false, texts::LogLeftThereBefore, true},
        {"changed by someone after the installation",
         [](Ownership& o) {
             ASSERT_TRUE(o.run.Install());
             // The file no longer has the digest that the finished entry holds, so removal leaves
             // it, registration included.
             o.fake.files.Put(FontsFolder + "a.ttf", "someone's own edit");
         },
         false, texts::Format(texts::LogLeftChanged, {"a.ttf"}), true},
        {"held by another package too",
         [](Ownership& o) {
             // Installs the same fonts for two packages, then leaves state at Test.Fonts, so that
             // the removal below acts for that one while Other.Fonts still holds them.
             o.state.packageId = "Other.Fonts";
             ASSERT_TRUE(o.run.Install());
             o.state.packageId = "Test.Fonts";
             ASSERT_TRUE(o.run.Install());
         },
         false, texts::Format(texts::LogLeftHeld, {"Other.Fonts"}), true, true},
        {"not in this package's record",
         [](Ownership& o) {
             ASSERT_TRUE(o.run.Install());
             // Forgets Alpha alone. The record still exists through Beta's entry, so the rule for
             // packages with no record at all does not apply, and an unlisted font stays even with
             // matching bytes.
             InstallRecord(o.fake.registry, RegistryRoot::LocalMachine, "Test.Fonts").Forget("a.ttf");
         },
         false, texts::LogLeftUnrecorded, false},
        {"no record (an earlier installer's), the packaged bytes under its value",
         [](Ownership& o) {
             // Here there is no record of any kind, so ownership is judged by the value and the
             // bytes together; the next case changes only the bytes and the font is left.
             o.fake.files.Put(FontsFolder + "a.ttf", o.Extracted("a.ttf"));
             o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
         },
         true, texts::LogRemoved, false},
        {"no record, other bytes under its value",
         [](Ownership& o) {
             o.fake.files.Put(FontsFolder + "a.ttf", "another product's Alpha");
             o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
         },
         false, texts::LogLeftNotOurs, false},
        {"a run cut off during its copies: the record's intent, no value",
         [](Ownership& o) {
             o.RecordIntent("a.ttf");
             // The digest does not match here either, as in the case of a later edit. The
             // difference is that the entry was never marked done, so the odd bytes are taken for
             // this package's unfinished copy and removed.
             o.fake.files.Put(FontsFolder + "a.ttf", "the first half of a");
         },
         true, texts::LogRemoved, false},
        {"a run cut off while it replaced the installed font: the intent, the value, part of a file",
         [](Ownership& o) {
             ASSERT_TRUE(o.run.Install());
             // Turns the finished entry back into an intent, as if a second run had stopped while
             // replacing. The partial file, its value and the waiting .pending file must then all
             // go.
             o.RecordIntent("a.ttf");
             o.fake.files.Put(FontsFolder + "a.ttf", "the first half of a new version");
             o.fake.files.Put(FontsFolder + "a.ttf.pending", "a new version waiting for the restart");
         },
         true, texts::LogRemoved, false},
    };
    for (const Case& c : cases)
        for (const bool recordAlone : {false, true}) {
            if (recordAlone && !c.recordAlone) continue;
            SCOPED_TRACE(testing::Message() << c.what << (recordAlone ? ", from the record alone" : ""));
            Ownership o;
            // An ASSERT that fails inside `before` leaves only that function, so the checks below
            // still run on a half-prepared state.
            c.before(o);
            if (recordAlone) {
                // What the kept uninstaller's package holds: no font, nothing extracted of one.
                o.state.packagedFonts.clear();
                // With the extracted files gone too, no packaged bytes are left to compare with;
                // only the digest in the record can tell whether a file was changed.
                for (const char* name : {"a.ttf", "b.ttf"}) o.fake.files.DeleteFile(ExtractPath + name);
            }
            // Taken before the removal, so that a font that is left can be shown to be unchanged
            // as well as present.
            const std::optional<std::string> file = o.File("a.ttf");
            ASSERT_TRUE(file);
            ASSERT_TRUE(o.run.Remove());
            EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", c.logged));
            EXPECT_EQ(o.File("a.ttf"), c.removed ? std::nullopt : file);
            if (!c.removed) {
                EXPECT_EQ(o.Value("Alpha (TrueType)"), "a.ttf");
            }
            EXPECT_EQ(o.Value("Alpha (TrueType)").has_value(), !c.removed);
            if (c.removed) {
                EXPECT_EQ(o.File("a.ttf.pending"), std::nullopt);
            }
            // Beta stays only where the other package holds it as well. In the cases that never
            // installed it, it was absent from the start.
            EXPECT_EQ(o.Value("Beta (TrueType)").has_value(), c.bothHeld);
            EXPECT_EQ(o.File("b.ttf").has_value(), c.bothHeld);
            EXPECT_FALSE(o.Recorded("b.ttf"));
            // Ours no longer, or never: what stays in the record is none of this package's to remove.
            for (const RecordedFont& r : o.Record()) EXPECT_FALSE(Holds(r)) << r.font;
            // Twice is no failure, and takes nothing more.
            ASSERT_TRUE(o.run.Remove());
            EXPECT_EQ(o.File("a.ttf"), c.removed ? std::nullopt : file);
        }
}

TEST(Ownership, APackageSharingAFontWithAnotherLeavesItToTheLastOne) {
    Ownership o;
    o.state.packageId = "First.Fonts";
    ASSERT_TRUE(o.run.Install());
    o.state.packageId = "Second.Fonts";
    ASSERT_TRUE(o.run.Install());
    o.state.packageId = "First.Fonts";
    ASSERT_TRUE(o.run.Remove());
    EXPECT_EQ(o.File("a.ttf"), o.Extracted("a.ttf"));
    // First's whole key must go although the shared fonts stay, since a leftover record would
    // count as a holder and keep Second from removing them.
    EXPECT_TRUE(o.fake.registry.keys.count({RegistryRoot::LocalMachine, "Software\\Typloom\\First.Fonts"}) == 0);
    o.state.packageId = "Second.Fonts";
    ASSERT_TRUE(o.run.Remove());
    // Second found the font already installed, yet removes it as the last holder. A font put there
    // by another package's installation is thus treated unlike one from another product, which
    // would be left.
    EXPECT_EQ(o.File("a.ttf"), std::nullopt);
    EXPECT_EQ(o.Value("Alpha (TrueType)"), std::nullopt);
    EXPECT_TRUE(o.Record().empty());
}

// The repair of a cut-off run completes only the files the record says were its own.
TEST(Ownership, ARepairCompletesTheRecordedFilesAndLeavesStrangersAlone) {
    Ownership o;
    // Only Beta has an intent. Both names are occupied by files without a value, so the record
    // alone decides that b.ttf is completed in place while Alpha goes to a_1.ttf.
    o.RecordIntent("b.ttf");
    o.fake.files.Put(FontsFolder + "b.ttf", "half of b");
    o.fake.files.Put(FontsFolder + "a.ttf", "another product's file, never registered");
    ASSERT_TRUE(o.run.Install());
    EXPECT_EQ(o.File("b.ttf"), o.Extracted("b.ttf"));
    EXPECT_EQ(o.Value("Beta (TrueType)"), "b.ttf");
    EXPECT_EQ(o.File("a.ttf"), "another product's file, never registered");
    EXPECT_EQ(o.Value("Alpha (TrueType)"), "a_1.ttf");
    EXPECT_TRUE(o.Recorded("b.ttf")->done);
}

// A run cut off while it replaced an installed font leaves part of the new file, which holds the
// newer version's head table: the next run completes it unasked, where /KEEP and an older version
// would not replace an installed font. A copy that was finished is an installed font.
TEST(Ownership, ARepairCompletesACutOffReplacementUnasked) {
    for (const InstallChoices choices : {InstallChoices{.quiet = true, .keep = false},
                                         InstallChoices{.quiet = true, .keep = true},
                                         InstallChoices{.quiet = false, .keep = false}}) {
        SCOPED_TRACE(testing::Message() << "quiet " << choices.quiet << ", keep " << choices.keep);
        Ownership o;
        o.PutVersion("a.ttf", "Alpha", 0x00010000);
        ASSERT_TRUE(o.run.Install());
        // The package still holds version 1.000, so the intent carries that version's digest, and
        // the partial 2.000 file put there next does not match it.
        o.RecordIntent("a.ttf");
        const std::string newer = font_bytes::TrueTypeNamedVersion("Alpha", 0x00020000);
        o.fake.files.Put(FontsFolder + "a.ttf", newer.substr(0, newer.size() - 4));  // the name table cut short
        o.fake.files.Put(FontsFolder + "a.ttf.pending", newer);  // a replacement it had put beside it
        o.run.choices = choices;
        // Beta is fully installed by the first run and so does raise the question. Exactly one
        // box, without Alpha's name in it, shows that only the cut-off font is completed unasked.
        if (!choices.quiet) o.fake.toolkit.answers.push_back(mb::No);  // to the question about Beta
        ASSERT_TRUE(o.run.Install());
        ASSERT_EQ(o.fake.toolkit.boxes.size(), choices.quiet ? 0u : 1u);
        for (const auto& box : o.fake.toolkit.boxes) EXPECT_EQ(box.text.find("Alpha"), std::string::npos) << box.text;
        EXPECT_EQ(o.File("a.ttf"), o.Extracted("a.ttf"));
        EXPECT_EQ(o.File("a.ttf.pending"), std::nullopt);
        EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogReplaced));
        EXPECT_EQ(o.Recorded("a.ttf")->digest, digest::Sha256Hex(o.Extracted("a.ttf")));
        EXPECT_TRUE(o.Recorded("a.ttf")->done);
    }
    Ownership o;
    o.PutVersion("a.ttf", "Alpha", 0x00010000);
    const std::string newer = font_bytes::TrueTypeNamedVersion("Alpha", 0x00020000);
    o.fake.files.Put(FontsFolder + "a.ttf", newer);
    o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
    // The entry is not marked done, but its digest is that of the complete file on disk. The copy
    // therefore counts as finished, and the usual rule holds: a quiet run with 1.000 keeps the
    // installed 2.000 and only clears the .pending file.
    InstallRecord(o.fake.registry, RegistryRoot::LocalMachine, o.state.packageId)
        .Write({.font = "a.ttf", .file = "a.ttf", .valueName = "Alpha (TrueType)", .found = FoundBefore::Nothing,
                .digest = digest::Sha256Hex(newer)});
    o.fake.files.Put(FontsFolder + "a.ttf.pending", newer);
    ASSERT_TRUE(o.run.Install());
    EXPECT_EQ(o.File("a.ttf"), newer);
    EXPECT_EQ(o.File("a.ttf.pending"), std::nullopt);
    EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::Format(texts::LogKeptNewer, {"2.000", "1.000"})));
}

TEST(Ownership, AFailedInstallationTakesItsRecordBackWithItsFiles) {
    Ownership o;
    // The fault is on Beta alone, so Alpha's absence afterwards shows that the run also takes back
    // a font that had no failure of its own.
    o.fake.files.failCopy.insert(FontsFolder + "b.ttf");
    EXPECT_FALSE(o.run.Install());
    EXPECT_TRUE(o.Record().empty());
    EXPECT_EQ(o.File("a.ttf"), std::nullopt);
    EXPECT_TRUE(o.fake.registry.keys.count({RegistryRoot::LocalMachine, "Software\\Typloom\\Test.Fonts"}) == 0);

    // A value that named a file in another folder names it again, and the file of ours goes.
    Ownership other;
    other.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "C:\\Other\\alpha.ttf");
    // Here the copy succeeds and the font table refuses Beta, so the run fails at a later stage.
    // Alpha's earlier value must be written back, not just deleted.
    other.fake.fonts.refuseAdd.insert(FontsFolder + "b.ttf");
    EXPECT_FALSE(other.run.Install());
    EXPECT_EQ(other.Value("Alpha (TrueType)"), "C:\\Other\\alpha.ttf");
    EXPECT_EQ(other.File("a.ttf"), std::nullopt);
    EXPECT_TRUE(other.Record().empty());
}

// A replacement that fails midway (a full disk) leaves the installed font as it was, back in the
// system's font table and registered.
TEST(Ownership, AReplacementThatFailsLeavesTheInstalledFontWhole) {
    struct Case {
        const char* what;
        std::function<void(Ownership&)> fault;
    } cases[] = {
        {"the new bytes cannot be written", [](Ownership& o) { o.fake.files.failCopy.insert(FontsFolder + "a.ttf.pending"); }},
        {"the disk fills up while they are written",
         [](Ownership& o) {
             o.fake.files.failCopy.insert(FontsFolder + "a.ttf.pending");
             // Makes the failing copy leave part of the file behind, so the check below that no
             // .pending file remains covers cleaning up as well.
             o.fake.files.partialCopy = true;
         }},
        {"they cannot be put in place", [](Ownership& o) { o.fake.files.failMove.insert(FontsFolder + "a.ttf"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ownership o;
        o.fake.files.Put(FontsFolder + "a.ttf", "the installed Alpha");
        o.fake.registry.SetString(NtFontsKey, "Alpha (TrueType)", "a.ttf");
        c.fault(o);
        EXPECT_FALSE(o.run.Install());
        EXPECT_EQ(o.File("a.ttf"), "the installed Alpha");
        EXPECT_EQ(o.File("a.ttf.pending"), std::nullopt);
        EXPECT_EQ(o.Value("Alpha (TrueType)"), "a.ttf");
        // In the font table: never released, or added again after its release.
        const auto& fonts = o.fake.fonts.log;
        // Searches from the end for the last event on this path. Matching the end of the text
        // leaves out events on a.ttf.pending.
        const auto last = std::find_if(fonts.rbegin(), fonts.rend(),
                                       [](const std::string& e) { return e.ends_with(FontsFolder + "a.ttf"); });
        EXPECT_TRUE(last == fonts.rend() || *last == "add " + FontsFolder + "a.ttf");
        EXPECT_FALSE(o.fake.files.Has(FontsFolder + "b.ttf"));  // taken back
    }
}

// The last run's decision stands over what an earlier one left waiting for the restart.
TEST(Ownership, AReplacementWaitingForTheRestartGivesWayToALaterDecision) {
    Ownership o;
    ASSERT_TRUE(o.run.Install());  // v1
    o.PutFont("a.ttf", "Alpha", "Alpha");
    // Appending to the bytes changes the digest but keeps the face, so the run sees a different
    // file of the same font.
    o.fake.files.Put(ExtractPath + "a.ttf", o.Extracted("a.ttf") + "v2");
    // While the installed file is held it cannot be replaced at once, and with failAtRestart off
    // the run can put the replacement off until the restart.
    o.fake.files.held.insert(FontsFolder + "a.ttf");
    o.fake.files.failAtRestart = false;
    ASSERT_TRUE(o.run.Install());  // v2 waits for the restart
    ASSERT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogReplacedAtRestart));
    ASSERT_TRUE(o.Recorded("a.ttf")->pending);
    // The installed file already equals the package again, so nothing needs copying. The waiting
    // v2 must still be dropped, or the restart would put it over the version this run decided on.
    o.PutFont("a.ttf", "Alpha", "Alpha");  // v1 again: the same bytes as the installed file
    ASSERT_TRUE(o.run.Install());
    EXPECT_TRUE(o.Logged("a.ttf", "Alpha (TrueType)", texts::LogUnchanged));
    EXPECT_EQ(o.File("a.ttf.pending"), std::nullopt);
    EXPECT_FALSE(o.Recorded("a.ttf")->pending);
}

}  // namespace
}  // namespace typloom
