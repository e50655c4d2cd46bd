/*
 * Puts the Win32 file layer to work on real files in a scratch folder and checks what it returns,
 * what it throws and what is left on disk. Most tests share one fixture; an expected failure is
 * caught with ThrownFailure and then checked, as a rule, for the system's error number or for a
 * description that names the path. Where the layer's own answer would prove too little, raw system
 * calls act as the other program or the independent witness. The tests of moves at restart change
 * a machine-wide registry value, so their fixture reads it before the body and writes it back
 * afterwards.
 */
#include "backends/win32/win32_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "interfaces/failure.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_system.h"
#include "ui/file_log.h"
#include "../failure_of.h"
#include "win32_test_support.h"

namespace typloom::win32 {
namespace {

using test::ScratchFolder;

using typloom::test::ThrownFailure;

// The code page is a setting of the machine, and the bytes that two tests expect hold under 1252
// alone (the euro sign as 0x80, for one), so they skip themselves elsewhere.
bool IsCodePage1252() { return GetACP() == 1252; }

// GoogleTest builds a new fixture object for each test. Readers, writers and handles that a body
// keeps as locals are destroyed before dir is, so nothing a test opened is still open when the
// folder's turn comes.
class Win32FilesTest : public ::testing::Test {
protected:
    ScratchFolder dir;
    Win32Files files;
};

// CreateFolder has three outcomes: true when it made the folder, false when the name is taken by a
// folder or a file, and a Failure when the parent is missing.
TEST_F(Win32FilesTest, FoldersAreMadeOnceListedAndRemovedWhenEmpty) {
    const std::string folder = dir / "run";
    EXPECT_TRUE(files.CreateFolder(folder));
    EXPECT_FALSE(files.CreateFolder(folder));  // it exists now
    files.WriteFile(dir / "file", "x");
    EXPECT_FALSE(files.CreateFolder(dir / "file"));  // a file of that name
    // Two levels are missing above the last one; the call fails instead of making them on the way.
    EXPECT_EQ(ThrownFailure([&] { files.CreateFolder(dir / "no\\such\\run"); }).number, ERROR_PATH_NOT_FOUND);

    EXPECT_TRUE(files.FilesIn(folder).empty());
    files.WriteFile(folder + "\\a.ttf", "a");
    files.WriteFile(folder + "\\~TEMP.FOT", "b");
    ASSERT_TRUE(files.CreateFolder(folder + "\\sub"));
    // Sorted, so that the test does not depend on the order of the listing: 'a' is 0x61 and '~' is
    // 0x7E. The folder "sub" must not appear among the files.
    auto names = files.FilesIn(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.ttf", "~TEMP.FOT"}));

    // RemoveFolder does not empty a folder for its caller: the subfolder and both files have to go
    // first.
    EXPECT_THROW(files.RemoveFolder(folder), Failure);  // not empty
    files.RemoveFolder(folder + "\\sub");
    for (const auto& name : names) files.DeleteFile(folder + "\\" + name);
    files.RemoveFolder(folder);
    // The system is asked directly because FileExists is false for a folder that still stands,
    // too.
    EXPECT_EQ(GetFileAttributesW(Wide(folder).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Win32FilesTest, FoldersInListsOnlyTheFoldersDirectlyInside) {
    EXPECT_TRUE(files.FoldersIn(dir.path()).empty());
    for (const char* name : {"Typloom-12", "Typloom-7", "a.b"}) ASSERT_TRUE(files.CreateFolder(dir / name));
    // One level further down, so it must stay out of the list; its parent "a.b" must be in it,
    // although its name looks like a file's with an extension.
    ASSERT_TRUE(files.CreateFolder(dir / "a.b\\deeper"));
    files.WriteFile(dir / "file.ttf", "x");
    auto names = files.FoldersIn(dir.path());
    std::sort(names.begin(), names.end());
    // In byte order '1' comes before '7', and capitals before small letters.
    EXPECT_EQ(names, (std::vector<std::string>{"Typloom-12", "Typloom-7", "a.b"}));
    EXPECT_EQ(files.FilesIn(dir.path()), std::vector<std::string>{"file.ttf"});

    const std::string missing = dir / "missing";
    // The number is that of a missing path, not of a missing file: what is absent is the folder to
    // search, not an entry in it.
    Failure f = ThrownFailure([&] { files.FoldersIn(missing); });
    EXPECT_EQ(f.number, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(f.description, "Listing the folder \"" + missing + "\": " + SystemMessage(ERROR_PATH_NOT_FOUND));
}

// Wine keeps no folder's descriptor (it reports one made from the host's file modes): what the
// private folder allows is checked over the doubles.
TEST_F(Win32FilesTest, APrivateFolderIsMadeOnlyWhereNothingOfItsNameIs) {
    const std::string folder = dir / "Typloom-00001234";
    EXPECT_TRUE(files.CreatePrivateFolder(folder));
    // The maker's own second call is refused as well, so true means that the folder was made by
    // this very call.
    EXPECT_FALSE(files.CreatePrivateFolder(folder));
    files.WriteFile(dir / "file", "x");
    EXPECT_FALSE(files.CreatePrivateFolder(dir / "file"));
    EXPECT_EQ(ThrownFailure([&] { files.CreatePrivateFolder(dir / "no\\such\\run"); }).number, ERROR_PATH_NOT_FOUND);
    // The program folder keeps the same rule: true when made, false when the name is taken.
    EXPECT_TRUE(files.CreateProgramFolder(dir / "Program"));
    EXPECT_FALSE(files.CreateProgramFolder(dir / "Program"));
    files.RemoveFolder(dir / "Program");

    // Its maker works in it, and a file moved out takes the permissions of its new folder.
    files.WriteFile(folder + "\\a.ttf", "a");
    // A file moved within a volume keeps the permissions it had, so InheritPermissions comes after
    // the move, on the new path.
    files.MoveFile(folder + "\\a.ttf", dir / "a.ttf");
    files.InheritPermissions(dir / "a.ttf");
    EXPECT_EQ(files.ReadBytes(dir / "a.ttf"), "a");
    // This succeeds because the move has left the folder empty.
    files.RemoveFolder(folder);

    const std::string missing = dir / "missing.ttf";
    Failure f = ThrownFailure([&] { files.InheritPermissions(missing); });
    // Here the folder exists and just the file is missing, hence the file's number and not the
    // path's.
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(f.description, "Giving \"" + missing + "\" the permissions of its folder: " + SystemMessage(ERROR_FILE_NOT_FOUND));
}

// A link to a folder made on the host's side: a Unix symbolic link, which Wine shows as a
// reparse point, as Windows shows a junction. Wine removes no such link, the host's rm does.
// Made() is false where there is no host (on Windows).
class HostFolderLink {
public:
    // Made() turns true after three steps: both paths have a host form, ln was started, and the
    // link has appeared. The link's host path is worked out here once and kept for the destructor.
    HostFolderLink(const std::string& link, const std::string& target) : link_(link), hostLink_(HostPath(link)) {
        const std::wstring hostTarget = HostPath(target);
        // The order matters: without a host the paths are empty and the chain stops before any
        // program is started. Z: is the drive on which Wine shows the host's root by default.
        made_ = !hostTarget.empty() && !hostLink_.empty() &&
                RunOnHost(L"Z:\\bin\\ln -s " + hostTarget + L" " + hostLink_) && AwaitLink(true);
    }
    // Waits until the link is gone, since rm may still be running when RunOnHost returns. A test's
    // link is a local, so this happens before the scratch folder is destroyed.
    ~HostFolderLink() {
        if (made_ && RunOnHost(L"Z:\\bin\\rm " + hostLink_)) AwaitLink(false);
    }
    // A copy would run rm a second time on the same link.
    HostFolderLink(const HostFolderLink&) = delete;
    HostFolderLink& operator=(const HostFolderLink&) = delete;
    bool Made() const { return made_; }

private:
    using UnixNameFunction = char*(CDECL*)(const wchar_t*);

    // The host's path of a Windows path, quoted; empty without a host.
    static std::wstring HostPath(const std::string& path) {
        // Wine's kernel32 exports this function and Windows' does not, so a null pointer here is
        // how the absence of a host is noticed. The step through void* avoids compiler warnings
        // about casts between unlike function types.
        auto unixName = reinterpret_cast<UnixNameFunction>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        char* name = unixName ? unixName(Wide(path).c_str()) : nullptr;
        if (!name) return L"";
        // The quotes keep a path with spaces together as one argument of ln or rm.
        const std::wstring quoted = L"\"" + Wide(name) + L"\"";
        // Wine allocates the name on the process heap and leaves the freeing to the caller; by now
        // it has been copied into quoted.
        HeapFree(GetProcessHeap(), 0, name);
        return quoted;
    }
    // Wine starts a host program as it is, but does not tell when it ends.
    static bool RunOnHost(std::wstring commandLine) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // CreateProcessW may write into its command line, so it gets the buffer of a string passed
        // by value, not a constant. With no application name given, the program is the first word
        // of that line.
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        // Closing the handles does not end the program; it merely gives up our hold on it. True
        // therefore means started, not finished, and AwaitLink does the waiting.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }
    bool AwaitLink(bool there) const {
        // Looks up to 500 times, 10 ms apart, so it gives up after about five seconds. The link's
        // own attributes show whether it is there; `there` says which of the two states is
        // awaited.
        for (int i = 0; i < 500; ++i) {
            if ((GetFileAttributesW(Wide(link_).c_str()) != INVALID_FILE_ATTRIBUTES) == there) return true;
            Sleep(10);
        }
        return false;
    }

    // The same link twice: link_ is the Windows path that AwaitLink polls, hostLink_ the quoted
    // host path given to ln and rm.
    std::string link_;
    std::wstring hostLink_;
    bool made_ = false;
};

TEST_F(Win32FilesTest, ALinkToAFolderIsNeitherListedNorHeldAsOne) {
    const std::string target = dir / "target", link = dir / "Typloom-0000ABCD";
    ASSERT_TRUE(files.CreateFolder(target));
    files.WriteFile(target + "\\typloom.lock", "");
    HostFolderLink planted(link, target);
    if (!planted.Made()) GTEST_SKIP() << "no host to make a symbolic link on";
    // The premise of the test: the link carries the directory attribute too, so a listing that
    // looked at that bit alone would report it as a folder.
    ASSERT_EQ(GetFileAttributesW(Wide(link).c_str()),
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    EXPECT_EQ(files.FoldersIn(dir.path()), std::vector<std::string>{"target"});
    EXPECT_TRUE(files.FilesIn(dir.path()).empty());
    // A link is refused with null, not with a Failure; the real folder behind it can be held.
    EXPECT_EQ(files.HoldFolder(link), nullptr);
    EXPECT_NE(files.HoldFolder(target), nullptr);
}

TEST_F(Win32FilesTest, AHeldFolderCannotBeRenamedWhileWhatIsInItChanges) {
    const std::string folder = dir / "held";
    ASSERT_TRUE(files.CreateFolder(folder));
    {
        // The hold lasts as long as this object, hence the inner block: its end lets go, and the
        // folder can be removed below.
        const auto held = files.HoldFolder(folder);
        ASSERT_NE(held, nullptr);
        // A raw call, so that the system's own error can be read straight afterwards. A sharing
        // violation shows that the open hold is what stops the rename.
        EXPECT_FALSE(MoveFileExW(Wide(folder).c_str(), Wide(dir / "moved").c_str(), 0));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        files.WriteFile(folder + "\\a.ttf", "a");
        files.DeleteFile(folder + "\\a.ttf");
    }
    files.RemoveFolder(folder);  // let go
    files.WriteFile(dir / "file", "x");
    // A file, a missing name and a missing parent each give null; none of them throws.
    for (const std::string& none : {dir / "file", dir / "missing", dir / "no\\such"})
        EXPECT_EQ(files.HoldFolder(none), nullptr) << none;
}

TEST_F(Win32FilesTest, AWriterAppendsPieces) {
    {
        // The block destroys the writer before the file is read back, since a file made by Create
        // is closed to others while it is being written.
        auto out = files.Create(dir / "pieces.bin");
        out->Write("abc");
        out->Write("");
        out->Write(std::string(3, '\0'));
    }
    // Three bytes, none, then three NULs make six. The length is spelt out because a string built
    // from the literal alone would end at its first NUL.
    EXPECT_EQ(files.ReadBytes(dir / "pieces.bin"), std::string("abc\0\0\0", 6));
}

// A file opened as a program opens one to read it while another writes it (a log viewer, a
// deployment tool's agent); none when the writer does not let it.
Handle OpenToFollow(const std::string& path) {
    // Sharing is checked both ways: a reader that did not allow writing would be refused because
    // the writer is already there, whatever the writer itself allows.
    return Handle(CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
}

// The run's log is read by others while the run writes it; nobody else writes or deletes it
// meanwhile. The other files a run creates are its own alone.
TEST_F(Win32FilesTest, TheLogCanBeReadWhileTheRunWritesIt) {
    const std::string path = dir / "run.log";
    Win32SystemInfo system;
    ui::FileLog log(files, system);
    log.Open(path);
    log.Line("first");
    Handle reader = OpenToFollow(path);
    ASSERT_TRUE(reader.valid()) << GetLastError();
    log.Line("second");  // the writer goes on while it is read
    std::string read(4096, '\0');
    DWORD got = 0;
    // One read from the start gets both lines while the log is still open, so each line has
    // reached the system by the time Line returns and does not wait for the log to close.
    ASSERT_TRUE(::ReadFile(reader.get(), read.data(), static_cast<DWORD>(read.size()), &got, nullptr));
    read.resize(got);
    EXPECT_NE(read.find(" first\r\n"), std::string::npos) << read;
    EXPECT_TRUE(read.ends_with(" second\r\n")) << read;

    // This handle allows others to read and write, so the refusal comes from what the log allows,
    // not from what is asked for here.
    Handle writer(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
    // Kept at once, before a later call can replace the thread's last error.
    const DWORD writeError = GetLastError();
    EXPECT_FALSE(writer.valid());
    EXPECT_EQ(writeError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(DeleteFileW(Wide(path).c_str()));

    auto own = files.Create(dir / "own.bin");
    // `own` is still alive here, so this shows the exclusive writer of an ordinary file, in
    // contrast to the log above.
    EXPECT_FALSE(OpenToFollow(dir / "own.bin").valid());
}

TEST_F(Win32FilesTest, ReadsBytesAtTheirPositions) {
    files.WriteFile(dir / "data.bin", "0123456789");
    auto file = files.OpenRead(dir / "data.bin");
    EXPECT_EQ(file->Length(), 10);
    EXPECT_EQ(file->ReadAt(0, 3), "012");
    EXPECT_EQ(file->ReadAt(7, 3), "789");
    EXPECT_EQ(file->ReadAt(4, 1), "4");
    // Reading nothing exactly at the end is allowed, as 10 + 0 does not pass the length of 10.
    // Offset 11 with count 0 is refused in the next test.
    EXPECT_EQ(file->ReadAt(10, 0), "");
    EXPECT_EQ(file->ReadAt(0, 10), "0123456789");
    // Into a buffer of the caller's, the same bytes, and none beyond it.
    std::string buffer = "abcdef";
    // The span covers indexes 1 to 4 of the buffer, which take the file's bytes 3 to 6, "3456";
    // the 'a' before and the 'f' after must survive.
    file->ReadInto(3, std::span<char>(buffer.data() + 1, 4));
    EXPECT_EQ(buffer, "a3456f");
}

TEST_F(Win32FilesTest, ReadingOutsideTheFileFailsNamingTheFile) {
    const std::string path = dir / "data.bin";
    files.WriteFile(path, "0123456789");
    auto file = files.OpenRead(path);
    struct Case {
        std::int64_t offset;
        std::size_t count;
    };
    // Offsets before the start, ranges past the end (8 + 3 = 11 of 10 bytes), a start beyond the
    // end with nothing to read, and a count so large that 1 + count wraps round to 0 in
    // std::size_t, which a plain check of the sum would let through.
    for (Case c : {Case{-1, 1}, Case{-519, 5}, Case{8, 3}, Case{10, 1}, Case{11, 0}, Case{0, 11},
                   Case{1, static_cast<std::size_t>(-1)}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.count));
        Failure f = ThrownFailure([&] { file->ReadAt(c.offset, c.count); });
        EXPECT_NE(f.number, 0);
        EXPECT_NE(f.description.find("Reading \"" + path + "\": "), std::string::npos) << f.description;
        // Leaves out the huge count, for which no buffer can be made; ReadInto must refuse the
        // other ranges just as ReadAt does.
        if (c.count <= 16) {  // a buffer of the count itself
            std::string buffer(c.count, 'x');
            f = ThrownFailure([&] { file->ReadInto(c.offset, buffer); });
            EXPECT_NE(f.description.find("Reading \"" + path + "\": "), std::string::npos) << f.description;
        }
    }
    // The file stays usable after a refused read.
    EXPECT_EQ(file->ReadAt(2, 2), "23");
}

TEST_F(Win32FilesTest, OpeningAMissingFileFailsWithTheSystemsReason) {
    const std::string path = dir / "missing.bin";
    Failure f = ThrownFailure([&] { files.OpenRead(path); });
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    // The shape of the layer's messages: what was being done, the path in quotes, then the
    // system's own text for the number.
    EXPECT_EQ(f.description, "Opening \"" + path + "\": " + SystemMessage(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(ThrownFailure([&] { files.ReadBytes(path); }).number, ERROR_FILE_NOT_FOUND);
}

TEST_F(Win32FilesTest, WriteCreatesOrReplacesTheWholeFileWithTheBytesUnchanged) {
    const std::string path = dir / "out.bin";
    // Nine bytes, among them those that text handling tends to change: a NUL, a CR LF pair and
    // 0x1A. The literal is split because the 'e' of "end" would otherwise be read as a further hex
    // digit.
    const std::string bytes("A\0\r\n\xFF\x1A" "end", 9);
    // Longer than what follows, so that a file written over without being cut would show its old
    // tail.
    files.WriteFile(path, "a much longer text that must not survive");
    files.WriteFile(path, bytes);
    EXPECT_EQ(files.ReadBytes(path), bytes);
    // Writing nothing leaves an empty file; it does not remove the file.
    files.WriteFile(path, "");
    EXPECT_EQ(files.ReadBytes(path), "");
    EXPECT_TRUE(files.FileExists(path));
}

TEST_F(Win32FilesTest, LargeFilesAreWrittenAndReadWhole) {
    const std::string path = dir / "large.bin";
    std::string bytes(40u << 20, '\0');
    // i * 7 repeats every 256 bytes and would make each MiB alike. Adding i >> 20 shifts each MiB
    // by one (its first byte is 0, then 1, then 2), so a block lost, doubled or put in the wrong
    // place shows.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + (i >> 20));
    files.WriteFile(path, bytes);
    auto file = files.OpenRead(path);
    EXPECT_EQ(file->Length(), static_cast<std::int64_t>(bytes.size()));
    // Compared inside EXPECT_TRUE, so that a failure does not print 40 MiB twice.
    EXPECT_TRUE(files.ReadBytes(path) == bytes);
    // Two bytes on either side of the 17 MiB mark.
    EXPECT_EQ(file->ReadAt((17u << 20) - 2, 4), bytes.substr((17u << 20) - 2, 4));
}

TEST_F(Win32FilesTest, WritingIntoAMissingFolderFailsNamingTheFile) {
    const std::string path = dir / "no such folder\\out.bin";
    Failure f = ThrownFailure([&] { files.WriteFile(path, "x"); });
    EXPECT_EQ(f.number, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(f.description, "Creating \"" + path + "\": " + SystemMessage(ERROR_PATH_NOT_FOUND));
}

// A file held open by another is in use, whatever the failure of a move onto it says.
TEST_F(Win32FilesTest, AFileHeldOpenIsInUseAndAMoveOntoItFails) {
    const std::string font = dir / "a.ttf", fresh = dir / "a.ttf.pending";
    files.WriteFile(font, "installed");
    files.WriteFile(fresh, "new");
    EXPECT_FALSE(files.InUse(font));
    // A file that is not there is not in use; the question does not throw.
    EXPECT_FALSE(files.InUse(dir / "missing.ttf"));
    {
        // Share mode 0: no other open for reading, writing or deleting succeeds while this handle
        // lives.
        Handle held(CreateFileW(Wide(font).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held.valid());
        EXPECT_TRUE(files.InUse(font));
        ThrownFailure([&] { files.MoveFile(fresh, font); });
        // A failed move must leave its source whole, so that the same move can be made again once
        // the file is free, as it is below.
        EXPECT_EQ(files.ReadBytes(fresh), "new");
    }
    EXPECT_FALSE(files.InUse(font));
    files.MoveFile(fresh, font);
    EXPECT_EQ(files.ReadBytes(font), "new");
}

TEST_F(Win32FilesTest, CopyReplacesTheDestination) {
    files.WriteFile(dir / "from.ttf", "new");
    files.WriteFile(dir / "to.ttf", "the old, longer content");
    files.CopyFile(dir / "from.ttf", dir / "to.ttf");
    EXPECT_EQ(files.ReadBytes(dir / "to.ttf"), "new");
    EXPECT_EQ(files.ReadBytes(dir / "from.ttf"), "new");
}

TEST_F(Win32FilesTest, CopyFailuresNameBothFiles) {
    const std::string from = dir / "missing.ttf", to = dir / "to.ttf";
    Failure f = ThrownFailure([&] { files.CopyFile(from, to); });
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(f.description, "Copying \"" + from + "\" to \"" + to + "\": " + SystemMessage(ERROR_FILE_NOT_FOUND));
    // A copy that fails for want of its source leaves no empty destination behind.
    EXPECT_FALSE(files.FileExists(to));

    files.WriteFile(dir / "from.ttf", "x");
    const std::string nowhere = dir / "no such folder\\to.ttf";
    f = ThrownFailure([&] { files.CopyFile(dir / "from.ttf", nowhere); });
    EXPECT_EQ(f.number, ERROR_PATH_NOT_FOUND);
    EXPECT_NE(f.description.find("\"" + nowhere + "\""), std::string::npos) << f.description;
}

TEST_F(Win32FilesTest, ACopyToANewFileLeavesAFileOfThatNameAlone) {
    files.WriteFile(dir / "from.ttf", "new");
    EXPECT_TRUE(files.CopyToNewFile(dir / "from.ttf", dir / "to.ttf"));
    EXPECT_EQ(files.ReadBytes(dir / "to.ttf"), "new");
    files.WriteFile(dir / "old.ttf", "old");
    // A name already taken gives false and not a Failure; the failure is kept for cases such as
    // the missing source below.
    EXPECT_FALSE(files.CopyToNewFile(dir / "from.ttf", dir / "old.ttf"));
    EXPECT_EQ(files.ReadBytes(dir / "old.ttf"), "old");
    const std::string missing = dir / "missing.ttf";
    Failure f = ThrownFailure([&] { files.CopyToNewFile(missing, dir / "other.ttf"); });
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    EXPECT_NE(f.description.find("\"" + missing + "\""), std::string::npos) << f.description;
    EXPECT_FALSE(files.FileExists(dir / "other.ttf"));
}

TEST_F(Win32FilesTest, MoveReplacesTheDestinationAndFailsNamingBothFiles) {
    files.WriteFile(dir / "from.ttf", "new");
    files.WriteFile(dir / "to.ttf", "the old, longer content");
    files.MoveFile(dir / "from.ttf", dir / "to.ttf");
    EXPECT_EQ(files.ReadBytes(dir / "to.ttf"), "new");
    EXPECT_FALSE(files.FileExists(dir / "from.ttf"));

    const std::string from = dir / "from.ttf", to = dir / "to.ttf";
    // The first move took the source away, so the same pair now serves for the failure, which must
    // leave the destination as it was.
    Failure f = ThrownFailure([&] { files.MoveFile(from, to); });
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(f.description, "Moving \"" + from + "\" to \"" + to + "\": " + SystemMessage(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(files.ReadBytes(to), "new");
}

TEST_F(Win32FilesTest, DeleteRemovesTheFileAndFailsWhenItIsMissing) {
    const std::string path = dir / "gone.ttf";
    files.WriteFile(path, "x");
    files.DeleteFile(path);
    EXPECT_FALSE(files.FileExists(path));
    // Deleting what is already gone is an error for the caller to handle, not a silent success.
    Failure f = ThrownFailure([&] { files.DeleteFile(path); });
    EXPECT_EQ(f.number, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(f.description, "Deleting \"" + path + "\": " + SystemMessage(ERROR_FILE_NOT_FOUND));
}

TEST_F(Win32FilesTest, AFolderIsNoFile) {
    EXPECT_FALSE(files.FileExists(dir.path()));
    EXPECT_FALSE(files.FileExists(dir / "missing"));
    EXPECT_NE(ThrownFailure([&] { files.ReadBytes(dir.path()); }).number, 0);
}

TEST_F(Win32FilesTest, AnOpenFileCanBeOpenedForReadingAgain) {
    files.WriteFile(dir / "shared.bin", "abc");
    // Both readers are alive at once, so OpenRead must let others read, unlike the writer that
    // Create gives.
    auto first = files.OpenRead(dir / "shared.bin");
    auto second = files.OpenRead(dir / "shared.bin");
    EXPECT_EQ(first->ReadAt(0, 3), second->ReadAt(0, 3));
}

// No fixture, as the conversions need no folder.
TEST(Win32AnsiText, ConvertsBetweenUtf8AndCodePage1252) {
    if (!IsCodePage1252()) GTEST_SKIP() << "needs the ANSI code page 1252, not " << GetACP();
    Win32Files files;
    struct Case {
        const char* utf8;
        const char* ansi;
    };
    // The lengths differ between the two sides: the euro sign is three bytes in UTF-8 and the
    // single byte 0x80 in 1252. The last literals are split so that the 'e' is not read as a hex
    // digit.
    for (Case c : {Case{"", ""}, Case{"Arial (TrueType)", "Arial (TrueType)"}, Case{"caf\xC3\xA9.ttf", "caf\xE9.ttf"},
                   Case{"\xE2\x82\xAC 5", "\x80 5"}, Case{"Stra\xC3\x9F" "e", "Stra\xDF" "e"}}) {
        EXPECT_EQ(files.ToAnsi(c.utf8), c.ansi);
        EXPECT_EQ(files.FromAnsi(c.ansi), c.utf8);
    }
    // Outside the code page: the system's stand-in character.
    EXPECT_EQ(files.ToAnsi("\xE4\xB8\x80"), "?");
}

// The names of a folder's entries as the system stores them, "." and ".." left out.
std::vector<std::wstring> StoredNames(const std::string& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    FindHandle search(FindFirstFileW((L"\\\\?\\" + Wide(folder) + L"\\*").c_str(), &found));
    if (!search.valid()) return names;
    // FindFirstFileW has already filled in the first entry, so the test for more comes at the end
    // of the loop.
    do {
        if (std::wstring_view(found.cFileName) != L"." && std::wstring_view(found.cFileName) != L"..")
            names.push_back(found.cFileName);
    } while (FindNextFileW(search.get(), &found));
    std::sort(names.begin(), names.end());
    return names;
}

// Every operation in a folder `name` inside `parent`, on files named after it.
void EveryOperationIn(Win32Files& files, const std::string& parent, const std::string& name) {
    // The parent must be empty at the start, because its whole listing is compared with this one
    // name. It is empty again at the end, so a caller can go on with the next name in the same
    // parent.
    const std::string folder = parent + "\\" + name;
    const std::string file = name + ".ttf", copy = name + " copy.ttf";
    // ASSERT_TRUE leaves this helper but not the test that called it.
    ASSERT_TRUE(files.CreateFolder(folder));
    // The system's UTF-16 names are the witness: a name spoilt on the way in and restored on the
    // way out would pass FoldersIn but not this.
    EXPECT_EQ(StoredNames(parent), std::vector<std::wstring>{Wide(name)});
    EXPECT_EQ(files.FoldersIn(parent), std::vector<std::string>{name});
    files.WriteFile(folder + "\\" + file, "font");
    EXPECT_TRUE(files.FileExists(folder + "\\" + file));
    EXPECT_EQ(files.ReadBytes(folder + "\\" + file), "font");
    files.CopyFile(folder + "\\" + file, folder + "\\" + copy);
    // The reader is a temporary and is gone at the end of the statement, before the copy is
    // deleted.
    EXPECT_EQ(files.OpenRead(folder + "\\" + copy)->ReadAt(0, 4), "font");
    std::vector<std::string> listed = files.FilesIn(folder);
    std::sort(listed.begin(), listed.end());
    // The copy sorts first: after the common name comes a space (0x20) in one and a dot (0x2E) in
    // the other.
    EXPECT_EQ(listed, (std::vector<std::string>{copy, file}));
    EXPECT_EQ(StoredNames(folder), (std::vector<std::wstring>{Wide(copy), Wide(file)}));
    files.DeleteFile(folder + "\\" + file);
    files.DeleteFile(folder + "\\" + copy);
    EXPECT_FALSE(files.FileExists(folder + "\\" + file));
    files.RemoveFolder(folder);
    EXPECT_TRUE(StoredNames(parent).empty());
}

TEST_F(Win32FilesTest, NamesOutsideTheAnsiCodePageAreKeptWhole) {
    for (const char* name : {"Шрифты 字体", "Café naïve Ångström", "フォント 😀"}) {
        SCOPED_TRACE(name);
        EveryOperationIn(files, dir.path(), name);
    }
}

TEST_F(Win32FilesTest, PathsLongerThanMaxPathWork) {
    // Nested folders of 50 characters, until the path is well past MAX_PATH's 260.
    std::string parent = dir.path();
    // Each turn adds 51 bytes and makes one level, as CreateFolder needs the parent to exist; the
    // path ends up between 400 and 450 bytes long.
    while (parent.size() < 400) {
        parent += "\\" + std::string(50, 'd');
        ASSERT_TRUE(files.CreateFolder(parent)) << parent.size();
    }
    // The folder and the files in it add a long name each, while every single name stays well
    // below the usual limit of 255.
    EveryOperationIn(files, parent, "Шрифт " + std::string(60, 'f'));
}

TEST_F(Win32FilesTest, AFolderTooDeepForTheSystemFailsNamingIt) {
    // The system's limit on a path: 32767 characters on Windows, fewer on Wine's host.
    std::string folder = dir.path();
    // Number 0 stands for "no failure yet" and keeps the loop going.
    Failure f(0, "");
    // Up to 400 levels of 101 characters make more than 40,000, past the limit of 32767, so a
    // system that keeps to it fails before the loop runs out.
    for (int depth = 0; depth < 400 && f.number == 0; ++depth) {
        folder += "\\" + std::string(100, 'd');
        try {
            ASSERT_TRUE(files.CreateFolder(folder));
        } catch (const Failure& failure) {
            f = failure;
        }
    }
    ASSERT_NE(f.number, 0) << "a path of " << folder.size() << " characters was made";
    // The failure must come from the system's real limit and not already near MAX_PATH.
    EXPECT_GT(folder.size(), 300u);
    // rfind with position 0 matches at the very start or not at all. The output is cut to 80
    // characters because the path may run to thousands.
    EXPECT_EQ(f.description.rfind("Creating the folder \"" + folder + "\": ", 0), 0u) << f.description.substr(0, 80);
}

// The system's list of moves at the next restart, as Windows keeps it: a REG_MULTI_SZ of pairs,
// each path in the NT form "\??\C:\...", a destination that may be replaced marked with "!",
// a deletion's destination empty.
constexpr wchar_t SessionManager[] = L"System\\CurrentControlSet\\Control\\Session Manager";
constexpr wchar_t PendingMoves[] = L"PendingFileRenameOperations";

// Type and bytes are kept uninterpreted, so that the value can be put back exactly as it was
// found.
struct RawValue {
    DWORD type;
    std::string bytes;
};

// The value as it stands, or none when it is absent or cannot be read.
std::optional<RawValue> ReadPendingMoves() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, SessionManager, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    RegistryKey key(opened);
    DWORD type = 0, size = 0;
    // With no buffer the call just reports type and size; the second call fetches the bytes.
    if (RegQueryValueExW(key.get(), PendingMoves, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::string bytes(size, '\0');
    if (RegQueryValueExW(key.get(), PendingMoves, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(size);
    return RawValue{type, bytes};
}

// Makes the registry match an earlier reading: writes the bytes back, or deletes the value when
// there was none. Writing under HKEY_LOCAL_MACHINE takes administrator's rights on Windows.
void PutPendingMoves(const std::optional<RawValue>& value) {
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, SessionManager, 0, KEY_SET_VALUE, &opened), ERROR_SUCCESS);
    RegistryKey key(opened);
    if (!value) {
        // The result is not checked, as there may be nothing to delete when a test added no entry.
        RegDeleteValueW(key.get(), PendingMoves);
        return;
    }
    ASSERT_EQ(RegSetValueExW(key.get(), PendingMoves, 0, value->type, reinterpret_cast<const BYTE*>(value->bytes.data()),
                             static_cast<DWORD>(value->bytes.size())),
              ERROR_SUCCESS);
}

// The list's strings, each NUL-ended one; the empty string that ends the list left out.
std::vector<std::wstring> StringsOf(const std::optional<RawValue>& value) {
    std::vector<std::wstring> strings;
    if (!value) return strings;
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_MULTI_SZ));
    // The division drops an odd last byte. The bytes are then copied into a wide string instead of
    // being read in place, where they need not be aligned for wchar_t.
    std::wstring all(value->bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(all.data(), value->bytes.data(), all.size() * sizeof(wchar_t));
    // "a\0b\0\0" gives "a", "b" and "", and the last is dropped below. A deletion, "x\0\0\0",
    // gives "x", "" and "" and loses just one, so its empty destination stays in the list.
    for (std::size_t at = 0, end; (end = all.find(L'\0', at)) != std::wstring::npos; at = end + 1)
        strings.push_back(all.substr(at, end - at));
    if (!strings.empty() && strings.back().empty()) strings.pop_back();
    return strings;
}

// Ignores case, so a path the system stores in other capitals still counts as the same; two empty
// strings match, as a deletion needs.
bool SamePath(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()) == 0; }

// Keeps the system's list as it was before each case and puts it back after.
class Win32FilesAtRestartTest : public Win32FilesTest {
protected:
    void SetUp() override { before = ReadPendingMoves(); }
    // GoogleTest runs this even when an ASSERT has ended the body early, and before the scratch
    // folder is destroyed.
    void TearDown() override { PutPendingMoves(before); }
    // None when the list did not exist. The tests also use it as the starting point for what they
    // expect.
    std::optional<RawValue> before;
};

TEST_F(Win32FilesAtRestartTest, EachMoveOrDeletionIsAddedToTheSystemsListAndNothingMovesNow) {
    std::string deep = dir.path();
    while (deep.size() < 300) {
        deep += "\\" + std::string(50, 'd');
        ASSERT_TRUE(files.CreateFolder(deep));
    }
    struct Case {
        std::string from, to;
        std::vector<std::wstring> stored;  // the pair as the system keeps it
    };
    const std::wstring nt = L"\\??\\", replacing = L"!\\??\\";
    // A plain pair, names beyond the ANSI code pages of the West, paths longer than MAX_PATH, and
    // an empty destination, which asks for a deletion.
    const std::vector<Case> cases = {
        {dir / "new.ttf", dir / "in use.ttf", {nt + Wide(dir / "new.ttf"), replacing + Wide(dir / "in use.ttf")}},
        {dir / "Шрифт.ttf", dir / "フォント.ttf", {nt + Wide(dir / "Шрифт.ttf"), replacing + Wide(dir / "フォント.ttf")}},
        {deep + "\\long.ttf", deep + "\\in use.ttf",
         {nt + Wide(deep + "\\long.ttf"), replacing + Wide(deep + "\\in use.ttf")}},
        {dir / "gone.ttf", "", {nt + Wide(dir / "gone.ttf"), L""}},
    };
    // The machine may have moves waiting already; new pairs are expected after them, in the order
    // of the calls.
    std::vector<std::wstring> expected = StringsOf(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        files.WriteFile(c.from, "from");
        // Both files exist with different content, so a move carried out at once would show in
        // either of the two reads below.
        if (!c.to.empty()) files.WriteFile(c.to, "to");
        files.MoveAtRestart(c.from, c.to);
        EXPECT_EQ(files.ReadBytes(c.from), "from");
        if (!c.to.empty()) {
            EXPECT_EQ(files.ReadBytes(c.to), "to");
        }
        expected.insert(expected.end(), c.stored.begin(), c.stored.end());
    }
    const std::vector<std::wstring> stored = StringsOf(ReadPendingMoves());
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(stored.size(), expected.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_TRUE(SamePath(stored[i], expected[i])) << i << ": " << Narrow(stored[i]) << " for " << Narrow(expected[i]);
}

TEST_F(Win32FilesAtRestartTest, AScheduleTheSystemRefusesFailsNamingTheFiles) {
    // No file has an empty path.
    const std::string to = dir / "to.ttf";
    Failure move = ThrownFailure([&] { files.MoveAtRestart("", to); });
    EXPECT_EQ(move.number, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(move.description, "Scheduling the move of \"\" to \"" + to + "\" at the next restart: " +
                                    SystemMessage(ERROR_PATH_NOT_FOUND));
    // The empty destination selects the wording for a deletion, which names one file instead of
    // two.
    Failure deletion = ThrownFailure([&] { files.MoveAtRestart("", ""); });
    EXPECT_EQ(deletion.number, ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(deletion.description,
              "Scheduling the deletion of \"\" at the next restart: " + SystemMessage(ERROR_PATH_NOT_FOUND));
    // A refused request must not leave half a pair behind, which would shift all pairs after it.
    EXPECT_EQ(StringsOf(ReadPendingMoves()), StringsOf(before));
}

TEST_F(Win32FilesTest, AnsiBytesReadAsUtf8) {
    if (!IsCodePage1252()) GTEST_SKIP() << "needs the ANSI code page 1252, not " << GetACP();
    // 0x93 and 0x94 are curly quotes in 1252 but control characters in Latin-1, so a conversion
    // that took the bytes for Latin-1 would fail here.
    files.WriteFile(dir / "readme.txt", "Caf\xE9\r\n\x93quoted\x94");
    EXPECT_EQ(files.FromAnsi(files.ReadBytes(dir / "readme.txt")), "Caf\xC3\xA9\r\n\xE2\x80\x9Cquoted\xE2\x80\x9D");
    // ReadBytes gives the stored bytes as they are; the conversion is a separate step that leaves
    // the file alone.
    EXPECT_EQ(files.ReadBytes(dir / "readme.txt"), "Caf\xE9\r\n\x93quoted\x94");
}

}  // namespace
}  // namespace typloom::win32
