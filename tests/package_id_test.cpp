#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/package_id.h"

namespace typloom::package {
namespace {

using Names = std::vector<std::string>;

TEST(IsPackageId, TakesOneTo64LettersDigitsDotsHyphensAndUnderscores) {
    struct Case {
        std::string id;
        bool valid;
    } cases[] = {
        {"Prontel.SampleFonts", true}, {"a", true},          {"A-b_c.9", true},       {std::string(64, 'x'), true},
        {"...", true},                 {".hidden", true},    {"-", true},             {"_", true},
        {"", false},                   {".", false},         {"..", false},           {std::string(65, 'x'), false},
        {"Prontel Sans", false},       {"a\\b", false},      {"a/b", false},          {"a:b", false},
        {"Caf\xC3\xA9", false},        {"a\tb", false},      {std::string("a\0b", 3), false},
        {"a*", false},                 {"\"a\"", false},     {"a,b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPackageId(c.id), c.valid) << '"' << c.id << '"';
}

// The hashes worked out apart from the code, by the definition: FNV-1a over the title's bytes
// and, for each name in order of its upper-cased form, NUL and that form.
TEST(DerivedPackageId, IsTheCleanedTitleAndTheHashOfTitleAndNames) {
    struct Case {
        std::string title;
        Names names;
        std::string id;
    } cases[] = {
        {"Prontel Sans", {"ProntelSans-Regular.ttf", "ProntelSans-Bold.ttf"}, "Prontel-Sans-08796c1fd96d28bd"},
        {std::string(25, ' ') + "Demo Sans Font Family", {"Demo Sans.ttf"}, "Demo-Sans-Font-Family-8cf2ec1b98dd5a8e"},
        {"T", {"a.ttf"}, "T-abdccd94f08605bc"},
        {"T", {}, "T-af64094c86023903"},
        {"", {}, "Package-cbf29ce484222325"},  // the hash of no bytes is FNV-1a's starting value
    };
    for (const Case& c : cases) EXPECT_EQ(DerivedPackageId(c.title, c.names), c.id) << c.title;
}

TEST(DerivedPackageId, KeepsTheTitlesLettersAndDigitsAndOneHyphenForEachRunOfOthers) {
    struct Case {
        std::string title, part;
    } cases[] = {
        {"Prontel Sans", "Prontel-Sans"},
        {"  Prontel  Sans 2.0  ", "Prontel-Sans-2-0"},
        {"Prontel.Sans_Bold-Italic", "Prontel-Sans-Bold-Italic"},
        {"Caf\xC3\xA9 \xD0\xA8rift", "Caf-rift"},  // letters outside ASCII count as other characters
        {"\xE5\xAD\x97\xE4\xBD\x93", "Package"},
        {"***", "Package"},
        {"", "Package"},
        {std::string(45, 'a'), std::string(40, 'a')},
        {std::string(39, 'a') + " b", std::string(39, 'a')},  // cut after the hyphen, then trimmed
        {"-" + std::string(41, 'b'), std::string(39, 'b')},   // cut, then trimmed at the front
    };
    for (const Case& c : cases) {
        const std::string id = DerivedPackageId(c.title, Names{"a.ttf"});
        ASSERT_GT(id.size(), 17u) << c.title;
        EXPECT_EQ(id.substr(0, id.size() - 17), c.part) << c.title;
        EXPECT_EQ(id[id.size() - 17], '-') << c.title;
    }
}

TEST(DerivedPackageId, TheNamesCountWithoutTheirOrderOrCase) {
    const std::string id = DerivedPackageId("Sans", Names{"Sans-Regular.ttf", "Sans-Bold.ttf", "Sans.ttc"});
    EXPECT_EQ(DerivedPackageId("Sans", Names{"SANS.TTC", "sans-bold.ttf", "Sans-Regular.TTF"}), id);
    const struct {
        const char* what;
        std::string title;
        Names names;
    } others[] = {
        {"another title", "Sans 2", {"Sans-Regular.ttf", "Sans-Bold.ttf", "Sans.ttc"}},
        {"the title's case", "SANS", {"Sans-Regular.ttf", "Sans-Bold.ttf", "Sans.ttc"}},
        {"a font renamed", "Sans", {"Sans-Regular.ttf", "Sans-Bold.otf", "Sans.ttc"}},
        {"a font fewer", "Sans", {"Sans-Regular.ttf", "Sans-Bold.ttf"}},
        {"a font more", "Sans", {"Sans-Regular.ttf", "Sans-Bold.ttf", "Sans.ttc", "Sans-Light.ttf"}},
        {"the names split otherwise", "Sans", {"Sans-Regular.ttfSans-Bold.ttf", "Sans.ttc"}},
        {"a name taken into the title", "SansSans.ttc", {"Sans-Regular.ttf", "Sans-Bold.ttf"}},
    };
    for (const auto& other : others) EXPECT_NE(DerivedPackageId(other.title, other.names), id) << other.what;
}

TEST(DerivedPackageId, IsAlwaysAnIdentity) {
    const std::string titles[] = {"",
                                  " ",
                                  "-",
                                  ".",
                                  "..",
                                  std::string(200, '-'),
                                  std::string(200, 'Z'),
                                  "a" + std::string(100, '.') + "b",
                                  std::string("\0\r\n\t\"\\", 6),
                                  "\xFF\xFE\x80",
                                  "Prontel Sans"};
    for (const std::string& title : titles)
        for (const Names& names : {Names{}, Names{""}, Names{"a.ttf", "A.TTF"}, Names{"\xE9.ttf"}}) {
            const std::string id = DerivedPackageId(title, names);
            EXPECT_TRUE(IsPackageId(id)) << id;
            EXPECT_LE(id.size(), 57u) << id;
        }
}

}  // namespace
}  // namespace typloom::package
