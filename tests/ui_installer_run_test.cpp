#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/doubles/fake_platform.h"
#include "interfaces/texts.h"
#include "ui/installer_run.h"
#include "ui_fixture.h"

namespace typloom::ui {
namespace {

using interfaces::Control;
using namespace ui::test;

constexpr char FontsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// A toolkit that notes, for each message box, whether the temporary folder was empty then.
class WatchingToolkit : public doubles::FakeToolkit {
public:
    explicit WatchingToolkit(const std::filesystem::path& temp) : temp_(temp) {}
    std::vector<bool> tempEmptyAtBox;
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
    doubles::FakePlatform f;
    WatchingToolkit toolkit{f.files.Map("C:\\Temp")};
    interfaces::Platform p{.files = f.files, .process = f.process, .toolkit = toolkit, .window = f.window,
                           .registry = f.registry, .fonts = f.fonts, .system = f.system, .shell = f.shell};
    const std::vector<std::string> userFiles = {"License.txt", "Readme.txt", "Sample.ttf", "kernbox.dat"};

    explicit RunBench(const std::string& tail) {
        for (const char* folder : {"C:\\Temp", "C:\\Windows\\Fonts", "C:\\Program"})
            std::filesystem::create_directories(f.files.Map(folder));
        f.files.Put(Exe, "MZ stub image" + Package({}));
        f.fonts.faces[Folder + "Sample.ttf"] = "Sample Sans";
        f.process.commandTail = tail;
        for (const std::string& name : userFiles) f.files.Put(name, "the user's own " + name);
    }
    int Execute() {
        InstallerRun run(p, "https://vendor.example/", "https://maker.example/");
        return run.Execute();
    }
    void Close() {
        bool cancel = false;
        f.window.events->Form_Unload(cancel);
    }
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        RunBench b(c.tail);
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
        b.toolkit.actions.push_back([&] { b.f.window.events->cmdCancel_Click(); });
        EXPECT_EQ(b.Execute(), c.exitCode);
        EXPECT_TRUE(b.TempEmpty());
        EXPECT_TRUE(b.UserFilesIntact());
        EXPECT_EQ(b.toolkit.actions.empty(), c.windowShown);  // the wizard alone waits for the user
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
        EXPECT_EQ(b.toolkit.tempEmptyAtBox, std::vector<bool>{true});
        EXPECT_TRUE(b.UserFilesIntact());
    }
}

}  // namespace
}  // namespace typloom::ui
