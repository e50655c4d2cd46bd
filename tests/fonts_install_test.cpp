/*
 * Runs whole font installations against the fakes and checks what they leave behind: files,
 * registry values, the system's font table, questions, the restart and the install page. A bench
 * packages its fonts, a test then breaks something or installs an older font, and only after that
 * calls run.Install, with true for the page or without for a silent run. The installation goes
 * through the stages copy, register and links; all faces are read and compared before the first
 * copy, so a bad font leaves the machine as it was. The last test swaps in its own clock and
 * window to time the progress texts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <algorithm>

#include "font_bytes.h"
#include "fonts/install_fonts.h"
#include "fonts_fixture.h"
#include "interfaces/texts.h"

using namespace typloom::fonts;

namespace typloom {
namespace {
using namespace fonts::test;
using interfaces::Control;
namespace mb = interfaces::mb;

const std::string ReadyText = texts::Installed;
// The label after a success that replaced an installed font's file; a success without a
// replacement, or with the replacement declined, gives ReadyText.
const std::string RestartText = texts::InstalledRestart;
// The install page's report of the failure `number`, without a branding's vendor.
std::string ErrorText(const std::string& number, const std::string& description = "") {
    // The number goes in as text because the page shows some failures in hex, such as 0x20000130,
    // and others in decimal, such as 5. With the description left empty the result serves as a
    // prefix of the label, which works as long as the description stands last in the text.
    return texts::Format(texts::InstallFailed, {TYPLOOM_SUPPORT_NAME, number, description});
}
// For tests that hold the failure's constant rather than the text shown for it.
std::string ErrorText(long number, const std::string& description = "") {
    return ErrorText(NumberText(number), description);
}
// Red is the high byte here, as in 0xRRGGBB; in a Win32 COLORREF the same number would be blue.
constexpr std::uint32_t Black = 0x000000, Red = 0xFF0000;

// Two packaged fonts, neither installed; the label's colour made black to see it turn red.
struct InstallBench : FontBench {
    // Built after the FontBench base, whose p, state and log it refers to, but before the
    // constructor below adds the fonts. The installer must therefore read the package when it
    // installs, not when it is made, and tests may go on changing the state until then.
    Deploy run{p, state, log};
    InstallBench() {
        AddFont("a.ttf", "Alpha");
        AddFont("b.ttf", "Beta");
        window[Control::ResultText].color = Black;
    }
    // Counts entries equal to the whole text, not those containing it; the cast lets the result be
    // compared with plain int literals without a sign warning.
    int Count(const std::vector<std::string>& log, const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

// A failure marks its own stage with the fail picture, leaves the pass picture on the stages
// before it and draws nothing on those after it. A missing Fonts folder is found before the first
// stage, so there no stage has a picture and the label alone tells of it.
TEST(InstallFonts, WizardOutcomes) {
    using P = std::optional<Control>;
    // The default value of none is an empty optional, which stands for a stage control no picture
    // was copied to.
    const P pass = Control::PassPicture, fail = Control::FailPicture, none;
    struct Case {
        const char* what;
        // Runs on a finished bench, with both fonts packaged and extracted, right before the
        // installation.
        std::function<void(InstallBench&)> setup;
        P copy, registered, links;
        std::string label;   // the whole text, or what follows "Error: " and the number
        std::string number;  // as shown; empty: success
    } cases[] = {
        {"success", [](InstallBench&) {}, pass, pass, pass, ReadyText, ""},
        {"overwrite confirmed",
         [](InstallBench& b) {
             // The value and the file make "Alpha" an installed font, so the run asks before
             // replacing it; the answer must be queued beforehand because the fake's box takes it
             // during the run.
             b.Installed("Alpha", "a.ttf");
             b.fake.toolkit.answers.push_back(mb::Yes);
         },
         pass, pass, pass, RestartText, ""},
        {"before stage 1", [](InstallBench& b) { b.fake.shell.fontsFolder.reset(); }, none, none, none,
         texts::NoFontsFolder, "0x20000130"},
        {"stage 1", [](InstallBench& b) { b.fake.files.failCopy.insert(FontsFolder + "b.ttf"); }, fail, none, none,
         "Copying to \"" + FontsFolder + "b.ttf\" failed", "0x20000130"},
        // Not a file, so no font's: the copy onto it fails as the system fails it.
        {"stage 1, a folder of the font's name",
         [](InstallBench& b) { std::filesystem::create_directories(b.fake.files.Map(FontsFolder + "b.ttf")); }, fail,
         none, none, "Copying to \"" + FontsFolder + "b.ttf\" failed", "0x20000130"},
        // The record of what the run is about to do is written before the first copy.
        {"stage 1, the record", [](InstallBench& b) { b.fake.registry.refuseWrite = 5; }, fail, none, none,
         "The value Title cannot be written.", "5"},
        {"stage 2", [](InstallBench& b) { b.fake.fonts.refuseAdd.insert(FontsFolder + "a.ttf"); }, pass, fail, none,
         "Registering the font \"a.ttf\" failed: the system did not add \"" + FontsFolder + "a.ttf\" to its font table",
         "0x20000121"},
        {"stage 3", [](InstallBench& b) { b.window.failOn = Control::LinksStage; }, pass, pass, fail,
         "The window could not be drawn", "999"},
    };
    for (const Case& c : cases) {
        InstallBench b;
        c.setup(b);
        // On the page, so that stages and label are drawn; a silent run would leave the window
        // untouched and there would be nothing to compare.
        b.run.Install(true);
        auto& w = b.window;
        EXPECT_EQ(w[Control::CopyStage].picture, c.copy) << c.what;
        EXPECT_EQ(w[Control::RegisterStage].picture, c.registered) << c.what;
        EXPECT_EQ(w[Control::LinksStage].picture, c.links) << c.what;
        const bool failed = !c.number.empty();
        // A case without a number expects its label word for word; with one, the label is only the
        // description and is set into the page's failure text.
        std::string label = failed ? ErrorText(c.number, c.label) : c.label;
        EXPECT_EQ(w[Control::ResultText].text, label) << c.what;
        EXPECT_EQ(w[Control::ResultText].color, failed ? Red : Black) << c.what;
        // Success and failure end on the same buttons: Close is the one way on, and Next is
        // disabled as well as hidden.
        EXPECT_TRUE(w[Control::CloseButton].visible) << c.what;
        EXPECT_FALSE(w[Control::NextButton].visible) << c.what;
        EXPECT_FALSE(w[Control::NextButton].enabled) << c.what;
        EXPECT_FALSE(w[Control::CancelButton].visible) << c.what;
        // On the page a needed restart is only marked, not asked about, even in the case that
        // replaced a font.
        EXPECT_EQ(b.fake.fonts.restartQuestions, 0) << c.what;
    }
}

// Follows one clean run to its traces: both files copied byte for byte, both values written, both
// fonts added in the order of the package, and no question or restart.
TEST(InstallFonts, WizardCopiesRegistersAndRepaintsAtEachStage) {
    InstallBench b;
    b.run.Install(true);
    EXPECT_EQ(b.fake.files.Get(FontsFolder + "a.ttf"), b.Extracted("a.ttf"));
    EXPECT_EQ(b.fake.files.Get(FontsFolder + "b.ttf"), b.Extracted("b.ttf"));
    // Six bytes for a name of five characters: the string value is stored with its closing NUL,
    // which the explicit length keeps in the expected text.
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Alpha (TrueType)")->data, std::string("a.ttf", 6));
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Beta (TrueType)")->data, std::string("b.ttf", 6));
    EXPECT_EQ(b.fake.fonts.added, (std::vector<std::string>{FontsFolder + "a.ttf", FontsFolder + "b.ttf"}));
    EXPECT_TRUE(b.fake.toolkit.boxes.empty());
    EXPECT_FALSE(b.run.installed.restartNeeded);
    EXPECT_EQ(b.window.repaints, 4);
    EXPECT_EQ(b.Count(b.window.log, "visible 0"), 0);
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

TEST(InstallFonts, OverwriteQuestionAndAnswers) {
    struct Case {
        int answer;
        bool replaced;
        std::string label;
        bool restartNeeded;
        bool registeredAgain;
    } cases[] = {
        {mb::Yes, true, RestartText, true, true},
        {mb::No, false, ReadyText, false, false},
    };
    for (const Case& c : cases) {
        InstallBench b;
        // The blanks around the name test both sides at once: the question shows the face as the
        // font gives it, while the lookup and the value written use "Alpha" without them. Were
        // they kept in the lookup, the installed font would not be found and no question asked.
        b.PutFont("a.ttf", "  Alpha ");
        b.Installed("Alpha", "a.ttf");
        b.fake.toolkit.answers.push_back(c.answer);
        b.run.Install(true);

        ASSERT_EQ(b.fake.toolkit.boxes.size(), 1u);
        const auto& box = b.fake.toolkit.boxes[0];
        EXPECT_EQ(box.text, "  Alpha " + std::string(texts::OverwriteQuestion));
        EXPECT_EQ(box.style, mb::YesNoInformation);
        EXPECT_EQ(box.title, texts::OverwriteTitle);
        // Yes puts the packaged bytes in place, No keeps the bytes Installed stored.
        EXPECT_EQ(b.fake.files.Get(FontsFolder + "a.ttf"), c.replaced ? b.Extracted("a.ttf") : "old a.ttf")
            << c.answer;
        EXPECT_EQ(b.window[Control::ResultText].text, c.label) << c.answer;
        EXPECT_EQ(b.run.installed.restartNeeded, c.restartNeeded) << c.answer;
        // A declined font is neither registered again nor added: its old file stays in place.
        EXPECT_EQ(b.Count(b.fake.fonts.added, FontsFolder + "a.ttf"), c.registeredAgain ? 1 : 0) << c.answer;
        // The log holds the run's own writes; what Installed put into the registry is not in it,
        // so the expected count after a No is 0 although the value exists.
        EXPECT_EQ(b.Count(b.fake.registry.log, "write " + NtFontsKey + " Alpha (TrueType)=a.ttf"),
                  c.registeredAgain ? 1 : 0);
        // Declining one font skips that font alone; the next one is installed as usual.
        EXPECT_EQ(b.Count(b.fake.fonts.added, FontsFolder + "b.ttf"), 1) << c.answer;
    }
}

// The system's probe damages names (under Wine it loses the first characters) and keeps only the
// ANSI code page's: the name table's full name is registered, and asked about, whatever the probe
// says; a value of the probe's name, as an earlier version registered the font, is the font
// installed.
TEST(InstallFonts, ATrueTypeFontIsRegisteredUnderItsFullNameWhateverTheProbeSays) {
    const std::string cyrillic = "\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82";
    struct Case {
        const char* what;
        std::string face, probe;
        // The whole value name, type suffix included, since that is what the run compares with its
        // own; a different case still counts as the same name.
        std::optional<std::string> installedAs;  // a value naming "a.ttf" before the run
    } cases[] = {
        {"a probe that lost the first characters", "Alpha Sans", "pha Sans", std::nullopt},
        {"a probe that lost what the ANSI code page cannot hold", cyrillic, "?????", std::nullopt},
        {"installed under the probe's name by an earlier version", "Alpha Sans", "pha Sans", "pha Sans (TrueType)"},
        {"installed under the full name in another case", "Alpha Sans", "pha Sans", "ALPHA SANS (TRUETYPE)"},
    };
    for (const Case& c : cases) {
        InstallBench b;
        b.PutFont("a.ttf", c.face, c.probe);
        // Without an older font no answer is queued and no question is expected; with one, the Yes
        // lets the run go on to write the value checked below.
        if (c.installedAs) {
            b.fake.registry.SetString(NtFontsKey, *c.installedAs, "a.ttf");
            b.fake.files.Put(FontsFolder + "a.ttf", "old a.ttf");
            b.fake.toolkit.answers.push_back(mb::Yes);
        }
        EXPECT_TRUE(b.run.Install(true)) << c.what;
        ASSERT_EQ(b.fake.toolkit.boxes.size(), c.installedAs ? 1u : 0u) << c.what;
        if (c.installedAs) {
            // The question uses the full name even where the installed value was found under the
            // probe's name.
            EXPECT_EQ(b.fake.toolkit.boxes[0].text, c.face + texts::OverwriteQuestion) << c.what;
        }
        EXPECT_EQ(b.fake.files.Get(FontsFolder + "a.ttf"), b.Extracted("a.ttf")) << c.what;
        // One write under the full name and none under the probe's: a font registered as "pha Sans
        // (TrueType)" gets its new value as "Alpha Sans (TrueType)".
        EXPECT_EQ(b.Count(b.fake.registry.log, "write " + NtFontsKey + " " + c.face + " (TrueType)=a.ttf"), 1)
            << c.what;
        EXPECT_EQ(b.Count(b.fake.registry.log, "write " + NtFontsKey + " " + c.probe + " (TrueType)=a.ttf"), 0)
            << c.what;
        // Stops the test on a missing value, as the next line reads through the pointer.
        ASSERT_NE(b.fake.registry.Find(NtFontsKey, c.face + " (TrueType)"), nullptr) << c.what;
        EXPECT_EQ(b.fake.registry.Find(NtFontsKey, c.face + " (TrueType)")->data, std::string("a.ttf", 6)) << c.what;
    }
}

// Installing both, the second's registration would replace the first's and the first font would
// be lost: the run fails before anything is copied, naming both files.
TEST(InstallFonts, TwoFontsOfOneValueNameFailBeforeAnythingIsCopied) {
    using namespace font_bytes;
    // Two fonts clash when full name and type together give one value name, whatever the case of
    // the letters. "Alpha" as TrueType and "Alpha" as OpenType give two values and both install,
    // and equal probe names do not matter.
    struct Case {
        const char* what;
        std::function<void(InstallBench&)> add;  // beside a.ttf "Alpha" and b.ttf "Beta"
        // In the order of the package, with the value name spelled as the first of the two fonts
        // gives it: "Beta" and "BETA" are reported as "Beta (TrueType)".
        std::vector<std::string> named;          // the failure's two files and value name; none: installed
    } cases[] = {
        {"one full name, other probes", [](InstallBench& b) { b.AddFont("c.ttf", "Alpha", "Other"); },
         {"a.ttf", "c.ttf", "Alpha (TrueType)"}},
        {"one full name in another case", [](InstallBench& b) { b.AddFont("c.ttf", "BETA"); },
         {"b.ttf", "c.ttf", "Beta (TrueType)"}},
        {"an OpenType font of TrueType outlines",
         [](InstallBench& b) { b.AddFile("c.otf", Font(TrueTypeFont({WindowsName(u"Alpha")}))); },
         {"a.ttf", "c.otf", "Alpha (TrueType)"}},
        {"one name, two types", [](InstallBench& b) { b.AddFile("c.otf", Font(CffFont({WindowsName(u"Alpha")}))); },
         {}},
        {"one probe's name, two full names", [](InstallBench& b) { b.AddFont("c.ttf", "Gamma", "Alpha"); }, {}},
    };
    for (const Case& c : cases) {
        InstallBench b;
        c.add(b);
        b.Installed("Beta", "b.ttf");  // not asked about before the failure
        // Used by the two cases that install, which do ask about "Beta"; in the clashing cases it
        // stays queued, and the empty list of boxes shows that the run never got as far as the
        // question.
        b.fake.toolkit.answers.push_back(mb::Yes);
        const bool installed = b.run.Install(true);
        EXPECT_EQ(installed, c.named.empty()) << c.what;
        if (c.named.empty()) continue;
        EXPECT_EQ(b.window[Control::ResultText].text,
                  ErrorText(failure::SharedValueName,
                            texts::Format(texts::SharedValueName, {c.named[0], c.named[1], c.named[2]})))
            << c.what;
        EXPECT_EQ(b.window[Control::CopyStage].picture, Control::FailPicture) << c.what;
        EXPECT_TRUE(b.fake.toolkit.boxes.empty()) << c.what;
        // Other entries may stand in the log, such as the deletes of the probes, so the test looks
        // for copies alone instead of asking for an empty log.
        for (const std::string& entry : b.fake.files.log)
            EXPECT_EQ(entry.rfind("copy ", 0), std::string::npos) << entry;
        EXPECT_TRUE(b.fake.registry.log.empty()) << c.what;  // not even asked whether one is installed
    }
}

TEST(InstallFonts, BroadcastsOnceAfterTheLastRegistration) {
    // The empty package belongs here: it still passes all three stages and still broadcasts once.
    const std::vector<std::string> lists[] = {{}, {"a.ttf"}, {"a.ttf", "b.ttf"}, {"a.ttf", "b.ttf", "c.ttf", "d.ttf"}};
    for (const auto& fonts : lists) {
        InstallBench b;
        // Drops the bench's two fonts from the package. Their extracted files stay on the fake
        // disk, but the list decides what is installed.
        b.state.packagedFonts.clear();
        for (const std::string& name : fonts) b.AddFont(name, "Face of " + name);
        b.run.Install(true);
        EXPECT_EQ(b.fake.fonts.broadcasts, 1) << fonts.size();
        ASSERT_FALSE(b.fake.fonts.log.empty());
        // Being last in the log places the broadcast after every added font, so programs that
        // react to it find the complete set.
        EXPECT_EQ(b.fake.fonts.log.back(), "broadcast") << fonts.size();
        EXPECT_EQ(b.fake.fonts.added.size(), fonts.size());
        EXPECT_EQ(b.window[Control::CopyStage].picture, Control::PassPicture);
        EXPECT_EQ(b.window[Control::RegisterStage].picture, Control::PassPicture);
        EXPECT_EQ(b.window[Control::LinksStage].picture, Control::PassPicture);
        EXPECT_EQ(b.window[Control::ResultText].text, ReadyText);
        EXPECT_TRUE(b.fake.toolkit.boxes.empty());
    }
}

TEST(InstallFonts, FailuresThatUsedToPassAsSuccessEndStage2) {
    struct Case {
        const char* what;
        // Refusing b.ttf lets a.ttf register first, so the failure comes in the middle of the
        // stage; an unknown platform family gives no Fonts key, so already the first font fails.
        std::function<void(InstallBench&)> setup;
        long number;
        std::string detail;
    } cases[] = {
        {"font not added", [](InstallBench& b) { b.fake.fonts.refuseAdd.insert(FontsFolder + "b.ttf"); },
         failure::FontNotAdded, "Registering the font \"b.ttf\" failed"},
        {"no Fonts key", [](InstallBench& b) { b.fake.system.family = interfaces::PlatformFamily::Unknown; }, failure::RegistryWrite,
         "Registering the font \"a.ttf\" failed"},
    };
    for (const Case& c : cases) {
        InstallBench b;
        c.setup(b);
        b.run.Install(true);
        const std::string& label = b.window[Control::ResultText].text;
        // The prefix without a description pins the number; the detail is searched for apart from
        // it, because the rest of the description may say more.
        EXPECT_EQ(label.rfind(ErrorText(c.number), 0), 0u) << label;
        EXPECT_NE(label.find(c.detail), std::string::npos) << label;
        EXPECT_EQ(b.window[Control::RegisterStage].picture, Control::FailPicture) << c.what;
        // The broadcast is left out once a registration fails, even when an earlier font was
        // added.
        EXPECT_EQ(b.fake.fonts.broadcasts, 0) << c.what;
        // A value named by the type alone is what an empty face name would leave behind.
        EXPECT_EQ(b.fake.registry.Find(NtFontsKey, " (TrueType)"), nullptr) << c.what;
    }
}

TEST(InstallFonts, DamagedProbeFailsStage1AndLeavesNoProbe) {
    InstallBench b;
    // These bytes take the place of the probe made from the face: a marker and a name but no
    // closing NUL, so the name may have been cut short.
    b.fake.fonts.probeBytes[ExtractPath + "b.ttf"] = "FONTRES:Beta";
    // An old probe is present as well, so its removal and that of the damaged one are both covered
    // by the last check.
    b.fake.files.Put(Probe, "left by an earlier run");
    b.run.Install(true);
    const std::string& label = b.window[Control::ResultText].text;
    EXPECT_EQ(label.rfind(ErrorText(failure::ProbeFileDamaged), 0), 0u) << label;
    // It is the second font that is damaged, and the label must name it by its full path.
    EXPECT_NE(label.find("\"" + ExtractPath + "b.ttf\""), std::string::npos) << label;
    EXPECT_EQ(b.window[Control::CopyStage].picture, Control::FailPicture);
    EXPECT_FALSE(b.fake.files.Has(FontsFolder + "a.ttf"));  // every face is read before anything is copied
    EXPECT_FALSE(b.fake.files.Has(Probe));
}

// A face that cannot be read is never "not installed": an installed font would be overwritten
// without the question.
TEST(InstallFonts, AProbeThatFailsIsAStage1FailureAndOverwritesNothing) {
    struct Case {
        const char* what;
        std::function<void(InstallBench&)> breakProbe;
        long number;
    } cases[] = {
        {"no resource file made", [](InstallBench& b) { b.fake.fonts.faces.erase(ExtractPath + "a.ttf"); },
         failure::ProbeNotMade},
        {"no face in it", [](InstallBench& b) { b.fake.fonts.faces[ExtractPath + "a.ttf"] = ""; },
         failure::FaceNameUnreadable},
        {"probe unreadable", [](InstallBench& b) { b.fake.files.failOpen.insert(Probe); }, failure::FileAccess},
    };
    for (const Case& c : cases) {
        InstallBench b;
        // The older font must be there before the probe breaks: taken as "not installed", it would
        // be replaced without a box, which the checks on the boxes and on the old bytes would
        // show.
        b.Installed("Alpha", "a.ttf");
        c.breakProbe(b);
        EXPECT_FALSE(b.run.Install(true)) << c.what;
        const std::string& label = b.window[Control::ResultText].text;
        EXPECT_EQ(label.rfind(ErrorText(c.number), 0), 0u) << label;
        EXPECT_EQ(b.window[Control::CopyStage].picture, Control::FailPicture) << c.what;
        EXPECT_TRUE(b.fake.toolkit.boxes.empty()) << c.what;
        EXPECT_EQ(b.fake.files.Get(FontsFolder + "a.ttf"), "old a.ttf") << c.what;
    }
}

// The fonts are probed and copied on several workers at once, in any order; the run still fails
// as one walking the list would, after the same questions, and takes back what it copied.
TEST(InstallFonts, FontsWorkedOnAtOnceFailInTheListsOrder) {
    // Both b.ttf and d.ttf lack a face. The report must be about b.ttf, the earlier in the list,
    // even when the work on d.ttf is done sooner.
    InstallBench b;
    b.AddFont("c.ttf", "Gamma");
    b.AddFont("d.ttf", "Delta");
    b.fake.process.lastFirst = true;
    b.fake.fonts.faces.erase(ExtractPath + "b.ttf");
    b.fake.fonts.faces.erase(ExtractPath + "d.ttf");
    EXPECT_FALSE(b.run.Install(true));
    const std::string& probeFailure = b.window[Control::ResultText].text;
    EXPECT_NE(probeFailure.find("\\b.ttf\""), std::string::npos) << probeFailure;
    EXPECT_EQ(probeFailure.find("\\d.ttf\""), std::string::npos) << probeFailure;

    // The same rule for copying: a.ttf replaces an older font with consent, b.ttf fails, and c.ttf
    // and d.ttf may already be copied by then. The new files must be gone afterwards, while a.ttf
    // stays replaced.
    InstallBench c;
    c.AddFont("c.ttf", "Gamma");
    c.AddFont("d.ttf", "Delta");
    c.fake.process.lastFirst = true;
    c.Installed("Alpha", "a.ttf");
    c.fake.toolkit.answers.push_back(mb::Yes);
    c.fake.files.failCopy.insert(FontsFolder + "b.ttf");
    EXPECT_FALSE(c.run.Install(true));
    EXPECT_EQ(c.fake.toolkit.boxes.size(), 1u);  // the question about the font before it
    const std::string& copyFailure = c.window[Control::ResultText].text;
    EXPECT_NE(copyFailure.find("b.ttf"), std::string::npos) << copyFailure;
    EXPECT_EQ(c.fake.files.Get(FontsFolder + "a.ttf"), c.Extracted("a.ttf"));  // replaced, as answered
    for (const char* copied : {"b.ttf", "c.ttf", "d.ttf"}) EXPECT_FALSE(c.fake.files.Has(FontsFolder + copied)) << copied;
    // The value belongs to the font installed before the run, so undoing the copies must not take
    // it away.
    EXPECT_EQ(c.FontsValues().count("Alpha (TrueType)"), 1u);
}

// A file that could not be extracted whole is never installed; the reason it could not is the
// one reported.
TEST(InstallFonts, AFontThatWasNotExtractedFailsWithTheExtractionsReason) {
    InstallBench b;
    // The missing file alone would also fail the run, but with a message about opening it; the
    // noted failure must win, since it holds the real cause, the full disk.
    b.fake.files.DeleteFile(ExtractPath + "b.ttf");
    // Noted under the packaged name, not under the path, as that is how the fonts of the package
    // are listed.
    b.state.extractFailures.Note("b.ttf", Failure(112, "Writing \"" + ExtractPath + "b.ttf\": There is not "
                                                          "enough space on the disk."));
    EXPECT_FALSE(b.run.Install());
    // Guards the next line, which reads the failure.
    ASSERT_TRUE(b.run.installed.failure);
    const std::string& description = b.run.installed.failure->description;
    EXPECT_NE(description.find("There is not enough space on the disk."), std::string::npos) << description;
    EXPECT_FALSE(b.fake.files.Has(FontsFolder + "b.ttf"));
    EXPECT_EQ(b.fake.registry.Find(NtFontsKey, "Beta (TrueType)"), nullptr);
}

// Whether the window shows is the run's: a silent installation does not touch it.
TEST(InstallFonts, SilentSuccessReturnsTrueAfterTheRestartQuestion) {
    // A silent run settles its restart itself after a success, so the question comes exactly when
    // an installed font was replaced.
    struct Case {
        bool installed;
        int restarts;
    } cases[] = {{false, 0}, {true, 1}};
    for (const Case& c : cases) {
        InstallBench b;
        if (c.installed) {
            b.Installed("Alpha", "a.ttf");
            b.fake.toolkit.answers.push_back(mb::Yes);
        }
        EXPECT_TRUE(b.run.Install());
        // Compared with an empty log, not with single controls, so that drawing anything at all
        // would fail the test.
        EXPECT_TRUE(b.window.log.empty());
        EXPECT_EQ(b.fake.toolkit.boxes.size(), c.installed ? 1u : 0u);
        if (c.installed) {
            EXPECT_EQ(b.fake.toolkit.boxes[0].title, texts::OverwriteTitle);
        }
        EXPECT_EQ(b.fake.fonts.restartQuestions, c.restarts);
        // The outcome keeps saying that a restart is needed after the question was put; it is the
        // mark in run.restart, checked next, that asking clears.
        EXPECT_EQ(b.run.installed.restartNeeded, c.installed);
        EXPECT_FALSE(b.run.restart.needed());  // asked, and so no more
        EXPECT_EQ(b.fake.fonts.broadcasts, 1);
    }
}

// The run shows the failure in the "Error" box (ui_installer_run_test.cpp).
TEST(InstallFonts, SilentFailureIsTheOutcomeAndAsksNoRestart) {
    InstallBench b;
    b.Installed("Alpha", "a.ttf");
    // Answers the question about a.ttf, which is replaced before the copy of b.ttf fails.
    b.fake.toolkit.answers.push_back(mb::Yes);
    b.fake.files.failCopy.insert(FontsFolder + "b.ttf");
    EXPECT_FALSE(b.run.Install());

    ASSERT_EQ(b.fake.toolkit.boxes.size(), 1u);  // the question only
    ASSERT_TRUE(b.run.installed.failure);
    EXPECT_EQ(b.run.installed.failure->description, "Copying to \"" + FontsFolder + "b.ttf\" failed");
    EXPECT_EQ(b.run.installed.stage, InstallStage::Copy);
    EXPECT_EQ(b.fake.fonts.restartQuestions, 0);
    // The replaced a.ttf calls for a restart although the run failed. Deploy settles a silent
    // restart only after a success, so the need is recorded and not asked about.
    EXPECT_TRUE(b.run.installed.restartNeeded);
    // Neither a picture nor the red of a failure reaches the window; a silent failure lives in the
    // outcome alone.
    EXPECT_EQ(b.window[Control::CopyStage].picture, std::nullopt);
    EXPECT_EQ(b.window[Control::ResultText].color, Black);
}

// Running out of memory is the failure of the step that ran out, reported as any other.
TEST(InstallFonts, RunningOutOfMemoryFailsItsStage) {
    InstallBench b;
    // The window throws when the pass picture is copied to this stage. The fail picture can still
    // be drawn, so the page is able to show the failure.
    b.window.failOn = Control::LinksStage;
    b.window.outOfMemory = true;
    EXPECT_FALSE(b.run.Install(true));
    const std::string& shown = b.window[Control::ResultText].text;
    EXPECT_NE(shown.find(OutOfMemory().description), std::string::npos) << shown;
    EXPECT_EQ(b.window[Control::LinksStage].picture, Control::FailPicture);
    ASSERT_TRUE(b.run.installed.failure);
    // The std::bad_alloc arrives as the failure that OutOfMemory() gives, and the stage below
    // tells where it struck.
    EXPECT_EQ(b.run.installed.failure->description, OutOfMemory().description);
    EXPECT_EQ(b.run.installed.stage, InstallStage::Links);
}

// A font's bytes do not change while the installer runs: the system is asked for its face, and
// the shell for the Fonts folder, once per run.
TEST(InstallFonts, ProbesEachFontOnceAndFindsTheFontsFolderOnce) {
    InstallBench b;
    // An installed font takes the run through the question and the replacement, where a second
    // look at the face or the folder would be most likely.
    b.Installed("Alpha", "a.ttf");
    b.fake.toolkit.answers.push_back(mb::Yes);
    ASSERT_TRUE(b.run.Install(true));
    // One probe for each of the two fonts; a count above that would mean a face was read again for
    // the question, the copy or the value.
    EXPECT_EQ(b.fake.fonts.probeFiles.size(), 2u);
    EXPECT_EQ(b.Count(b.fake.fonts.log, "probe " + ExtractPath + "a.ttf"), 1);
    EXPECT_EQ(b.fake.shell.folderQuestions, 1);
    EXPECT_EQ(b.fake.toolkit.boxes.size(), 1u);
    EXPECT_NE(b.fake.registry.Find(NtFontsKey, "Beta (TrueType)"), nullptr);
}

// Beside the two TrueType fonts of the bench: an OpenType font of each kind of outline and a
// collection, named by their own tables.
struct OpenTypeBench : InstallBench {
    // The base constructor has already packaged a.ttf and b.ttf, so these three follow them in the
    // list.
    OpenTypeBench() {
        using namespace font_bytes;
        // CFF outlines, so its value ends in "(OpenType)".
        AddFile("c.otf", Font(CffFont({WindowsName(u"Gamma Serif")})));
        // TrueType outlines in an .otf file make the value end in "(TrueType)". The extension in
        // capitals must still be recognised, since AddFile uses the kind it finds for the name
        // without checking it.
        AddFile("D.OTF", Font(TrueTypeFont({MacName("Delta")})));
        // One file with two fonts of different outlines gets a single value, with both names
        // joined and "(TrueType)" as its type.
        AddFile("e.ttc", Collection({TrueTypeFont({WindowsName(u"Epsilon")}), CffFont({WindowsName(u"Zeta Bold")})}));
    }
};

TEST(InstallFonts, OpenTypeFontsAndCollectionsAreRegisteredUnderTheirFullNames) {
    OpenTypeBench b;
    b.run.Install(true);
    EXPECT_EQ(b.window[Control::ResultText].text, ReadyText);
    const std::pair<const char*, const char*> values[] = {
        {"Alpha (TrueType)", "a.ttf"},          {"Beta (TrueType)", "b.ttf"}, {"Gamma Serif (OpenType)", "c.otf"},
        {"Delta (TrueType)", "D.OTF"}, {"Epsilon & Zeta Bold (TrueType)", "e.ttc"},
    };
    // The loop finds the values that should be there; the equal count rules out others beside
    // them, such as one for each font of the collection.
    ASSERT_EQ(b.FontsValues().size(), std::size(values));
    for (auto [name, file] : values) {
        const auto* value = b.fake.registry.Find(NtFontsKey, name);
        ASSERT_NE(value, nullptr) << name;
        // The closing NUL is part of the stored data, so it is added to the file name.
        EXPECT_EQ(value->data, std::string(file) + '\0') << name;
        EXPECT_EQ(b.fake.files.Get(FontsFolder + file), b.fake.files.Get(ExtractPath + file)) << file;
        EXPECT_EQ(b.Count(b.fake.fonts.added, FontsFolder + file), 1) << file;
    }
    // Fonts of these kinds take their names from their tables alone, and the system is not asked
    // for a probe.
    for (const char* file : {"c.otf", "D.OTF", "e.ttc"})
        EXPECT_EQ(b.Count(b.fake.fonts.log, "probe " + ExtractPath + file), 0) << file;
    EXPECT_EQ(b.fake.fonts.broadcasts, 1);
}

// The type is part of what identifies a font. The packaged c.otf has CFF outlines, so a value
// "Gamma Serif (TrueType)" is another font and brings no question, even though it names the same
// file.
TEST(InstallFonts, AnInstalledOpenTypeFontIsAskedAboutByItsFullNameAndItsType) {
    struct Case {
        std::string registered;
        bool asked;
    } cases[] = {{"Gamma Serif (OpenType)", true}, {"Gamma Serif (TrueType)", false}};
    for (const Case& c : cases) {
        OpenTypeBench b;
        b.fake.registry.SetString(NtFontsKey, c.registered, "c.otf");
        b.fake.files.Put(FontsFolder + "c.otf", "old c.otf");
        // Queued for both cases; where nothing is asked it is left over.
        b.fake.toolkit.answers.push_back(mb::No);
        b.run.Install(true);
        ASSERT_EQ(b.fake.toolkit.boxes.size(), c.asked ? 1u : 0u) << c.registered;
        if (c.asked) {
            EXPECT_EQ(b.fake.toolkit.boxes[0].text,
                      "Gamma Serif" + std::string(texts::OverwriteQuestion));
            EXPECT_EQ(b.fake.files.Get(FontsFolder + "c.otf"), "old c.otf");
        }
        // A declined font is no failure and needs no restart, so both cases end on the same text.
        EXPECT_EQ(b.window[Control::ResultText].text, ReadyText) << c.registered;
    }
}

TEST(InstallFonts, UnreadableTablesFailTheCopyStageNamingTheFileAndTheCause) {
    struct Case {
        const char* what;
        // Adds the broken font last, after the two good ones; the check below relies on that to
        // find its path.
        std::function<void(InstallBench&)> setup;
        long number;
        std::string cause;
    } cases[] = {
        {"no OpenType file", [](InstallBench& b) { b.AddFile("c.otf", "not a font at all"); },
         failure::FontTablesUnreadable, "it is no OpenType font or collection"},
        {"a cut collection",
         [](InstallBench& b) {
             using namespace font_bytes;
             // The first 40 bytes still show a collection but end before the table directory of
             // its first font is complete, so the cause can name the font inside the file as well
             // as the part that is cut.
             b.AddFile("c.otc", Collection({CffFont({WindowsName(u"Gamma")})}).substr(0, 40));
         },
         failure::FontTablesUnreadable, "font 1 of the collection: its table directory"},
        {"not extracted",
         [](InstallBench& b) {
             // The file is packaged and then made impossible to open, so the failure is one of
             // file access and not one about its contents.
             b.AddFile("c.otf", "");
             b.fake.files.failOpen.insert(ExtractPath + "c.otf");
         },
         failure::FileAccess, "Opening"},
    };
    for (const Case& c : cases) {
        InstallBench b;
        c.setup(b);
        b.run.Install(true);
        const std::string& label = b.window[Control::ResultText].text;
        const std::string font = ExtractPath + b.state.packagedFonts.back().name;
        // The path goes into the expected prefix, so number, sentence and file must all match from
        // the start of the label; the cause is then looked for in what follows.
        EXPECT_EQ(label.rfind(ErrorText(c.number, "Reading the face name of the font \"" + font + "\" failed: "), 0), 0u)
            << label;
        EXPECT_NE(label.find(c.cause), std::string::npos) << label;
        EXPECT_EQ(b.window[Control::CopyStage].picture, Control::FailPicture) << c.what;
        EXPECT_FALSE(b.fake.files.Has(FontsFolder + "a.ttf")) << c.what;  // every face is read before any copy
        // Not even the two good fonts are registered.
        EXPECT_TRUE(b.FontsValues().empty()) << c.what;
    }
}

// The first Settle comes before any Need and must ask nothing; of the two after it, the first asks
// and clears the mark, and the second finds nothing to do. The log then holds a single "restart".
TEST(PendingRestart, AsksOnceAndClearsTheMark) {
    InstallBench b;
    b.run.restart.Settle();
    EXPECT_EQ(b.fake.fonts.restartQuestions, 0);
    b.run.restart.Need();
    b.run.restart.Settle();
    b.run.restart.Settle();
    EXPECT_EQ(b.fake.fonts.log, std::vector<std::string>{"restart"});
    EXPECT_FALSE(b.run.restart.needed());
    EXPECT_FALSE(b.run.restart.leftUnasked());
}

}  // namespace
}  // namespace typloom

namespace typloom {
namespace {
using namespace fonts::test;
using interfaces::Control;

// A large package's install page says which font the stage works on, at most every 50 ms.
TEST(InstallFonts, ALargePackageShowsItsProgressAtMostEvery50Ms) {
    // A clock that moves on only when it is read: each call returns the current time and then adds
    // 30 ms, so the number of readings fixes the progress shown and no real time matters.
    struct Clock : doubles::FakeSystemInfo {
        int stepMs = 30;
        interfaces::LocalTime Now() override {
            interfaces::LocalTime t = now;
            now.millisecond += stepMs;
            // Carries full seconds: 990 ms plus 30 gives 1020, which becomes one more second and
            // 20 ms.
            now.second += now.millisecond / 1000;
            now.millisecond %= 1000;
            return t;
        }
    };
    // Keeps each text given to the result label in order, where the plain window would show just
    // the last one, and then passes it on so the page works as before.
    struct TextWindow : BreakableWindow {
        std::vector<std::string> results;
        void SetText(Control c, const std::string& text) override {
            if (c == Control::ResultText) results.push_back(text);
            BreakableWindow::SetText(c, text);
        }
    };
    // The two sides of the limit: a package of 20 fonts shows no progress, one of 21 does.
    for (const std::size_t count : {std::size_t{20}, std::size_t{21}}) {
        FontBench b;
        Clock clock;
        TextWindow window;
        // The bench's own platform is tied to its fake clock and window, so a second one is put
        // together from the same fakes with these two replaced. The fonts added through the bench
        // are still found, as files and fonts are shared.
        interfaces::Platform p{.files = b.fake.files, .process = b.fake.process, .toolkit = b.fake.toolkit,
                               .window = window, .registry = b.fake.registry, .fonts = b.fake.fonts,
                               .system = clock, .shell = b.fake.shell};
        for (std::size_t i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            b.AddFont(std::string("f").append(n).append(".ttf"), std::string("Face ").append(n));
        }
        // Takes the new platform; the bench's p would bring back the ordinary clock and window.
        Deploy run{p, b.state, b.log};
        ASSERT_TRUE(run.Install(true));
        EXPECT_EQ(window.results.back(), texts::Installed);
        if (count == 20) {
            EXPECT_EQ(window.results.size(), 1u);  // no progress for a small package
            continue;
        }
        // The clock moves 30 ms a font: every other font is shown. The copies tell which font is
        // next once the one before it is done.
        EXPECT_EQ(window.results.front(), "Copying font 2 of 21: f2.ttf");
        EXPECT_EQ(window.results[1], "Copying font 4 of 21: f4.ttf");
        // Copying takes steps 1 to 21, so registering font 1 is step 22 and, being even, is shown.
        EXPECT_NE(std::find(window.results.begin(), window.results.end(), "Registering font 1 of 21: f1.ttf"),
                  window.results.end());
        // Step by step, 30 ms after the last text is too early and 60 ms is past the 50, so the
        // even steps of the 42 are shown. Copying fonts 2, 4 and on to 20 gives 10 texts,
        // registering fonts 1, 3 and on to 21 gives 11, and the final text makes 22.
        EXPECT_EQ(window.results.size(), 11u + 10u + 1u);  // 42 steps of 30 ms, the final text
    }
}

}  // namespace
}  // namespace typloom
