#include <gtest/gtest.h>

#include "package/self_extract.h"
#include "package_fixture.h"

namespace typloom {
namespace {
using namespace package_test;

// Notes at every yield how many files were written and how often the temporary folder was asked.
class TracingToolkit : public native::FakeToolkit {
public:
    TracingToolkit(native::DiskFiles& files, native::FakeProcess& process) : files_(files), process_(process) {}
    std::vector<std::pair<int, int>> trace;  // (writes, temporary folder requests) per yield
    void ProcessMessages() override {
        FakeToolkit::ProcessMessages();
        trace.emplace_back(static_cast<int>(files_.log.size()), process_.tempPathCalls);
    }

private:
    native::DiskFiles& files_;
    native::FakeProcess& process_;
};

struct Extraction : Installer {
    TracingToolkit toolkit{fake.files, fake.process};
    platform::Platform p{fake.files,    fake.process, toolkit,     fake.window,
                         fake.registry, fake.fonts,   fake.system, fake.shell};
    modSelfExtract self{p};
    std::vector<std::string> lstFiles;

    using Installer::Installer;
    void ScanAndExtract() {
        self.ScanPackage("C:\\Program\\", lstFiles);
        self.ExtractPackage();
    }
};

TEST(WithBackslash, AppendsOneUnlessPresent) {
    EXPECT_EQ(WithBackslash(""), "\\");
    EXPECT_EQ(WithBackslash("C:\\Temp"), "C:\\Temp\\");
    EXPECT_EQ(WithBackslash("C:\\Temp\\"), "C:\\Temp\\");
    EXPECT_EQ(WithBackslash("C:\\"), "C:\\");
}

TEST(GetTempFolder, IsTheSystemsTextUpToItsFirstNulOrEmpty) {
    Extraction x;
    x.fake.process.tempPath = std::string("C:\\Tmp\\\0garbage", 15);
    EXPECT_EQ(x.self.GetTempFolder(), "C:\\Tmp\\");
    x.fake.process.tempPathFails = true;
    EXPECT_EQ(x.self.GetTempFolder(), "");
}

TEST(ExtractPackage, WritesTheExamplePackageByteForByte) {
    Example example;
    Extraction x(example.Bytes());
    x.ScanAndExtract();
    EXPECT_EQ(x.self.FileCount, 4);
    EXPECT_EQ(x.lstFiles, (std::vector<std::string>{"kernbox.dat", "license.txt", "readme.txt", "Demo Sans.ttf"}));
    EXPECT_EQ(x.Extracted("kernbox.dat"), example.descriptor);
    EXPECT_EQ(x.Extracted("license.txt"), example.license);
    EXPECT_EQ(x.Extracted("readme.txt"), example.readme);
    EXPECT_EQ(x.Extracted("Demo Sans.ttf"), example.font);
    EXPECT_EQ(x.Extracted("Demo Sans.ttf").size(), 46380u);
    EXPECT_EQ(x.self.ExtractFolder, "C:\\Temp\\");
    EXPECT_EQ(x.fake.files.Get(Installer::Exe), example.Bytes());  // the installer is left as it was
}

TEST(ExtractPackage, YieldsSevenTimesPerEntryAtFixedPoints) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "BB"), Entry("c.ttf", "")}));
    x.ScanAndExtract();
    ASSERT_EQ(x.toolkit.pumps, 21);
    EXPECT_EQ(x.fake.process.tempPathCalls, 3);  // asked anew for every entry
    for (int k = 0; k < 3; ++k) {
        // after the name; after the size field; after converting; after the data;
        // after writing; after closing; after the next position
        std::vector<std::pair<int, int>> expected = {{k, k},         {k, k + 1},     {k, k + 1},    {k, k + 1},
                                                     {k + 1, k + 1}, {k + 1, k + 1}, {k + 1, k + 1}};
        EXPECT_EQ(std::vector(x.toolkit.trace.begin() + 7 * k, x.toolkit.trace.begin() + 7 * k + 7), expected) << k;
    }
}

TEST(ExtractPackage, SkipsAFailingStepAndGoesOn) {
    struct Case {
        const char* what;
        std::function<void(Extraction&)> arrange;
        std::vector<std::string> written;  // Windows paths that hold their entry's bytes afterwards
        std::vector<std::string> absent;
    } cases[] = {
        {"a file that cannot be written", [](Extraction& x) { x.fake.files.failWrite.insert("C:\\Temp\\b.ttf"); },
         {"C:\\Temp\\a.ttf", "C:\\Temp\\c.ttf"}, {"C:\\Temp\\b.ttf"}},
        {"the temporary folder unknown: the root of the drive",
         [](Extraction& x) { x.fake.process.tempPathFails = true; }, {"\\a.ttf", "\\b.ttf", "\\c.ttf"},
         {"C:\\Temp\\a.ttf"}},
        {"the temporary folder without its backslash", [](Extraction& x) { x.fake.process.tempPath = "C:\\Temp"; },
         {"C:\\Temp\\a.ttf", "C:\\Temp\\b.ttf", "C:\\Temp\\c.ttf"}, {}},
        {"a longer file of the same name is replaced",
         [](Extraction& x) { x.fake.files.Put("C:\\Temp\\b.ttf", std::string(5000, 'z')); },
         {"C:\\Temp\\a.ttf", "C:\\Temp\\b.ttf", "C:\\Temp\\c.ttf"}, {}},
        {"no temporary folder on disk: nothing written, no failure",
         [](Extraction& x) { x.fake.process.tempPath = "C:\\Gone\\"; }, {}, {"C:\\Gone\\a.ttf"}},
    };
    const std::vector<RawEntry> entries = {Entry("a.ttf", "A\r\n"), Entry("b.ttf", Binary(300, 3)), Entry("c.ttf", "")};
    for (auto& c : cases) {
        Extraction x(Package("image", entries));
        c.arrange(x);
        x.ScanAndExtract();
        for (auto& path : c.written) {
            ASSERT_TRUE(x.fake.files.Has(path)) << c.what << ": " << path;
            const std::string name = path.substr(path.rfind('\\') + 1);
            for (auto& e : entries) {
                if (e.nameField == NameField(name)) {
                    EXPECT_EQ(x.fake.files.Get(path), e.data) << c.what;
                }
            }
        }
        for (auto& path : c.absent) EXPECT_FALSE(x.fake.files.Has(path)) << c.what << ": " << path;
        EXPECT_EQ(x.toolkit.pumps, 21) << c.what;
    }
}

TEST(ExtractPackage, TheEntryFarthestFromTheEndWinsASharedName) {
    Extraction x(Package("image", {Entry("same.txt", "first"), Entry("other.txt", "o"), Entry("same.txt", "last")}));
    x.ScanAndExtract();
    EXPECT_EQ(x.lstFiles, (std::vector<std::string>{"same.txt", "other.txt", "same.txt"}));
    EXPECT_EQ(x.Extracted("same.txt"), "last");
}

TEST(ExtractPackage, ACountWithoutDigitsExtractsEntryOneOnly) {
    Extraction x(Package("image", {Entry("a.ttf", "A"), Entry("b.ttf", "B")}, "\r\r\r\r\r"));
    x.ScanAndExtract();
    EXPECT_EQ(x.self.FileCount, 0);
    EXPECT_EQ(x.lstFiles, std::vector<std::string>{"a.ttf"});
    EXPECT_TRUE(x.Has("a.ttf"));
    EXPECT_FALSE(x.Has("b.ttf"));
    EXPECT_EQ(x.toolkit.pumps, 7);
}

// The scan refuses such packages; if the file changes between scan and extraction, the
// extraction still writes nothing outside its folder and nothing from beyond the file.
TEST(ExtractPackage, NeverWritesOutsideItsFolderOrBeyondTheFile) {
    Extraction x(Package("", {Entry("ok.txt", "fine"), Entry("..\\up.txt", "U"), Entry("nul", "N"),
                              {"D", NameField("big.txt"), SizeField(2000000000)}, Entry("late.txt", "L")}));
    x.self.FileCount = 5;
    x.self.ExtractPackage();
    EXPECT_EQ(x.Extracted("ok.txt"), "fine");
    EXPECT_FALSE(x.fake.files.Has("C:\\up.txt"));
    EXPECT_FALSE(x.Has("big.txt"));
    EXPECT_EQ(x.fake.files.log, std::vector<std::string>{"write C:\\Temp\\ok.txt"});
    EXPECT_EQ(x.toolkit.pumps, 35);
}

TEST(ExtractPackage, WithoutItsExecutableWritesNothingAndReturns) {
    Extraction x;
    x.self.FileCount = 3;
    x.self.ExtractPackage();
    EXPECT_TRUE(x.fake.files.log.empty());
    EXPECT_EQ(x.toolkit.pumps, 21);
}

TEST(ScanPackage, FindsTheInstallerOnlyAsExe) {
    Extraction x;
    x.fake.files.Put("C:\\Program\\setup.bin", Package("image", {Entry("a.ttf", "A")}));
    EXPECT_THROW(x.self.ScanPackage("C:\\Program\\", x.lstFiles), Failure);
    x.fake.files.Put(Installer::Exe, Package("image", {Entry("a.ttf", "A")}));
    x.fake.files.failOpen.insert(Installer::Exe);
    EXPECT_THROW(x.self.ScanPackage("C:\\Program\\", x.lstFiles), Failure);
    EXPECT_TRUE(x.lstFiles.empty());
}

}  // namespace
}  // namespace typloom
