#include <gtest/gtest.h>

#include "package/package_end.h"
#include "package/trailer.h"
#include "package_fixture.h"
#include "pe_fixture.h"

using namespace typloom::package;

namespace typloom {
namespace {
using namespace package::test;
using namespace pe_test;

// An image, a package, `padding` zero bytes and a certificate table of `table` bytes, the
// table's directory entry pointing at it.
struct Signed {
    std::string package = Package("", {Entry("a.ttf", "font")});
    std::string file;
    std::size_t end;
    Signed(int padding, std::size_t table, bool plus = false) {
        file = Image(1000, plus) + package;
        end = file.size();
        file += std::string(static_cast<std::size_t>(padding), '\0');
        const std::size_t at = file.size();
        file += std::string(table, 'C');
        SetTable(file, static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(table), plus);
    }
};

std::int64_t EndOf(const std::string& file) {
    MemoryFile f(file);
    return PackageEnd(f);
}

TEST(PackageEnd, EndsWhereASignatureRunningToTheFileEndBeginsLessItsPadding) {
    for (int padding = 0; padding <= 7; ++padding) {
        for (bool plus : {false, true}) {
            Signed s(padding, 1500, plus);
            EXPECT_EQ(EndOf(s.file), static_cast<std::int64_t>(s.end)) << padding << " " << plus;
        }
    }
}

TEST(PackageEnd, IsTheFileEndWithoutAUsableTable) {
    const std::string plain = Image(1000) + Package("", {Entry("a.ttf", "font")});
    struct Case {
        const char* what;
        std::function<void(std::string&)> change;
    } cases[] = {
        {"no table", [](std::string&) {}},
        {"an empty directory entry over bytes at the end", [](std::string& f) { SetTable(f, 2000, 0); }},
        {"a table that does not reach the end",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 600), 100);
         }},
        {"a table past the end", [](std::string& f) { SetTable(f, static_cast<std::uint32_t>(f.size()), 10); }},
        {"a table running beyond the end",
         [](std::string& f) { SetTable(f, static_cast<std::uint32_t>(f.size() - 10), 0xFFFFFFF0u); }},
        {"a table inside the headers", [](std::string& f) { SetTable(f, 16, static_cast<std::uint32_t>(f.size() - 16)); }},
        {"no MZ",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             f[0] = 'X';
         }},
        {"no PE signature",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             f[0x41] = 'X';
         }},
        {"PE header outside the file",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             PutLittle(f, 0x3C, 0xFFFFFFF0u, 4);
         }},
        {"an unknown optional header",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             PutLittle(f, 0x58, 0x107, 2);
         }},
        {"only four directories",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             PutLittle(f, 0x58 + 92, 4, 4);
         }},
        {"an optional header too short for the directory",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             PutLittle(f, 0x44 + 16, 96 + 32, 2);
         }},
        {"an optional header beyond the file",
         [](std::string& f) {
             SetTable(f, static_cast<std::uint32_t>(f.size() - 100), 100);
             PutLittle(f, 0x44 + 16, 0xFFFF, 2);
             f.resize(0x58 + 1000);
         }},
    };
    for (const Case& c : cases) {
        std::string file = plain;
        c.change(file);
        EXPECT_EQ(EndOf(file), static_cast<std::int64_t>(file.size())) << c.what;
    }
    for (std::size_t size : {0, 1, 63, 64, 100}) EXPECT_EQ(EndOf(std::string(size, 'M')), static_cast<std::int64_t>(size));
}

TEST(PackageEnd, PaddingIsOnlyZeroBytesAndAtMostSeven) {
    Signed eight(8, 100);
    EXPECT_EQ(EndOf(eight.file), static_cast<std::int64_t>(eight.end + 1));
    Signed none(0, 100);
    none.file[none.end - 1] = '\0';  // a package ending in a zero byte (never written) loses it
    EXPECT_EQ(EndOf(none.file), static_cast<std::int64_t>(none.end - 1));
}

TEST(OpenPackage, ASignedInstallerReadsAsTheUnsignedOne) {
    Signed s(5, 2048);
    auto view = OpenPackage(std::make_unique<MemoryFile>(s.file));
    EXPECT_EQ(view->Length(), static_cast<std::int64_t>(s.end));
    auto entries = trailer::ReadDirectory([&] { return OpenPackage(std::make_unique<MemoryFile>(s.file)); });
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "a.ttf");
    EXPECT_EQ(entries[0].size, 4);
}

TEST(HasCertificateTable, SeesATableWhereverItPoints) {
    Signed s(0, 100);
    MemoryFile signedFile(s.file);
    EXPECT_TRUE(HasCertificateTable(signedFile));
    std::string unsignedImage = Image(1000);
    MemoryFile plain(unsignedImage);
    EXPECT_FALSE(HasCertificateTable(plain));
    std::string elsewhere = Image(1000);
    SetTable(elsewhere, 500, 100);
    MemoryFile inside(elsewhere);
    EXPECT_TRUE(HasCertificateTable(inside));
}

}  // namespace
}  // namespace typloom
