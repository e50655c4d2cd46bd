/*
 * Drives PackageReader and its RunFolder through whole runs on doubles of the disk, process,
 * toolkit and clock: a package is built in memory and put down as the installer, then scanned,
 * extracted and compared with what went in. The order of calls matters: the scan finds the entries
 * and their names, the folder is made next, and the extraction needs both. Errors split the same
 * way: a failed scan or folder throws, while a failed entry is kept under its name in failures()
 * and the others go on. Tests inject faults by path into the file double before the step they
 * should hit, and read its log to see what was written.
 */
#include <gtest/gtest.h>

#include "backends/doubles/fake_clock.h"
#include "package/package_reader.h"
#include "package_fixture.h"

using namespace typloom::package;

namespace typloom {
namespace {
using namespace package::test;

// Notes the clock's time, and how often the temporary folder was asked, at every serve of the
// notice.
class ServeTimes : public doubles::FakeToolkit {
public:
    ServeTimes(interfaces::SystemInfo& clock, doubles::FakeProcess& process) : clock_(clock), process_(process) {}
    std::vector<std::int64_t> served;  // milliseconds of the day
    // Filled in the same call as served, so element n of both vectors describes the same serve.
    std::vector<int> tempFolderCalls;
    void ProcessMessages() override {
        FakeToolkit::ProcessMessages();
        served.push_back(interfaces::MillisecondOfDay(clock_.Now()));
        tempFolderCalls.push_back(process_.tempFolderCalls);
    }

private:
    interfaces::SystemInfo& clock_;
    doubles::FakeProcess& process_;
};

// Members are initialized in the order they stand, after the Installer base: fake and log exist
// first, then folder, then self, which is handed all of them. Moving self above folder or toolkit
// would hand it members not yet initialized. The inherited constructors run these initializers
// too, so a test can start with or without an installer on the disk.
struct Extraction : Installer {
    RunFolder folder{fake.files, fake.process};
    doubles::FakeToolkit& toolkit = fake.toolkit;
    PackageReader self{fake.files, fake.process, folder, log, [this] { toolkit.ProcessMessages(); }};
    std::vector<std::string> packagedFiles;

    using Installer::Installer;
    void ScanAndExtract() {
        self.ScanPackage(Installer::Exe, packagedFiles);
        self.MakeExtractFolder();
        self.ExtractPackage();
    }
};

// The extraction over workers whose items take time on the system's clock.
struct TimedExtraction : Installer {
    // The clock comes first because process and toolkit are built on it: the work moves the time
    // and the serves read it. The files are still those of fake, so Extracted() and Has() of the
    // base see what this reader writes.
    doubles::FakeClock clock;
    doubles::TimedProcess process{clock};
    ServeTimes toolkit{clock, process};
    interfaces::Platform p{.files = fake.files, .process = process, .toolkit = toolkit, .window = fake.window,
                         .registry = fake.registry, .fonts = fake.fonts, .system = clock, .shell = fake.shell};
    RunFolder folder{fake.files, process};
    PackageReader self{fake.files, process, folder, log, [this] { toolkit.ProcessMessages(); }};
    std::vector<std::string> packagedFiles;

    using Installer::Installer;
};

TEST(ExtractFolderName, IsTheProcessNumberThenTheAttempt) {
    // The number is padded to eight hexadecimal digits, and the first attempt, 0, adds no suffix.
    EXPECT_EQ(ExtractFolderName(0x1234, 0), "Typloom-00001234");
    // A number with its top bit set keeps its eight upper-case digits and gains no minus sign.
    EXPECT_EQ(ExtractFolderName(0xFFFFFFFCu, 0), "Typloom-FFFFFFFC");
    EXPECT_EQ(ExtractFolderName(0x1234, 7), "Typloom-00001234-7");
}

TEST(MakeExtractFolder, MakesANewFolderAndNeverUsesOneThatExists) {
    Extraction x;
    // Attempt 0 meets a folder and attempt 1 a plain file; either one takes the name, so the first
    // free name is that of attempt 2.
    std::filesystem::create_directories(x.fake.files.Map("C:\\Temp\\Typloom-00001234"));
    x.fake.files.Put("C:\\Temp\\Typloom-00001234-1", "a file of that name");
    x.self.MakeExtractFolder();
    EXPECT_EQ(x.self.ExtractFolder(), "C:\\Temp\\Typloom-00001234-2\\");
    EXPECT_TRUE(std::filesystem::is_directory(x.fake.files.Map("C:\\Temp\\Typloom-00001234-2")));
}

// Only a name already taken leads to the next attempt. In the read-only case just the first name
// is made to fail, so going on to "-1" would succeed and the expected throw would not come.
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
        // The path stays empty after a failure, so no later step can mistake it for a folder that
        // was made.
        EXPECT_EQ(x.self.ExtractFolder(), "") << c.what;
        EXPECT_TRUE(x.TempContents().empty()) << c.what;
        // A folder at the root of the drive would mean that the missing temporary path had been
        // taken as a place to write.
        EXPECT_FALSE(std::filesystem::exists(x.fake.files.Map("C:\\Typloom-00001234"))) << c.what;
    }
}

TEST(RunFolder, RemovesTheFolderAndAllInItOnlyWhenThisRunMadeIt) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}));
    // Shares its name with an entry but lies one level up, so removing entries by name in the
    // wrong folder would show.
    x.fake.files.Put("C:\\Temp\\a.ttf", "not ours");
    x.folder.Remove();  // nothing made yet: nothing happens
    x.ScanAndExtract();
    // No entry has this name: removal has to go by what the folder holds, not by the list of
    // packaged files.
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
    // Names come in the package's order, entry 1 being the one nearest the end of the installer.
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

// While the package is extracted the notice is served at least every 50 ms of the clock, however
// long the entries take: from the start to the first serve, between any two, and from the last to
// the end. The run's folder and its lock file are made before, the temporary folder asked once.
TEST(ExtractPackage, ServesTheNoticeAtLeastEvery50MsWhileTheEntriesAreWritten) {
    // Entries of 130 or 500 ms are longer than the limit by themselves, so serving only between
    // entries would fail: serves must also come while an entry is still being written.
    struct Case {
        const char* what;
        std::vector<std::int64_t> entryMs;  // how long each entry takes to write
    } cases[] = {
        {"fast entries", std::vector<std::int64_t>(40, 3)},
        {"slow entries", {130, 260, 75}},
        {"slow among fast", {2, 0, 500, 4, 1, 180, 1, 49}},
        {"one entry of 50 ms", {50}},
    };
    for (auto& c : cases) {
        std::vector<pack::PackedFile> entries;
        for (std::size_t i = 0; i < c.entryMs.size(); ++i) {
            const std::string name = std::string("f").append(std::to_string(i)).append(".ttf");
            // Sizes grow by 37 from 5 (5, 42, 79 and so on) and the seed differs, so bytes written
            // under another entry's name would not compare equal.
            entries.push_back(Entry(name, Binary(i * 37 + 5, static_cast<unsigned>(i))));
        }
        TimedExtraction x(Package("image", entries));
        // Items count from 0 in the order of the entries; at() throws if the extraction hands out
        // more items than there are entries.
        x.process.itemMs = [&](std::size_t item) { return c.entryMs.at(item); };
        x.self.ScanPackage(Installer::Exe, x.packagedFiles);
        x.self.MakeExtractFolder();
        // Taken after the scan and the folder, so that only the extraction is timed. The value
        // starts again at midnight, so the differences below hold only within one day of the
        // clock.
        const std::int64_t start = interfaces::MillisecondOfDay(x.clock.Now());
        x.self.ExtractPackage();
        const std::int64_t end = interfaces::MillisecondOfDay(x.clock.Now());

        // Needed for the case of one 50 ms entry: with no serve at all the loop would check
        // nothing, and the last check would pass with 50 <= 50.
        ASSERT_FALSE(x.toolkit.served.empty()) << c.what;
        std::int64_t last = start;
        for (std::size_t n = 0; n < x.toolkit.served.size(); ++n) {
            EXPECT_LE(x.toolkit.served[n] - last, 50) << c.what << ": serve " << n;
            last = x.toolkit.served[n];
        }
        EXPECT_LE(end - last, 50) << c.what << ": after the last serve";
        for (const auto& e : entries) EXPECT_EQ(x.Extracted(e.name), e.data) << c.what << ": " << e.name;

        const auto& files = x.fake.files.log;
        // Two lines for the folder and its lock file, then one write for each entry: 5 lines for
        // the three slow entries.
        ASSERT_EQ(files.size(), 2 + entries.size()) << c.what;  // each entry written once
        EXPECT_EQ(files[0], "mkdir private C:\\Temp\\Typloom-00001234") << c.what;
        EXPECT_EQ(files[1], "write C:\\Temp\\Typloom-00001234\\typloom.lock") << c.what;
        for (const int asked : x.toolkit.tempFolderCalls) EXPECT_EQ(asked, 1) << c.what;
    }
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
    // The sizes are 3, 300 and 0 bytes. With 103 bytes free, a.ttf takes 3 and leaves 100, too few
    // for the 300 of b.ttf, while the empty c.ttf needs no room and must still get its file.
    const std::vector<pack::PackedFile> entries = {Entry("a.ttf", "A\r\n"), Entry("b.ttf", Binary(300, 3)),
                                                   Entry("c.ttf", "")};
    for (auto& c : cases) {
        Extraction x(Package("image", entries));
        c.arrange(x);
        x.ScanAndExtract();
        for (auto& name : c.written) {
            ASSERT_TRUE(x.Has(name)) << c.what << ": " << name;
            for (auto& e : entries) {
                if (e.name == name) {
                    EXPECT_EQ(x.Extracted(name), e.data) << c.what;
                }
            }
        }
        for (auto& name : c.failed) {
            EXPECT_FALSE(x.Has(name)) << c.what << ": " << name;
            EXPECT_TRUE(x.self.failures().Find(name)) << c.what << ": " << name;
        }
        // Equal counts rule out a failure noted for an entry that was written.
        EXPECT_EQ(x.self.failures().size(), c.failed.size()) << c.what;
        // One serve for each of the three entries, the failed one included.
        EXPECT_EQ(x.toolkit.pumps, 3) << c.what;
    }
}

// The entries are written on several workers, in any order; the log tells them in the package's.
TEST(ExtractPackage, EntriesWrittenInAnyOrderAreLoggedInThePackagesOrder) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B"), Entry("c.ttf", "C")}));
    x.fake.process.lastFirst = true;
    // The failure sits in the middle, so its line too must wait for its place between the two
    // successes.
    x.fake.files.failWrite.insert(std::string(Installer::Folder) + "b.ttf");
    x.ScanAndExtract();
    ASSERT_EQ(x.log.lines.size(), 3u);
    EXPECT_EQ(x.log.lines[0], "Extracted: a.ttf");
    // rfind with position 0 tests for a prefix; the error number and text after it are left open.
    EXPECT_EQ(x.log.lines[1].rfind("Not extracted: b.ttf: error ", 0), 0u) << x.log.lines[1];
    EXPECT_EQ(x.log.lines[2], "Extracted: c.ttf");
    EXPECT_EQ(x.Extracted("a.ttf"), "A");
    EXPECT_EQ(x.Extracted("c.ttf"), "C");
}

TEST(ExtractPackage, KeepsTheSystemsReasonForAFileThatDidNotFit) {
    Extraction x(Package("image", {Entry("a.ttf", Binary(5000, 1))}));
    x.fake.files.freeSpace = 4000;
    x.ScanAndExtract();
    // Must stop the test here, since the next line dereferences the result.
    ASSERT_TRUE(x.self.failures().Find("a.ttf"));
    const Failure& f = *x.self.failures().Find("a.ttf");
    EXPECT_EQ(f.number, doubles::DiskFiles::DiskFull);
    EXPECT_NE(f.description.find("not enough space on the disk"), std::string::npos) << f.description;
    EXPECT_NE(f.description.find("a.ttf"), std::string::npos) << f.description;
    EXPECT_FALSE(x.Has("a.ttf"));
}

TEST(ExtractPackage, CopiesALargeEntryInPieces) {
    // 3,145,745 bytes: an odd size, which no even piece size divides, so a shorter last piece has
    // to be copied as well.
    const std::string big = Binary(3 * (1 << 20) + 17, 5);
    Extraction x(Package("image", {Entry("big.ttf", big)}));
    x.ScanAndExtract();
    EXPECT_EQ(x.Extracted("big.ttf"), big);
}

TEST(ExtractPackage, ACountWithoutDigitsExtractsEntryOneOnly) {
    // The count field holds no digit and is read as 0, yet entry 1 is still taken; that is a.ttf,
    // the first file given to the builder.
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
    // The new content is 5 bytes, as long as the "image" before the package, so every place the
    // scan noted now lies at or past the end.
    x.fake.files.Put(Installer::Exe, "short");
    x.self.ExtractPackage();
    EXPECT_FALSE(x.Has("a.ttf"));
    EXPECT_FALSE(x.Has("b.ttf"));
    EXPECT_EQ(x.self.failures().size(), 2u);

    Extraction y(Package("image", {Entry("a.ttf", "A")}));
    y.self.ScanPackage(Installer::Exe, y.packagedFiles);
    // Set after the scan, which has to open the same file. The extraction then notes the failed
    // opening under the entry instead of throwing.
    y.fake.files.failOpen.insert(Installer::Exe);
    y.self.MakeExtractFolder();
    y.self.ExtractPackage();
    ASSERT_TRUE(y.self.failures().Find("a.ttf"));
    EXPECT_NE(y.self.failures().Find("a.ttf")->description.find("Opening"), std::string::npos);
}

TEST(ExtractPackage, WithoutAScanOrAFolderWritesNothing) {
    Extraction x(Package("image", {Entry("a.ttf", "A")}));
    x.self.ExtractPackage();  // nothing scanned
    // Put() leaves no line in the log, so an empty log means that the reader itself made and wrote
    // nothing.
    EXPECT_TRUE(x.fake.files.log.empty());
    x.self.ScanPackage(Installer::Exe, x.packagedFiles);
    x.self.ExtractPackage();  // no folder made
    EXPECT_TRUE(x.fake.files.log.empty());
    // Once scanned, an entry that has no folder to go to counts as failed and is not dropped
    // silently.
    EXPECT_TRUE(x.self.failures().Find("a.ttf"));
}

TEST(ScanPackage, RefusesNamesThatOpenAnotherEntrysFile) {
    // Entry 3, b.ttf, gets the second name. Windows ignores case in file names, so A.TTF would
    // open the file of a.ttf, and KERNBOX.DAT that of entry 1. The name is patched into the
    // finished bytes because the builder refuses it.
    for (const char* second : {"A.TTF", "KERNBOX.DAT", "a.ttf"}) {
        Extraction x(Renamed(Package("image", {Entry("kernbox.dat", "d"), Entry("a.ttf", "A"), Entry("b.ttf", "B")}), 3,
                             second));
        EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure) << second;
    }
}

TEST(ScanPackage, FailsWhenTheInstallerIsMissingOrCannotBeOpened) {
    // Built without a package, so the first scan finds no installer; the second finds one that is
    // there but cannot be opened.
    Extraction x;
    EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure);
    x.fake.files.Put(Installer::Exe, Package("image", {Entry("a.ttf", "A")}));
    x.fake.files.failOpen.insert(Installer::Exe);
    EXPECT_THROW(x.self.ScanPackage(Installer::Exe, x.packagedFiles), Failure);
    EXPECT_TRUE(x.packagedFiles.empty());
}

}  // namespace
}  // namespace typloom
