#include "backends/win32/win32_process.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/win32/utf16.h"
#include "backends/win32/win32_files.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_system.h"
#include "interfaces/failure.h"
#include "../failure_of.h"
#include "../throwing_wait.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

using test::ScratchFolder;
using typloom::test::ThrownFailure;

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && lstrcmpiA(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

TEST(Win32RunningExe, PathAndFolderNameTheRunningExecutable) {
    Win32Process process;
    const std::string path = process.ExePath(), folder = process.ExeFolder();
    EXPECT_TRUE(EndsWithNoCase(path, "\\typloom_tests.exe")) << path;
    ASSERT_GE(folder.size(), 3u);
    EXPECT_EQ(folder[1], ':');
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_EQ(path.substr(0, folder.size()), folder);
    EXPECT_EQ(path.find('\\', folder.size()), std::string::npos) << path;
    // The running executable can be read, as the package reader reads itself.
    Win32Files files;
    auto self = files.OpenRead(path);
    EXPECT_GT(self->Length(), 1000);
    EXPECT_EQ(self->ReadAt(0, 2), "MZ");
    EXPECT_EQ(process.ProcessId(), GetCurrentProcessId());
}

TEST(Win32RunningExe, TheTailOfThisRunHoldsNoProgramName) {
    Win32Process process;
    const std::string tail = process.CommandTail();
    EXPECT_EQ(tail.find("typloom_tests"), std::string::npos) << tail;
    // The arguments this run was given, and nothing before them.
    if (__argc == 1) {
        EXPECT_EQ(tail, "");
    } else {
        EXPECT_NE(tail.find(__argv[1]), std::string::npos) << tail;
        EXPECT_NE(tail.find(__argv[__argc - 1]), std::string::npos) << tail;
    }
}

// An environment variable set to a value for the scope of a case, then as it was.
class TemporaryVariable {
public:
    TemporaryVariable(const wchar_t* name, const std::wstring& value) : name_(name) {
        DWORD n = GetEnvironmentVariableW(name, saved_, MAX_PATH * 2);
        had_ = n > 0 && n < MAX_PATH * 2;
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~TemporaryVariable() { SetEnvironmentVariableW(name_, had_ ? saved_ : nullptr); }
    TemporaryVariable(const TemporaryVariable&) = delete;
    TemporaryVariable& operator=(const TemporaryVariable&) = delete;

private:
    const wchar_t* name_;
    wchar_t saved_[MAX_PATH * 2] = {};
    bool had_ = false;
};

TEST(Win32TempFolder, IsAnExistingFolderEndingInABackslash) {
    const std::optional<std::string> temp = Win32Process().TempFolder();
    ASSERT_TRUE(temp.has_value());
    ASSERT_FALSE(temp->empty());
    EXPECT_EQ(temp->back(), '\\');
    DWORD attributes = GetFileAttributesW(Wide(*temp).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32TempFolder, IsWhatTmpSaysOrNoneWhenItDoesNotFit) {
    struct Case {
        std::wstring tmp;
        std::optional<std::string> folder;  // UTF-8
    };
    for (const Case& c : {
             Case{L"C:\\typloom-temp", "C:\\typloom-temp\\"},
             Case{L"C:\\typloom-temp\\", "C:\\typloom-temp\\"},
             Case{L"C:\\Временные 一時 Café", "C:\\Временные 一時 Café\\"},
             Case{L"C:\\" + std::wstring(MAX_PATH, L'a'), std::nullopt},
         }) {
        SCOPED_TRACE(Narrow(c.tmp));
        TemporaryVariable tmp(L"TMP", c.tmp);
        EXPECT_EQ(Win32Process().TempFolder(), c.folder);
    }
}

// Run only as the child of the next test: ends with 42 when its path and tail are the
// expected ones, 43 when they are not.
constexpr wchar_t ExpectedTailVariable[] = L"TYPLOOM_EXPECTED_TAIL";
constexpr wchar_t ExpectedPathVariable[] = L"TYPLOOM_EXPECTED_PATH";

std::optional<std::string> Variable(const wchar_t* name) {
    wchar_t value[1024] = {};
    const DWORD n = GetEnvironmentVariableW(name, value, 1024);
    if (n == 0 || n >= 1024) return std::nullopt;
    return Narrow(value);
}

TEST(Win32ProcessChild, DISABLED_EndsAfterCheckingPathAndTail) {
    const std::optional<std::string> tail = Variable(ExpectedTailVariable), path = Variable(ExpectedPathVariable);
    if (!tail || !path) GTEST_SKIP() << "only run by Win32Process.PathAndTailComeBackWhole";
    Win32Process process;
    ExitProcess(process.CommandTail() == *tail && process.ExePath() == *path ? 42 : 43);
}

// This program copied to a folder of the name, run with a tail that begins with `arguments`.
DWORD ExitCodeOfCopyIn(const test::ScratchFolder& dir, const std::string& name, const std::string& arguments) {
    wchar_t self[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::string folder = dir / name, copy = folder + "\\" + name + ".exe";
    if (!CreateDirectoryW(Wide(folder).c_str(), nullptr) || !CopyFileW(self, Wide(copy).c_str(), TRUE)) return 1;
    const std::string tail = arguments + " --gtest_also_run_disabled_tests"
                                         " --gtest_filter=Win32ProcessChild.DISABLED_EndsAfterCheckingPathAndTail";
    std::wstring commandLine = L"\"" + Wide(copy) + L"\"  \t" + Wide(tail);

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Handle nul(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                           nullptr));
    if (!nul.valid()) return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul.get();
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION child{};
    BOOL started;
    {
        TemporaryVariable expectedTail(ExpectedTailVariable, Wide(tail));
        TemporaryVariable expectedPath(ExpectedPathVariable, Wide(copy));
        started = CreateProcessW(Wide(copy).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                 &startup, &child);
    }
    if (!started) return 3;
    Handle process(child.hProcess), thread(child.hThread);
    DWORD code = 4;
    if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0) return 5;
    if (!GetExitCodeProcess(process.get(), &code)) return 6;
    return code;
}

TEST(Win32Process, PathAndTailComeBackWhole) {
    test::ScratchFolder dir;
    struct Case {
        const char* folder;  // and the copy's name
        const char* arguments;
    };
    for (Case c : {Case{"plain", "\"a  b\" /I"}, Case{"Шрифты 字体 Café", "/I \"Файл 文字.ttf\""}}) {
        SCOPED_TRACE(c.folder);
        // 43: the child's path or tail was not the one passed; under 10: the child did not run.
        EXPECT_EQ(ExitCodeOfCopyIn(dir, c.folder, c.arguments), 42u);
    }
}

// Every item once, on the workers at once, no worker number twice at the same time; failures
// thrown and caught on the workers; the caller waits, told now and then how far they are: item 1
// ends only once the caller has been told, which it must be within the deadline.
TEST(Win32Workers, RunEveryItemOnceAndTellTheWaitingCaller) {
    constexpr DWORD TellingDeadlineMs = 10000;
    Win32Process process;
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{97}}) {
        Handle tellingSeen(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(tellingSeen.valid());
        std::atomic<bool> item1Heard{false};
        std::vector<std::atomic<int>> runs(count);
        std::atomic<bool> busy[interfaces::WorkersAtOnce] = {};
        std::atomic<int> overlaps{0}, caught{0}, badWorker{0};
        std::vector<std::size_t> told;
        process.ForEachAtOnce(
            count,
            [&](std::size_t item, unsigned worker) {
                if (worker >= interfaces::WorkersAtOnce) {
                    ++badWorker;
                    return;
                }
                if (busy[worker].exchange(true)) ++overlaps;
                ++runs[item];
                try {
                    if (item % 3 == 0) throw Failure(static_cast<long>(item), "item " + std::to_string(item));
                } catch (const Failure& f) {
                    if (f.number == static_cast<long>(item)) ++caught;
                }
                if (item == 1) item1Heard = WaitForSingleObject(tellingSeen.get(), TellingDeadlineMs) == WAIT_OBJECT_0;
                busy[worker] = false;
            },
            [&](std::size_t done) {
                told.push_back(done);
                SetEvent(tellingSeen.get());
            });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i], 1) << "item " << i << " of " << count;
        EXPECT_EQ(overlaps, 0);
        EXPECT_EQ(badWorker, 0);
        EXPECT_EQ(caught, static_cast<int>((count + 2) / 3));
        for (std::size_t done : told) EXPECT_LE(done, count);
        if (count >= 2) {
            EXPECT_TRUE(item1Heard) << count << ": the caller was not told while item 1 waited";
        }
    }
}

TEST(Win32Workers, NoTaskOutlivesAFailedWait) {
    Win32Process process;
    typloom::test::ExpectNoTaskOutlivesAFailedWait(process);
}

// Whether another thread takes the lock `name` within `waitMs`; it lets go at once.
bool TakenElsewhere(const std::string& name, std::uint32_t waitMs) {
    bool taken = false;
    std::thread([&] { taken = Win32Process().TakeLock(name, waitMs) != nullptr; }).join();
    return taken;
}

// A mutex belongs to a thread: the one that holds it takes it again, another waits its time and
// gets none, until it is let go or its holder ends without letting go.
TEST(Win32Lock, IsTakenByOneThreadAtATime) {
    const std::string name = "Local\\Typloom-test-lock-" + std::to_string(GetCurrentProcessId());
    Win32Process process;
    {
        const auto held = process.TakeLock(name, 0);
        ASSERT_NE(held, nullptr);
        const DWORD began = GetTickCount();
        EXPECT_FALSE(TakenElsewhere(name, 200));
        EXPECT_GE(GetTickCount() - began, 150u);
        EXPECT_NE(process.TakeLock(name, 0), nullptr);
    }
    EXPECT_TRUE(TakenElsewhere(name, 0));
    // A holder that ended holding it: abandoned, and taken by the next.
    std::thread([&] { Win32Process().TakeLock(name, 0).release(); }).join();
    EXPECT_NE(process.TakeLock(name, 1000), nullptr);

    Failure f = ThrownFailure([&] { process.TakeLock("Global\\no\\such", 0); });
    EXPECT_NE(f.number, 0);
    EXPECT_EQ(f.description, "Making the lock \"Global\\no\\such\": " + SystemMessage(static_cast<unsigned long>(f.number)));
}

// The folder this process stands in, in UTF-8.
std::string CurrentFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD n = GetCurrentDirectoryW(MAX_PATH + 1, folder);
    return Narrow(std::wstring_view(folder, n));
}

TEST(Win32CurrentFolder, IsTheOneGivenOrAFailureNamingIt) {
    const std::string before = CurrentFolder();
    Win32Process process;
    {
        ScratchFolder dir;
        const std::string folder = dir / "Ünïcode 文件夹";
        ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
        process.SetCurrentFolder(folder);
        EXPECT_EQ(lstrcmpiW(Wide(CurrentFolder()).c_str(), Wide(folder).c_str()), 0) << CurrentFolder();

        const std::string missing = dir / "missing";
        Failure f = ThrownFailure([&] { process.SetCurrentFolder(missing); });
        EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(f.description,
                  "Making \"" + missing + "\" the current folder: " + SystemMessage(ERROR_FILE_NOT_FOUND));
        EXPECT_EQ(lstrcmpiW(Wide(CurrentFolder()).c_str(), Wide(folder).c_str()), 0) << CurrentFolder();
        process.SetCurrentFolder(before);  // so that the scratch folder can go
    }
    EXPECT_EQ(CurrentFolder(), before);
}

}  // namespace
}  // namespace typloom::win32
