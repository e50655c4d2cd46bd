#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "interfaces/texts.h"
#include "package/extracted_files.h"
#include "package_fixture.h"

using namespace typloom::package;

namespace typloom {
namespace {
using namespace package::test;

struct Extracted : Installer {
    RunFolder folder{fake.files, fake.process};
    PackageState state;
    explicit Extracted(const std::vector<std::string>& files) {
        folder.Make(Temp, fake.process.processId);
        state.appPath = "C:\\Program\\";
        state.extractPath = folder.Path();
        std::filesystem::create_directories(fake.files.Map("C:\\Program"));
        for (auto& f : files) {
            state.packagedFiles.push_back(f);
            fake.files.Put(Folder + f, "bytes of " + f);
        }
    }
    bool NextToExe(const std::string& name) { return fake.files.Has(state.appPath + name); }
};

TEST(ExtractFonts, MovesAllButTheDatFilesNextToTheExecutable) {
    Extracted x({"kernbox.dat", "license.txt", "notes.dat", "more.DAT  ", "Demo Sans.ttf", "  odd.TTF"});
    x.fake.files.Put("C:\\Program\\license.txt", std::string(60, 'o'));  // a longer copy from an earlier run
    EXPECT_TRUE(ExtractFonts(x.fake.files, x.fake.process, x.state, x.log));
    for (std::string copied : {"license.txt", "Demo Sans.ttf", "  odd.TTF"})
        EXPECT_EQ(x.fake.files.Get("C:\\Program\\" + copied), "bytes of " + copied) << copied;
    for (std::string skipped : {"kernbox.dat", "notes.dat", "more.DAT  "}) EXPECT_FALSE(x.NextToExe(skipped));
    // Moved, so that no byte is written twice: nothing was copied, and the run's copies are gone.
    for (const std::string& entry : x.fake.files.log) EXPECT_NE(entry.rfind("copy ", 0), 0u) << entry;
    EXPECT_FALSE(x.Has("license.txt"));
    // Each then takes the permissions of the folder it is in now, not the run folder's.
    const std::vector<std::string>& log = x.fake.files.log;
    for (std::string moved : {"license.txt", "Demo Sans.ttf", "  odd.TTF"}) {
        const auto move = std::find(log.begin(), log.end(), "move " + std::string(Installer::Folder) + moved + " C:\\Program\\" + moved);
        ASSERT_NE(move, log.end()) << moved;
        ASSERT_NE(move + 1, log.end()) << moved;
        EXPECT_EQ(move[1], "inherit C:\\Program\\" + moved);
    }
}

// Another volume: a rename cannot take the file there, a copy can.
TEST(ExtractFonts, CopiesWhatCannotBeMoved) {
    Extracted x({"kernbox.dat", "a.ttf"});
    x.state.appPath = "D:\\Setup\\";
    std::filesystem::create_directories(x.fake.files.Map("D:\\Setup"));
    EXPECT_TRUE(ExtractFonts(x.fake.files, x.fake.process, x.state, x.log));
    EXPECT_EQ(x.fake.files.Get("D:\\Setup\\a.ttf"), "bytes of a.ttf");
    // A copy is a new file, made with the permissions of its folder.
    EXPECT_EQ(x.fake.files.log.back(), "copy " + std::string(Installer::Folder) + "a.ttf D:\\Setup\\a.ttf");
}

TEST(ExtractFonts, FilesMovedInAnyOrderAreLoggedInThePackagesOrder) {
    Extracted x({"a.ttf", "kernbox.dat", "b.ttf", "c.ttf"});
    x.fake.process.lastFirst = true;
    x.fake.files.failMove.insert("C:\\Program\\b.ttf");
    x.fake.files.failCopy.insert("C:\\Program\\b.ttf");
    EXPECT_FALSE(ExtractFonts(x.fake.files, x.fake.process, x.state, x.log));
    ASSERT_EQ(x.log.lines.size(), 3u);
    EXPECT_EQ(x.log.lines[0], "Copied beside the installer: a.ttf");
    EXPECT_EQ(x.log.lines[1].rfind("Not copied beside the installer: b.ttf: error ", 0), 0u) << x.log.lines[1];
    EXPECT_EQ(x.log.lines[2], "Copied beside the installer: c.ttf");
    EXPECT_TRUE(x.NextToExe("c.ttf"));
}

TEST(ExtractFonts, SkipsAFailedCopyAndSaysSo) {
    Extracted x({"a.ttf", "b.ttf", "c.ttf", "d.ttf"});
    x.fake.files.failMove.insert("C:\\Program\\a.ttf");
    x.fake.files.failCopy.insert("C:\\Program\\a.ttf");
    x.fake.files.DeleteFile(Installer::Folder + std::string("b.ttf"));  // never extracted
    x.state.extractFailures.Note("d.ttf", Failure(112, "the disk is full"));  // its file, if any, is not it
    EXPECT_FALSE(ExtractFonts(x.fake.files, x.fake.process, x.state, x.log));
    EXPECT_FALSE(x.NextToExe("a.ttf"));
    EXPECT_FALSE(x.NextToExe("b.ttf"));
    EXPECT_FALSE(x.NextToExe("d.ttf"));
    EXPECT_EQ(x.fake.files.Get("C:\\Program\\c.ttf"), "bytes of c.ttf");
}

TEST(KillFiles, DeletesEveryExtractedFileSkippingFailures) {
    Extracted x({"kernbox.dat", "a.ttf", "b.dat", "c.txt", "a.ttf"});
    x.fake.files.failDelete.insert(Installer::Folder + std::string("c.txt"));
    x.fake.files.Put("C:\\Program\\a.ttf", "copied out");
    KillFiles(x.folder, x.state);
    for (std::string gone : {"kernbox.dat", "a.ttf", "b.dat"}) EXPECT_FALSE(x.Has(gone)) << gone;
    EXPECT_TRUE(x.Has("c.txt"));
    EXPECT_TRUE(x.NextToExe("a.ttf"));
    EXPECT_EQ(x.fake.files.log.back(), "delete " + std::string(Installer::Folder) + "a.ttf");  // the second attempt ran and failed quietly
}

// A close before the run's folder exists must not reach files of the same names elsewhere:
// the current folder (bare names), the executable's folder.
TEST(KillFiles, TouchesNothingWhileTheRunsFolderDoesNotExist) {
    Installer x;
    RunFolder folder(x.fake.files, x.fake.process);
    PackageState state;
    state.appPath = "C:\\Program\\";
    state.packagedFiles = {"README.TXT", "LICENSE.TXT", "Demo Sans.ttf"};
    for (const std::string& name : state.packagedFiles) {
        x.fake.files.Put(name, "the user's own " + name);
        x.fake.files.Put(state.appPath + name, "the user's own " + name);
    }
    KillFiles(folder, state);
    folder.Remove();
    for (const std::string& name : state.packagedFiles) {
        EXPECT_EQ(x.fake.files.Get(name), "the user's own " + name);
        EXPECT_EQ(x.fake.files.Get(state.appPath + name), "the user's own " + name);
    }
    EXPECT_TRUE(x.fake.files.log.empty());
}

TEST(RunFolder, IsANewFolderRemovedWithEverythingInItWhenTheRunEnds) {
    Installer x;
    x.fake.files.Put("C:\\Temp\\Typloom-00001234\\old.ttf", "another run's");  // taken: the next name is used
    {
        RunFolder folder(x.fake.files, x.fake.process);
        folder.Make(Installer::Temp, 0x1234);
        EXPECT_EQ(folder.Path(), "C:\\Temp\\Typloom-00001234-1\\");
        x.fake.files.Put(folder.Path() + "a.ttf", "a");
        x.fake.files.Put(folder.Path() + "unlisted.tmp", "b");
    }
    EXPECT_EQ(x.TempContents(), std::vector<std::string>{"Typloom-00001234"});
    EXPECT_EQ(x.fake.files.Get("C:\\Temp\\Typloom-00001234\\old.ttf"), "another run's");
}

TEST(RunFolder, IsMadePrivate) {
    Installer x;
    RunFolder folder(x.fake.files, x.fake.process);
    folder.Make(Installer::Temp, 0x1234);
    EXPECT_EQ(x.fake.files.log, (std::vector<std::string>{"mkdir private C:\\Temp\\Typloom-00001234",
                                                          "write C:\\Temp\\Typloom-00001234\\typloom.lock"}));
}

// Until its lock file is there, a run's folder passes for an ended run's, which another run may
// remove: the name is given up.
TEST(RunFolder, AFolderWhoseLockFileCannotBeMadeIsGivenUp) {
    Installer x;
    x.fake.files.failWrite.insert("C:\\Temp\\Typloom-00001234\\typloom.lock");
    RunFolder folder(x.fake.files, x.fake.process);
    folder.Make(Installer::Temp, 0x1234);
    EXPECT_EQ(folder.Path(), "C:\\Temp\\Typloom-00001234-1\\");
    EXPECT_EQ(x.TempContents(), std::vector<std::string>{"Typloom-00001234-1"});
}

// The lock file goes last: a folder without one holds nothing. What cannot be deleted keeps it.
TEST(RunFolder, RemovesItsLockFileLastAndOnlyFromAFolderLeftEmpty) {
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "a file that cannot be deleted" : "every file deleted");
        Installer x;
        RunFolder folder(x.fake.files, x.fake.process);
        folder.Make(Installer::Temp, 0x1234);
        const std::string path = folder.Path();
        for (const char* name : {"a.ttf", "z.ttf", "~TEMP.FOT"}) x.fake.files.Put(path + name, "x");
        if (stuck) x.fake.files.failDelete.insert(path + "z.ttf");
        x.fake.files.log.clear();
        folder.Remove();
        const std::vector<std::string>& log = x.fake.files.log;
        if (stuck) {
            EXPECT_TRUE(x.fake.files.Has(path + LockFileName));
            EXPECT_EQ(std::count(log.begin(), log.end(), "delete " + path + LockFileName), 0);
            EXPECT_TRUE(folder.Exists());
        } else {
            ASSERT_GE(log.size(), 2u);
            EXPECT_EQ(log[log.size() - 2], "delete " + path + LockFileName);
            EXPECT_EQ(log.back(), "rmdir " + path.substr(0, path.size() - 1));
            EXPECT_TRUE(x.TempContents().empty());
        }
    }
}

// Runs cut off (killed, a power cut) leave their folders; a run still going holds its lock file.
TEST(RunFolder, FoldersOfEndedRunsAreRemovedAndNoOthers) {
    Installer x;
    const std::string temp = Installer::Temp;
    for (const char* folder : {"Typloom-0000ABCD", "Typloom-0000ABCE-2", "Typloom-0000ABCF", "Typloom-0000ABC", "Other", "Typloom-00001234-x"}) {
        x.fake.files.Put(temp + folder + "\\" + LockFileName, "");
        x.fake.files.Put(temp + folder + "\\a.ttf", "a");
    }
    x.fake.files.Put(temp + "Typloom-0000ABD0\\a.ttf", "a");  // no lock: not known to be ended
    std::filesystem::create_directories(x.fake.files.Map(temp + "Typloom-0000ABD1"));  // empty, no lock
    x.fake.files.held.insert(temp + "Typloom-0000ABCF\\" + LockFileName);  // its run goes on
    RunFolder own(x.fake.files, x.fake.process);
    own.Make(temp, 0x1234);
    RemoveEndedRunFolders(x.fake.files, temp, own, x.log);
    EXPECT_EQ(x.TempContents(), (std::vector<std::string>{"Other", "Typloom-00001234", "Typloom-00001234-x",
                                                          "Typloom-0000ABC", "Typloom-0000ABCF", "Typloom-0000ABD0"}));
    EXPECT_TRUE(x.fake.files.Has(own.Path() + LockFileName));
    EXPECT_TRUE(x.log.Has(texts::Format(texts::LogStaleFolder, {temp + "Typloom-0000ABCE-2"})));
    EXPECT_TRUE(x.log.Has(texts::Format(texts::LogStaleFolder, {temp + "Typloom-0000ABD1"})));
}

// Files whose folder can be replaced by a link to another folder just before it is held, as
// someone quick could do once the folder has been listed.
struct SwappingFiles : doubles::DiskFiles {
    SwappingFiles() : DiskFiles(doubles::MakeScratchRoot()) {}
    std::string swapped, target;
    std::unique_ptr<interfaces::HeldFolder> HoldFolder(const std::string& path) override {
        if (path == swapped) {
            std::filesystem::remove_all(Map(path));
            PutFolderLink(path, target);
        }
        return DiskFiles::HoldFolder(path);
    }
};

// A link named as an ended run's folder, to a folder that looks like one, is never entered,
// whether it was there when the temporary folder was listed or came just after.
TEST(RunFolder, ALinkNamedAsAnEndedRunsFolderIsNeverEntered) {
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "a folder made a link once listed" : "a link when listed");
        SwappingFiles files;
        doubles::FakeProcess process;
        doubles::RecordingLog log;
        const std::string temp = "C:\\Temp\\", link = temp + "Typloom-0000ABCD", target = "C:\\Windows\\Kept";
        try {
            files.PutFolderLink("C:\\probe", "C:\\");
        } catch (const std::filesystem::filesystem_error&) {
            GTEST_SKIP() << "no symbolic links on this system (Wine makes none)";
        }
        files.Put(target + "\\" + LockFileName, "");
        files.Put(target + "\\sentinel.dll", "the system's own");
        if (swapped) {
            files.Put(link + "\\" + LockFileName, "");
            files.swapped = link;
            files.target = target;
        } else {
            files.PutFolderLink(link, target);
        }
        RunFolder own(files, process);
        RemoveEndedRunFolders(files, temp, own, log);
        EXPECT_EQ(files.Get(target + "\\sentinel.dll"), "the system's own");
        EXPECT_TRUE(files.Has(target + "\\" + LockFileName));
        EXPECT_TRUE(std::filesystem::is_symlink(files.Map(link)));  // the link stays as it is
        EXPECT_TRUE(log.lines.empty());
    }
}

}  // namespace
}  // namespace typloom
