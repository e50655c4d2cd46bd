#include "backends/win32/win32_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "backends/win32/ansi.h"
#include "backends/win32/win32_files.h"
#include "backends/win32/win32_handles.h"

namespace typloom::win32 {
namespace {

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

// TMP set to a value for the scope of a case, then as it was.
class TemporaryTmp {
public:
    explicit TemporaryTmp(const std::string& value) {
        DWORD n = GetEnvironmentVariableA("TMP", saved_, sizeof saved_);
        had_ = n > 0 && n < sizeof saved_;
        SetEnvironmentVariableA("TMP", value.c_str());
    }
    ~TemporaryTmp() { SetEnvironmentVariableA("TMP", had_ ? saved_ : nullptr); }
    TemporaryTmp(const TemporaryTmp&) = delete;
    TemporaryTmp& operator=(const TemporaryTmp&) = delete;

private:
    char saved_[MAX_PATH * 2] = {};
    bool had_ = false;
};

TEST(Win32TempFolder, IsAnExistingFolderEndingInABackslash) {
    const std::optional<std::string> temp = Win32Process().TempFolder();
    ASSERT_TRUE(temp.has_value());
    ASSERT_FALSE(temp->empty());
    EXPECT_EQ(temp->back(), '\\');
    DWORD attributes = GetFileAttributesA(ToAnsi(*temp).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Win32TempFolder, IsWhatTmpSaysOrNoneWhenItDoesNotFit) {
    struct Case {
        std::string tmp;  // ANSI
        std::optional<std::string> folder;  // UTF-8
    };
    std::vector<Case> cases = {{"C:\\typloom-temp", "C:\\typloom-temp\\"},
                               {"C:\\typloom-temp\\", "C:\\typloom-temp\\"},
                               {"C:\\" + std::string(MAX_PATH, 'a'), std::nullopt}};
    if (GetACP() == 1252) cases.push_back({"C:\\Caf\xE9", "C:\\Caf\xC3\xA9\\"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmp);
        TemporaryTmp tmp(c.tmp);
        EXPECT_EQ(Win32Process().TempFolder(), c.folder);
    }
}

// Run only as the child of the next test: ends with 42 when the tail is the expected one.
constexpr char ExpectedTailVariable[] = "TYPLOOM_EXPECTED_TAIL";

TEST(Win32ProcessChild, DISABLED_EndsAfterCheckingTheTail) {
    char expected[512] = {};
    if (GetEnvironmentVariableA(ExpectedTailVariable, expected, sizeof expected) == 0)
        GTEST_SKIP() << "only run by Win32Process.TheTailIsWhatFollowsTheQuotedProgramAndItsBlanks";
    ExitProcess(Win32Process().CommandTail() == expected ? 42 : 43);
}

TEST(Win32Process, TheTailIsWhatFollowsTheQuotedProgramAndItsBlanks) {
    char self[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string tail =
        "--gtest_also_run_disabled_tests --gtest_filter=Win32ProcessChild.DISABLED_EndsAfterCheckingTheTail "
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
    EXPECT_EQ(code, 42u) << "43: the child's tail was not the one passed; else the child did not check it";
}

}  // namespace
}  // namespace typloom::win32
