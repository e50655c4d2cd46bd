#include <gtest/gtest.h>

#include <optional>

#include "package/descriptor.h"
#include "package/package_writer.h"
#include "interfaces/failure.h"

using namespace typloom::package;

namespace typloom {
namespace {

std::vector<std::string> AllFields(const std::string& text) {
    FieldReader reader(text);
    std::vector<std::string> fields;
    for (std::string field; reader.Next(field);) fields.push_back(field);
    return fields;
}

TEST(FieldReader, SplitsAtCommasAndLineEnds) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V fields;
    } cases[] = {
        {"", {}},
        {"\"a\"\r\n\"b\"\r\n", {"a", "b"}},
        {"\"a\",\"b\"", {"a", "b"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"   \"  padded  \"", {"  padded  "}},          // blanks before a field skipped, inside quotes kept
        {"\"x, y\r\nz\",w", {"x, y\r\nz", "w"}},       // a quoted field runs to the next quote
        {"  plain text  ,next", {"plain text", "next"}},  // an unquoted field loses its trailing blanks
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},                           // a comma promises one more field
        {",", {"", ""}},
        {"\r\n", {""}},                              // an empty line is an empty field
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},                // a lone CR or LF ends a line too
        {"\"a\" trailing,b", {"a", "b"}},            // text after the closing quote is dropped
        {"\"unclosed, to the end", {"unclosed, to the end"}},
        {"\"\",\"\"", {"", ""}},
        {"\t\"tabbed\"", {"tabbed"}},
    };
    for (auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
}

TEST(ParseDescriptor, ReadsTheSixFieldsAndTheIdentityOrFails) {
    const std::string sig = "\"KERNBOX DATAFILE 1\"\r\n";
    const std::string six = sig + "NOREADME\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n";
    using D = PackageDescriptor;
    struct Case {
        const char* what;
        std::string text;
        std::optional<PackageDescriptor> expected;  // none: the load fails
    } cases[] = {
        {"as packages write it",
         sig + "\"readme.txt\"\r\n\"license.txt\"\r\n\"  Title\"\r\n\"https://x.example/\"\r\n\"Link\"\r\n",
         D{"readme.txt", "license.txt", "  Title", "https://x.example/", "Link", ""}},
        {"on one line with commas", "\"KERNBOX DATAFILE 1\",\"NOREADME\",\"NOLICENSE\",\"T\",\"U\",\"L\"",
         D{"NOREADME", "NOLICENSE", "T", "U", "L", ""}},
        {"unquoted", "KERNBOX DATAFILE 1,read me.txt ,NOLICENSE,T,U,L\r\n",
         D{"read me.txt", "NOLICENSE", "T", "U", "L", ""}},
        {"empty last fields", "KERNBOX DATAFILE 1,NOREADME,NOLICENSE,,,", D{"NOREADME", "NOLICENSE", "", "", "", ""}},
        {"the identity as the builder writes it", six + "\"Prontel.SampleFonts\"\r\n",
         D{"NOREADME", "NOLICENSE", "T", "U", "L", "Prontel.SampleFonts"}},
        {"the identity on the one line", "KERNBOX DATAFILE 1,NOREADME,NOLICENSE,T,U,L,a_b-1",
         D{"NOREADME", "NOLICENSE", "T", "U", "L", "a_b-1"}},
        {"an empty seventh field", six + "\"\"\r\n", D{"NOREADME", "NOLICENSE", "T", "U", "L", ""}},
        {"an empty line, then anything", six + "\r\nx\\y\r\n", D{"NOREADME", "NOLICENSE", "T", "U", "L", ""}},
        {"fields after the seventh are not read", six + "id\r\nx\\y\r\n\"",
         D{"NOREADME", "NOLICENSE", "T", "U", "L", "id"}},
        {"an identity of 64 characters", six + std::string(64, 'a'),
         D{"NOREADME", "NOLICENSE", "T", "U", "L", std::string(64, 'a')}},
        {"the marker in lower case is a file name", sig + "noreadme\r\nnolicense\r\nT\r\nU\r\nL\r\n",
         D{"noreadme", "nolicense", "T", "U", "L", ""}},
        {"signature in lower case", "\"kernbox datafile 1\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"signature with more text", "\"KERNBOX DATAFILE 10\"\r\nNOREADME\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"five fields", sig + "NOREADME\r\nNOLICENSE\r\nT\r\nU\r\n", std::nullopt},
        {"empty text", "", std::nullopt},
        {"signature only", sig, std::nullopt},
        {"empty readme field", sig + "\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"empty licence field", sig + "NOREADME\r\n\"\"\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"readme with a folder", sig + "\"..\\readme.txt\"\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"readme at an absolute path", sig + "\"C:\\Windows\\win.ini\"\r\nNOLICENSE\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"licence in a subfolder", sig + "NOREADME\r\n\"docs/license.txt\"\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"licence naming a device", sig + "NOREADME\r\n\"CON\"\r\nT\r\nU\r\nL\r\n", std::nullopt},
        {"an identity with a backslash", six + "x\\y\r\n", std::nullopt},
        {"an identity with a blank inside", six + "\"Prontel Sans\"\r\n", std::nullopt},
        {"an identity of 65 characters", six + std::string(65, 'a'), std::nullopt},
        {"an identity of two dots", six + "\"..\"", std::nullopt},
    };
    for (auto& c : cases) {
        std::optional<PackageDescriptor> got;
        try {
            got = ParseDescriptor(c.text);
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, failure::BadDescriptor) << c.what;
        }
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->readmeFile, c.expected->readmeFile) << c.what;
        EXPECT_EQ(got->licenseFile, c.expected->licenseFile) << c.what;
        EXPECT_EQ(got->packageTitle, c.expected->packageTitle) << c.what;
        EXPECT_EQ(got->url, c.expected->url) << c.what;
        EXPECT_EQ(got->urlTitle, c.expected->urlTitle) << c.what;
        EXPECT_EQ(got->packageId, c.expected->packageId) << c.what;
    }
}

TEST(ParseDescriptor, ABadIdentityIsRefusedByItsValue) {
    const std::string text = "KERNBOX DATAFILE 1,NOREADME,NOLICENSE,T,U,L,Prontel/Sans";
    try {
        ParseDescriptor(text);
        ADD_FAILURE() << "the identity was taken";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number, failure::BadDescriptor);
        EXPECT_EQ(f.description,
                  "The package's kernbox.dat gives the package's identity as \"Prontel/Sans\", which is not a "
                  "valid identity (1 to 64 letters, digits, dots, hyphens or underscores).");
    }
}

// What the writer writes reads back the same; a double quote, CR or LF, which no quoted field
// holds, reads back as a blank, and an empty identity writes no seventh line.
TEST(DescriptorLines, ReadBackAsWritten) {
    struct Case {
        PackageDescriptor written, read;
        std::string text;
    } cases[] = {
        {{"r.txt", "NOLICENSE", "Sans", "https://u.example/", "Link", "Prontel.Sans"},
         {"r.txt", "NOLICENSE", "Sans", "https://u.example/", "Link", "Prontel.Sans"},
         "\"KERNBOX DATAFILE 1\"\r\n\"r.txt\"\r\n\"NOLICENSE\"\r\n\"Sans\"\r\n\"https://u.example/\"\r\n"
         "\"Link\"\r\n\"Prontel.Sans\"\r\n"},
        {{"NOREADME", "NOLICENSE", "A \"B\"", "", "C\r\nD", ""},
         {"NOREADME", "NOLICENSE", "A  B ", "", "C  D", ""},
         "\"KERNBOX DATAFILE 1\"\r\n\"NOREADME\"\r\n\"NOLICENSE\"\r\n\"A  B \"\r\n\"\"\r\n\"C  D\"\r\n"},
    };
    for (const Case& c : cases) {
        const std::string text = DescriptorLines(c.written);
        EXPECT_EQ(text, c.text);
        const PackageDescriptor got = ParseDescriptor(text);
        EXPECT_EQ(got.readmeFile, c.read.readmeFile);
        EXPECT_EQ(got.licenseFile, c.read.licenseFile);
        EXPECT_EQ(got.packageTitle, c.read.packageTitle);
        EXPECT_EQ(got.url, c.read.url);
        EXPECT_EQ(got.urlTitle, c.read.urlTitle);
        EXPECT_EQ(got.packageId, c.read.packageId);
    }
}

TEST(ReadLines, EndsEveryLineWithCrLf) {
    struct Case {
        std::string text, lines;
    } cases[] = {
        {"", ""},
        {"\r\n", "\r\n"},                    // one empty line is a text
        {"a", "a\r\n"},                      // no line end after the last line
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\rb\r", "a\r\nb\r\n"},            // CR alone ends a line
        {"a\nb", "a\nb\r\n"},                // LF alone does not
        {"a\n\rb", "a\n\r\nb\r\n"},
        {"\r\r\n\r", "\r\n\r\n\r\n"},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
    };
    for (auto& c : cases) EXPECT_EQ(ReadLines(c.text), c.lines) << c.text;
}

TEST(NameEndsIn, TrimsBlanksAndIgnoresCase) {
    struct Case {
        std::string name, kind;
        bool ends;
    } cases[] = {
        {"font.ttf", "TTF", true},  {"FONT.TTF  ", "TTF", true}, {"  x.TtF", "TTF", true}, {"TTF", "TTF", true},
        {"font.otf", "TTF", false}, {"font.ttf\t", "TTF", false}, {"TF", "TTF", false},    {"", "TTF", false},
        {"   ", "TTF", false},      {"font.ttc", "TTF", false},  {"kernbox.dat", "DAT", true},
        {"notes.Dat ", "DAT", true}, {"data.txt", "DAT", false},
    };
    for (auto& c : cases) EXPECT_EQ(NameEndsIn(c.name, c.kind), c.ends) << '"' << c.name << '"';
}

}  // namespace
}  // namespace typloom
