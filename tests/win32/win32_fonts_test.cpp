/*
 * Exercises the Windows font calls against real font files: probing a font into a small resource
 * file that names its face, adding and removing fonts in the system table, announcing the change,
 * and asking to restart. Probe tests write into a scratch folder and read the face name back from
 * the raw bytes. The font table is shared beyond this process, so tests that add a font take it
 * out again by the same path. The window tests are skipped where windows cannot be made.
 */
#include "backends/win32/win32_fonts.h"

#include <gtest/gtest.h>

#include <thread>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_files.h"
#include "backends/win32/win32_process.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

using test::FixturePath;
using test::ScratchFolder;

const std::string Font1 = FixturePath("fonts/typloomtest001.ttf");
const std::string Font2 = FixturePath("fonts/typloomtest002.ttf");

// The face name that a probe file holds: after the first "FONTRES:", up to the next NUL.
std::string FaceIn(const std::string& probe) {
    // The bytes are binary, so the search works on the whole string and not up to a first NUL.
    // With "xxFONTRES:Abc" and a NUL, marker is 2, the name starts at 2 + 8 = 10, end is 13 and
    // the length is 13 - 2 - 8 = 3.
    std::size_t marker = probe.find("FONTRES:");
    if (marker == std::string::npos) return "<no marker>";
    std::size_t end = probe.find('\0', marker + 8);
    if (end == std::string::npos) return "<no end>";
    return probe.substr(marker + 8, end - marker - 8);
}

class Win32FontsTest : public ::testing::Test {
protected:
    ScratchFolder dir;
    Win32Files files;
    Win32Fonts fonts;
};

TEST_F(Win32FontsTest, TheProbeFileCarriesTheMarkerAndAFaceName) {
    const std::string probe = dir / "~TEMP.FOT";
    ASSERT_TRUE(fonts.MakeFontResource(probe, Font1));
    ASSERT_TRUE(files.FileExists(probe));
    const std::string face = FaceIn(files.ReadBytes(probe));
    // Both error texts are non-empty, so the check for an empty face alone would let them pass.
    EXPECT_NE(face, "<no marker>");
    EXPECT_NE(face, "<no end>");
    EXPECT_FALSE(face.empty());
}

TEST_F(Win32FontsTest, TheProbeRefusesToReplaceAFileAndWorksOnceItIsGone) {
    const std::string probe = dir / "~TEMP.FOT";
    ASSERT_TRUE(fonts.MakeFontResource(probe, Font1));
    const std::string first = files.ReadBytes(probe);
    // A different font is offered here, so an overwrite would show in the bytes even if the call
    // returned false.
    EXPECT_FALSE(fonts.MakeFontResource(probe, Font2));
    EXPECT_EQ(files.ReadBytes(probe), first);
    files.DeleteFile(probe);
    EXPECT_TRUE(fonts.MakeFontResource(probe, Font2));
}

TEST_F(Win32FontsTest, DifferentFamiliesProbeToDifferentFaces) {
    ASSERT_TRUE(fonts.MakeFontResource(dir / "one.fot", Font1));
    ASSERT_TRUE(fonts.MakeFontResource(dir / "two.fot", Font2));
    EXPECT_NE(FaceIn(files.ReadBytes(dir / "one.fot")), FaceIn(files.ReadBytes(dir / "two.fot")));
}

// The installer probes on several workers at once. (Wine damages the first bytes of some
// probes' names, differently each time: the names' ends tell the fonts apart.)
TEST_F(Win32FontsTest, ProbesOnSeveralThreadsAtOnceEachGiveTheirFontsFace) {
    constexpr std::size_t Probes = 256;
    // Sized before the workers start: each item writes only its own string and its own file, so no
    // lock is needed.
    std::vector<std::string> probed(Probes);
    Win32Process process;
    process.ForEachAtOnce(
        Probes,
        [&](std::size_t i, unsigned) {
            const std::string probe = dir / ("p" + std::to_string(i) + ".fot");
            // A failed probe leaves its string empty, which then fails the ends_with check after
            // the workers are done. Neighbouring items use different fonts, so a mixed-up result
            // shows.
            if (fonts.MakeFontResource(probe, i % 2 ? Font2 : Font1)) probed[i] = FaceIn(files.ReadBytes(probe));
        },
        [](std::size_t) {});
    for (std::size_t i = 0; i < Probes; ++i)
        EXPECT_TRUE(probed[i].ends_with(i % 2 ? "Test 002" : "Test 001")) << i << ": " << probed[i];
}

TEST_F(Win32FontsTest, AFileThatIsNoFontMakesNoProbeFile) {
    files.WriteFile(dir / "fake.ttf", "this is not a font");
    EXPECT_FALSE(fonts.MakeFontResource(dir / "~TEMP.FOT", dir / "fake.ttf"));
    EXPECT_FALSE(files.FileExists(dir / "~TEMP.FOT"));
    EXPECT_FALSE(fonts.MakeFontResource(dir / "~TEMP.FOT", dir / "missing.ttf"));
    EXPECT_FALSE(files.FileExists(dir / "~TEMP.FOT"));
}

TEST_F(Win32FontsTest, AddFontResourceTakesAFontAndRefusesOtherFiles) {
    const std::string copy = dir / "typloomtest001.ttf";
    files.CopyFile(Font1, copy);
    EXPECT_TRUE(fonts.AddFontResource(copy));
    // Calls the system directly, so this test does not depend on the class's own removal. A font
    // left in the table would break the later test that expects the family to be unlisted.
    RemoveFontResourceW(Wide(copy).c_str());
    files.WriteFile(dir / "fake.ttf", "this is not a font");
    EXPECT_FALSE(fonts.AddFontResource(dir / "fake.ttf"));
}

TEST_F(Win32FontsTest, FontFilesNamedOutsideTheAnsiCodePageAreTaken) {
    for (const char* name : {"Шрифт", "フォント"}) {
        SCOPED_TRACE(name);
        const std::string copy = dir / (std::string(name) + ".ttf");
        files.CopyFile(Font1, copy);
        EXPECT_TRUE(fonts.MakeFontResource(dir / (std::string(name) + ".fot"), copy));
        EXPECT_TRUE(fonts.AddFontResource(copy));
        EXPECT_TRUE(fonts.RemoveFontResource(copy));
    }
}

// Called only when a face matches, so one call settles the answer; returning 0 stops the
// enumeration.
int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// Whether the system's font table holds a face of the family.
bool Listed(const wchar_t* family) {
    MemoryDC dc(CreateCompatibleDC(nullptr));
    LOGFONTW wanted{};
    // DEFAULT_CHARSET matches the family in any character set; a zeroed field would mean
    // ANSI_CHARSET and narrow the search.
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, family, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(dc.get(), &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

TEST_F(Win32FontsTest, RemoveFontResourceTakesOutWhatWasAdded) {
    const std::string copy = dir / "typloomtest001.ttf";
    files.CopyFile(Font1, copy);
    // If the family were already listed, the checks after adding and removing would prove nothing.
    ASSERT_FALSE(Listed(L"Typloom Test 001"));
    EXPECT_FALSE(fonts.RemoveFontResource(copy));  // never added
    ASSERT_TRUE(fonts.AddFontResource(copy));
    EXPECT_TRUE(Listed(L"Typloom Test 001"));
    EXPECT_TRUE(fonts.RemoveFontResource(copy));
    EXPECT_FALSE(Listed(L"Typloom Test 001"));
    EXPECT_FALSE(fonts.RemoveFontResource(copy));  // taken out already
}

// A window procedure gets no pointer to a test's locals, so the count lives here and is reset
// before the broadcast.
int fontChanges = 0;

LRESULT CALLBACK CountFontChanges(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_FONTCHANGE) ++fontChanges;
    return DefWindowProcA(window, message, w, l);
}

TEST(Win32FontChange, TheBroadcastReachesAHiddenTopLevelWindowBeforeItReturns) {
    if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
    WNDCLASSA type{};
    type.lpfnWndProc = CountFontChanges;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "TyploomFontChangeListener";
    ASSERT_NE(RegisterClassA(&type), 0);
    // No parent makes it top-level, which broadcasts need, and without WS_VISIBLE it stays hidden.
    HWND listener = CreateWindowExA(0, type.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    type.hInstance, nullptr);
    ASSERT_NE(listener, nullptr) << GetLastError();
    fontChanges = 0;
    Win32Fonts().BroadcastFontChange();
    // No message loop runs here: a message merely posted would still be queued and leave the count
    // at 0.
    EXPECT_EQ(fontChanges, 1);
    // The window goes first, since a class cannot be unregistered while a window of it exists.
    DestroyWindow(listener);
    UnregisterClassA(type.lpszClassName, type.hInstance);
}

TEST(Win32RestartDialog, IsFoundInShell32ByItsOrdinal) {
    RestartDialogFunction restart = FindRestartDialog();
    ASSERT_NE(restart, nullptr);
    // Where shell32 also names the export, the name leads to the same function.
    FARPROC named = GetProcAddress(GetModuleHandleA("shell32.dll"), "RestartDialog");
    if (named) {
        EXPECT_EQ(reinterpret_cast<void*>(restart), reinterpret_cast<void*>(named));
    }
}

BOOL CALLBACK AnswerNo(HWND question, LPARAM title) {
    char text[64] = {};
    GetWindowTextA(question, text, sizeof text);
    *reinterpret_cast<std::string*>(title) = text;
    // Posted, not sent, so the answering thread does not wait on the dialog; IDNO acts as a press
    // of the No button.
    PostMessageA(question, WM_COMMAND, IDNO, 0);
    return FALSE;
}

TEST(Win32RestartDialog, AsksTheSystemsQuestionAndReturnsWhenTheAnswerIsNo) {
    if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
    // Taken here because inside the lambda it would give the answering thread's own id.
    const DWORD asking = GetCurrentThreadId();
    std::string title;
    // Answers No from another thread once the question is up (a few seconds at most).
    std::thread answerer([&] {
        // Up to 500 rounds of 20 ms, about 10 seconds; a non-empty title means the question was
        // found and answered.
        for (int i = 0; i < 500 && title.empty(); ++i) {
            Sleep(20);
            EnumThreadWindows(asking, AnswerNo, reinterpret_cast<LPARAM>(&title));
        }
    });
    Win32Fonts().AskToRestart();
    // The join comes before title is read, so the two threads never touch it at once.
    answerer.join();
    EXPECT_EQ(title, "Restart");
}

}  // namespace
}  // namespace typloom::win32
