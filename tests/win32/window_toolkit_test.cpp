/*
 * Checks how the toolkit's message loop ends and what it returns: after a quit, after
 * EndMessageLoop, after the window closes, and after a handler throws. A test makes its recorder
 * first and a WindowRun over it, puts messages or a quit in the thread's queue, and then runs the
 * loop under a Watchdog. The recorder's calls show which events reached the logic, and a further
 * ProcessMessages shows that what is still queued raises none. The queue and Watchdog::fired
 * outlive a single run, so the failure test also looks for a quit left behind.
 */
#include "backends/win32/window_toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "interfaces/failure.h"
#include "backends/doubles/recording_events.h"
#include "ui/wizard_input.h"
#include "ui/wizard_layout.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

using Recorder = doubles::RecordingEvents;

// Ends a message loop that has not ended by itself within a few seconds, and tells.
class Watchdog {
public:
    // The timer belongs to no window, so Fire runs only when the loop under test dispatches its
    // message. It therefore cannot run before fired is reset here.
    Watchdog() : timer_(SetTimer(nullptr, 0, 3000, &Fire)) { fired = false; }
    ~Watchdog() { KillTimer(nullptr, timer_); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // Static because the timer's callback gets no pointer to the object; only one Watchdog may
    // live at a time.
    static inline bool fired = false;

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
        fired = true;
        PostQuitMessage(99);
    }
    UINT_PTR timer_;
};

// The main window, made, and the toolkit over it, for one run.
struct WindowRun {
    // The window raises events long after this returns, so the recorder must be declared before
    // the run and outlive it.
    explicit WindowRun(interfaces::WindowEvents& events) { window.Create(events, ui::WizardLayout(), input); }
    // The members are made in this order and destroyed in reverse: the input is there before
    // Create uses it, and the toolkit goes before the window it refers to.
    const ui::WizardInput input;
    Win32MainWindow window{GetModuleHandleA(nullptr)};
    Win32Toolkit toolkit{GetModuleHandleA(nullptr), window};
};

// A pointer move over the window's bare surface, which raises OnSurfaceHovered.
void PostMove(HWND h) { PostMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(300, 270)); }

// Takes the quit out of the queue as it looks, so a second call tells nothing about the first.
bool QuitLeft() {
    MSG m;
    return PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

class Win32Loop : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running.
        if (!test::CanMakeWindows()) GTEST_SKIP() << test::NoWindowsReason;
    }
};

TEST_F(Win32Loop, AQuitTakenWhileMessagesWereProcessedEndsTheLoopAtOnce) {
    Recorder events;
    WindowRun run(events);
    PostQuitMessage(0);  // the window went while the package loaded
    run.toolkit.ProcessMessages();
    Watchdog watchdog;
    EXPECT_EQ(run.toolkit.RunMessageLoop(), std::nullopt);
    // The loop's result carries no quit code, so fired is what tells a loop that ended by itself
    // from one the timer ended.
    EXPECT_FALSE(Watchdog::fired) << "the quit was lost";
}

TEST_F(Win32Loop, EndedBeforeItRunsTheLoopReturnsAtOnceAndNoEventGoesOn) {
    Recorder events;
    WindowRun run(events);
    run.toolkit.EndMessageLoop();
    // Sent messages go straight to the window procedure, past the queue; the posted move below
    // covers the other way in.
    SendMessageA(run.window.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 270));
    SendMessageA(run.window.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(run.window.hwnd()));
    PostMove(run.window.hwnd());
    Watchdog watchdog;
    EXPECT_EQ(run.toolkit.RunMessageLoop(), std::nullopt);
    EXPECT_FALSE(Watchdog::fired);
    // Takes out the move the ended loop may have left queued, which must raise nothing either.
    run.toolkit.ProcessMessages();
    EXPECT_TRUE(events.calls.empty());
}

TEST_F(Win32Loop, AHandlerThatEndsTheLoopEndsItAfterItself) {
    struct Ending : Recorder {
        Win32Toolkit* toolkit = nullptr;
        void OnSurfaceHovered() override {
            Recorder::OnSurfaceHovered();
            toolkit->EndMessageLoop();
        }
    } events;
    WindowRun run(events);
    // The toolkit needs the window, and the window needs the events, so the pointer can be set
    // only now.
    events.toolkit = &run.toolkit;
    PostMove(run.window.hwnd());
    // The second move stands behind the one whose handler ends the loop; a single recorded call
    // proves that it was not passed on.
    PostMove(run.window.hwnd());
    Watchdog watchdog;
    EXPECT_EQ(run.toolkit.RunMessageLoop(), std::nullopt);
    EXPECT_FALSE(Watchdog::fired);
    run.toolkit.ProcessMessages();
    EXPECT_EQ(events.calls, std::vector<std::string>{"OnSurfaceHovered"});
}

TEST_F(Win32Loop, TheWindowClosedEndsTheLoop) {
    Recorder events;
    WindowRun run(events);
    PostMessageA(run.window.hwnd(), WM_CLOSE, 0, 0);
    Watchdog watchdog;
    EXPECT_EQ(run.toolkit.RunMessageLoop(), std::nullopt);
    EXPECT_FALSE(Watchdog::fired);
    EXPECT_EQ(events.calls, std::vector<std::string>{"OnClose"});
    // Here the close destroyed the window, unlike a close that comes after EndMessageLoop.
    EXPECT_EQ(run.window.hwnd(), nullptr);
}

// A failure in a window's handler ends the loop, which returns its description; the process
// goes on, and no later event reaches the logic.
TEST_F(Win32Loop, AHandlersFailureIsReturnedByTheLoop) {
    enum class When { InTheLoop, WhileProcessing, AfterEndingTheLoop };
    struct Failing : Recorder {
        std::function<void()> fail;
        Win32Toolkit* endFirst = nullptr;
        void OnSurfaceHovered() override {
            Recorder::OnSurfaceHovered();
            if (endFirst) endFirst->EndMessageLoop();
            fail();
        }
    };
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string description;
        When when;
    };
    const Case cases[] = {
        {"a failure", [] { throw Failure(5, "Reading \"x\" failed."); }, "Reading \"x\" failed.", When::InTheLoop},
        {"out of memory", [] { throw std::bad_alloc(); }, OutOfMemory().description, When::InTheLoop},
        {"anything else", [] { throw 42; }, "Unexpected failure.", When::InTheLoop},
        // As while the package loads.
        {"while processing", [] { throw Failure(5, "Late."); }, "Late.", When::WhileProcessing},
        {"after ending the loop", [] { throw Failure(5, "Last."); }, "Last.", When::AfterEndingTheLoop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Failing events;
        events.fail = c.fail;
        WindowRun run(events);
        // The handler then ends the loop before it throws, and the failure must still be returned.
        if (c.when == When::AfterEndingTheLoop) events.endFirst = &run.toolkit;
        PostMove(run.window.hwnd());
        PostMove(run.window.hwnd());
        // The second move and the close wait behind the failing move. One recorded call and a
        // window that still exists show that neither took effect.
        PostMessageA(run.window.hwnd(), WM_CLOSE, 0, 0);
        // The failure is thrown here, outside the loop, and has to be kept until RunMessageLoop
        // returns it.
        if (c.when == When::WhileProcessing) run.toolkit.ProcessMessages();
        Watchdog watchdog;
        EXPECT_EQ(run.toolkit.RunMessageLoop(), c.description);
        EXPECT_FALSE(Watchdog::fired);
        // Nothing is left that would close the box reporting it.
        EXPECT_FALSE(QuitLeft());
        run.toolkit.ProcessMessages();
        EXPECT_EQ(events.calls, std::vector<std::string>{"OnSurfaceHovered"});
        EXPECT_TRUE(IsWindow(run.window.hwnd()));
    }
}

}  // namespace
}  // namespace typloom::win32
