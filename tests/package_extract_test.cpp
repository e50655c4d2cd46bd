#include <gtest/gtest.h>

#include "package/package_reader.h"
#include "package_fixture.h"

using namespace typloom::package;

namespace typloom {
namespace {
using namespace package::test;

// Notes at every yield how many files were written and how often the temporary folder was asked.
class TracingToolkit : public doubles::FakeToolkit {
public:
    TracingToolkit(doubles::DiskFiles& files, doubles::FakeProcess& process) : files_(files), process_(process) {}
    std::vector<std::pair<int, int>> trace;  // (writes, temporary folder requests) per yield
    void ProcessMessages() override {
        FakeToolkit::ProcessMessages();
        trace.emplace_back(static_cast<int>(files_.log.size()), process_.tempFolderCalls);
    }

private:
    doubles::DiskFiles& files_;
    doubles::FakeProcess& process_;
};

struct Extraction : Installer {
    TracingToolkit toolkit{fake.files, fake.process};
    RunFolder folder{fake.files, fake.process};
    PackageReader self{fake.files, fake.process, folder, log, [this] { toolkit.ProcessMessages(); }};
    std::vector<std::string> packagedFiles;

    using Installer::Installer;
    void ScanAndExtract() {
        self.ScanPackage(Installer::Exe, packagedFiles);
        self.MakeExtractFolder();
        self.ExtractPackage();
    }
};

TEST(ExtractFolderName, IsTheProcessNumberThenTheAttempt) {
    EXPECT_EQ(ExtractFolderName(0x1234, 0), "Typloom-00001234");
    EXPECT_EQ(ExtractFolderName(0xFFFFFFFCu, 0), "Typloom-FFFFFFFC");
    EXPECT_EQ(ExtractFolderName(0x1234, 7), "Typloom-00001234-7");
}

TEST(MakeExtractFolder, MakesANewFolderAndNeverUsesOneThatExists) {
    Extraction x;
    std::filesystem::create_directories(x.fake.files.Map("C:\\Temp\\Typloom-00001234"));
    x.fake.files.Put("C:\\Temp\\Typloom-00001234-1", "a file of that name");
    x.self.MakeExtractFolder();
    EXPECT_EQ(x.self.ExtractFolder(), "C:\\Temp\\Typloom-00001234-2\\");
    EXPECT_TRUE(std::filesystem::is_directory(x.fake.files.Map("C:\\Temp\\Typloom-00001234-2")));
}

TEST(MakeExtractFolder, FailsWithoutAUsableTemporaryFolder) {
    struct Case {
        const char* what;
        std::function<void(Extraction&)> arrange;
    } cases[] = {
        {"no temporary folder", [](Extraction& x) { x.fake.process.tempFolder.reset(); }},
        {"no such folder", [](Extraction& x) { x.fake.process.tempFolder = "C:\\Gone\\"; }},
        {"a read-only folder",
         [](Extraction& x) { x.fake.files.failCreateFolder.insert("C:\\Temp\\Typloom-00001234"); }},
    };
    for (auto& c : cases) {
        Extraction x;
        c.arrange(x);
        EXPECT_THROW(x.self.MakeExtractFolder(), Failure) << c.what;
        EXPECT_EQ(x.self.ExtractFolder(), "") << c.what;
        EXPECT_TRUE(x.TempContents().empty()) << c.what;
        EXPECT_FALSE(std::filesystem::exists(x.fake.files.Map("C:\\Typloom-00001234"))) << c.what;
    }
}

TEST(RunFolder, RemovesTheFolderAndAllInItOnlyWhenThisRunMadeIt) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}));
    x.fake.files.Put("C:\\Temp\\a.ttf", "not ours");
    x.folder.Remove();  // nothing made yet: nothing happens
    x.ScanAndExtract();
    x.fake.files.Put(std::string(Installer::Folder) + "~TEMP.FOT", "left by a probe");
    x.folder.Remove();
    EXPECT_EQ(x.TempContents(), std::vector<std::string>{"a.ttf"});
    EXPECT_EQ(x.fake.files.Get("C:\\Temp\\a.ttf"), "not ours");
    x.folder.Remove();  // once is enough
    EXPECT_EQ(x.TempContents(), std::vector<std::string>{"a.ttf"});
}

TEST(ExtractPackage, WritesTheExamplePackageByteForByte) {
    Example example;
    Extraction x(example.Bytes());
    x.ScanAndExtract();
    EXPECT_EQ(x.self.fileCount(), 4);
    EXPECT_EQ(x.packagedFiles, (std::vector<std::string>{"kernbox.dat", "license.txt", "readme.txt", "Demo Sans.ttf"}));
    EXPECT_EQ(x.Extracted("kernbox.dat"), example.Descriptor());
    EXPECT_EQ(x.Extracted("license.txt"), example.license);
    EXPECT_EQ(x.Extracted("readme.txt"), example.readme);
    EXPECT_EQ(x.Extracted("Demo Sans.ttf"), example.font);
    EXPECT_EQ(x.Extracted("Demo Sans.ttf").size(), 46380u);
    EXPECT_EQ(x.self.ExtractFolder(), Installer::Folder);
    EXPECT_TRUE(x.self.failures().empty());
    EXPECT_EQ(x.fake.files.Get(Installer::Exe), example.Bytes());  // the installer is left as it was
}

TEST(ExtractPackage, YieldsOnceAfterEachEntry) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "BB"), Entry("c.ttf", "")}));
    x.ScanAndExtract();
    // (files written, temporary folder requests) at each yield: the folder's creation and its
    // lock file are first in the log, then one entry written before each yield.
    EXPECT_EQ(x.toolkit.trace, (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}, {5, 1}}));
}

TEST(ExtractPackage, SkipsAFailingStepAndGoesOn) {
    const std::string folder = Installer::Folder;
    struct Case {
        const char* what;
        std::function<void(Extraction&)> arrange;
        std::vector<std::string> written;  // names that hold their entry's bytes afterwards
        std::vector<std::string> failed;   // names without a file, their failure kept
    } cases[] = {
        {"a file that cannot be written", [&](Extraction& x) { x.fake.files.failWrite.insert(folder + "b.ttf"); },
         {"a.ttf", "c.ttf"}, {"b.ttf"}},
        {"the disk full in the middle of a file: no partial file",
         [](Extraction& x) { x.fake.files.freeSpace = 3 + 100; }, {"a.ttf", "c.ttf"}, {"b.ttf"}},
    };
    const std::vector<pack::PackedFile> entries = {Entry("a.ttf", "A\r\n"), Entry("b.ttf", Binary(300, 3)),
                                                   Entry("c.ttf", "")};
    for (auto& c : cases) {
        Extraction x(Package("image", entries));
        c.arrange(x);
        x.ScanAndExtract();
        for (auto& name : c.written) {
            ASSERT_TRUE(x.Has(name)) << c.what << ": " << name;
            for (auto& e : entries) {
                if (e.Name == name) {
                    EXPECT_EQ(x.Extracted(name), e.Data) << c.what;
                }
            }
        }
        for (auto& name : c.failed) {
            EXPECT_FALSE(x.Has(name)) << c.what << ": " << name;
            EXPECT_TRUE(x.self.failures().Find(name)) << c.what << ": " << name;
        }
        EXPECT_EQ(x.self.failures().size(), c.failed.size()) << c.what;
        EXPECT_EQ(x.toolkit.pumps, 3) << c.what;
    }
}

// The entries are written on several workers, in any order; the log tells them in the package's.
TEST(ExtractPackage, EntriesWrittenInAnyOrderAreLoggedInThePackagesOrder) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B"), Entry("c.ttf", "C")}));
    x.fake.process.lastFirst = true;
    x.fake.files.failWrite.insert(std::string(Installer::Folder) + "b.ttf");
    x.ScanAndExtract();
    ASSERT_EQ(x.log.lines.size(), 3u);
    EXPECT_EQ(x.log.lines[0], "Extracted: a.ttf");
    EXPECT_EQ(x.log.lines[1].rfind("Not extracted: b.ttf: error ", 0), 0u) << x.log.lines[1];
    EXPECT_EQ(x.log.lines[2], "Extracted: c.ttf");
    EXPECT_EQ(x.Extracted("a.ttf"), "A");
    EXPECT_EQ(x.Extracted("c.ttf"), "C");
}

TEST(ExtractPackage, KeepsTheSystemsReasonForAFileThatDidNotFit) {
    Extraction x(Package("image", {Entry("a.ttf", Binary(5000, 1))}));
    x.fake.files.freeSpace = 4000;
    x.ScanAndExtract();
    ASSERT_TRUE(x.self.failures().Find("a.ttf"));
    const Failure& f = *x.self.failures().Find("a.ttf");
    EXPECT_EQ(f.Number, doubles::DiskFiles::DiskFull);
    EXPECT_NE(f.Description.find("not enough space on the disk"), std::string::npos) << f.Description;
    EXPECT_NE(f.Description.find("a.ttf"), std::string::npos) << f.Description;
    EXPECT_FALSE(x.Has("a.ttf"));
}

TEST(ExtractPackage, CopiesALargeEntryInPieces) {
    const std::string big = Binary(3 * (1 << 20) + 17, 5);
    Extraction x(Package("image", {Entry("big.ttf", big)}));
    x.ScanAndExtract();
    EXPECT_EQ(x.Extracted("big.ttf"), big);
}

TEST(ExtractPackage, ACountWithoutDigitsExtractsEntryOneOnly) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}, "\r\r\r\r\r"));
    x.ScanAndExtract();
    EXPECT_EQ(x.self.fileCount(), 0);
    EXPECT_EQ(x.packagedFiles, std::vector<std::string>{"a.ttf"});
    EXPECT_TRUE(x.Has("a.ttf"));
    EXPECT_FALSE(x.Has("b.ttf"));
    EXPECT_EQ(x.toolkit.pumps, 1);
}

// The extraction reads only where the scan found entries; a file that changed in between
// fails those entries, and nothing is read from beyond it or written under another name.
TEST(ExtractPackage, AnInstallerThatChangedAfterTheScanFailsItsEntries) {
    Extraction x(Package("image", {Entry("a.ttf", "AAAA"), Entry("b.ttf", "BBBB")}));
    x.self.ScanPackage(Installer::Exe, x.packagedFiles);
    x.self.MakeExtractFolder();
    x.fake.files.Put(Installer::Exe, "short");
    x.self.ExtractPackage();
    EXPECT_FALSE(x.Has("a.ttf"));
    EXPECT_FALSE(x.Has("b.ttf"));
    EXPECT_EQ(x.self.failures().size(), 2u);

    Extraction y(Package("image", {Entry("a.ttf", "A")}));
    y.self.ScanPackage(Installer::Exe, y.packagedFiles);
    y.fake.files.failOpen.insert(Installer::Exe);
    y.self.MakeExtractFolder();
    y.self.ExtractPackage();
    ASSERT_TRUE(y.self.failures().Find("a.ttf"));
    EXPECT_NE(y.self.failures().Find("a.ttf")->Description.find("Opening"), std::string::npos);
}

TEST(ExtractPackage, WithoutAScanOrAFolderWritesNothing) {
    Extraction x(Package("image", {Entry("a.ttf", "A")}));
    x.self.ExtractPackage();  // nothing scanned
    EXPECT_TRUE(x.fake.files.log.empty());
    x.self.ScanPackage(Installer::Exe, x.packagedFiles);
    x.self.ExtractPackage();  // no folder made
    EXPECT_TRUE(x.fake.files.log.empty());
    EXPECT_TRUE(x.self.failures().Find("a.ttf"));
}

TEST(ScanPackage, RefusesNamesThatOpenAnotherEntrysFile) {
    for (const char* second : {"A.TTF", "KERNBOX.DAT", "a.ttf"}) {
        Extraction x(Renamed(Package("image", {Entry("kernbox.dat", "d"), Entry("a.ttf", "A"), Entry("b.ttf", "B")}), 3,
                             second));
        EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure) << second;
    }
}

TEST(ScanPackage, FailsWhenTheInstallerIsMissingOrCannotBeOpened) {
    Extraction x;
    EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure);
    x.fake.files.Put(Installer::Exe, Package("image", {Entry("a.ttf", "A")}));
    x.fake.files.failOpen.insert(Installer::Exe);
    EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure);
    EXPECT_TRUE(x.packagedFiles.empty());
}

}  // namespace
}  // namespace typloom
