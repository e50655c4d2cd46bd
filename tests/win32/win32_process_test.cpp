#include "backends/win32/win32_process.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/win32/win32_files.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {
namespace {

TEST(Win32RunningExe, FolderAndBaseNameNameTheRunningExecutable) {
    Win32Process process;
    const std::string folder = process.ExeFolder(), base = process.ExeBaseName();
    EXPECT_EQ(base, "typloom_tests");
    ASSERT_GE(folder.size(), 3u);
    EXPECT_EQ(folder[1], ':');
    EXPECT_NE(folder.back(), '\\');
    // The running executable can be read, as the package reader reads itself.
    Win32Files files;
    auto self = files.OpenRead(folder + "\\" + base + ".exe");
    EXPECT_GT(self->Length(), 1000);
    EXPECT_EQ(self->ReadAt(0, 2), "MZ");
}

TEST(Win32RunningExe, TheTailOfThisRunHoldsNoProgramName) {
    Win32Process process;
    const std::string tail = process.CommandTail();
    EXPECT_EQ(tail.find("typloom_tests"), std::string::npos) << tail;
    if (__argc == 1) {
        EXPECT_EQ(tail, "");
    }
}

// Run only as the child of the next test: stops with 42 when the tail is the expected one.
constexpr char ExpectedTailVariable[] = "TYPLOOM_EXPECTED_TAIL";

TEST(Win32ProcessChild, DISABLED_StopsAfterCheckingTheTail) {
    char expected[512] = {};
    if (GetEnvironmentVariableA(ExpectedTailVariable, expected, sizeof expected) == 0)
        GTEST_SKIP() << "only run by Win32Process.StopEndsTheProcessWithItsCode";
    Win32Process process;
    process.Stop(process.CommandTail() == expected ? 42 : 43);
}

TEST(Win32Process, StopEndsTheProcessWithItsCode) {
    char self[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string tail =
        "--gtest_also_run_disabled_tests --gtest_filter=Win32ProcessChild.DISABLED_StopsAfterCheckingTheTail "
        " \"a  b\" /I";
    std::string commandLine = "\"";
    commandLine.append(self).append("\"  \t").append(tail);

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Handle nul(CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                           nullptr));
    ASSERT_TRUE(nul.valid());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nul.get();
    startup.hStdInput = nullptr;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(SetEnvironmentVariableA(ExpectedTailVariable, tail.c_str()));
    BOOL started = CreateProcessA(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                  &child);
    SetEnvironmentVariableA(ExpectedTailVariable, nullptr);
    ASSERT_TRUE(started) << GetLastError();
    Handle process(child.hProcess), thread(child.hThread);
    ASSERT_EQ(WaitForSingleObject(process.get(), INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process.get(), &code));
    EXPECT_EQ(code, 42u) << "43: the child's tail was not the one passed; 0: Stop returned";
}

}  // namespace
}  // namespace typloom::win32
