#include <gtest/gtest.h>

#include "interfaces/texts.h"
#include "ui/command_line.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

TEST(CommandLine, LastTwoCharactersOfTheTrimmedUpperCasedTailDecide) {
    using A = CommandAction;
    struct Case {
        const char* tail;
        A expected;
    } cases[] = {
        {"", A::None},
        {"   ", A::None},
        {"/E", A::Extract},
        {"/e", A::Extract},
        {"x/e", A::Extract},
        {"  /e  ", A::Extract},
        {"/I", A::Install},
        {"/i ", A::Install},
        {"/?", A::Options},
        {"/", A::None},
        {"E", A::None},
        {"/X", A::None},
        {"/E /I", A::Install},
        {"/I/E", A::Extract},
        {"\"/E\"", A::None},
        {"/E\t", A::None},        // only spaces are trimmed
        {"-E", A::None},
        {"/EX", A::None},
        {"caf\xC3\xA9 /i", A::Install},
        {"/\xC3\xA9", A::None},
        {"/u", A::Uninstall},
        {"/I /U", A::Uninstall},
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineAction(c.tail), c.expected) << '[' << c.tail << ']';
}

TEST(CommandLine, WordsAreSplitAsForArgv) {
    struct Case {
        const char* tail;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {" \t ", {}},
        {"/QUIET  /I", {"/QUIET", "/I"}},
        {"\"/LOG=C:\\a b\\x.log\"", {"/LOG=C:\\a b\\x.log"}},
        {"/LOG=\"C:\\a b\\x.log\" /U", {"/LOG=C:\\a b\\x.log", "/U"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a\\\\\"b c\"", {"a\\b c"}},      // a pair of backslashes before a quote: one backslash
        {"a\\\"b", {"a\"b"}},                // an odd one: a literal quote
        {"C:\\dir\\ x", {"C:\\dir\\", "x"}},  // backslashes elsewhere are as they stand
        {"\"unended", {"unended"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words;
        for (const CommandWord& w : SplitCommandWords(c.tail)) words.push_back(w.text);
        EXPECT_EQ(words, c.words) << '[' << c.tail << ']';
    }
}

TEST(CommandLine, OptionWordsAreTakenOutBeforeTheLastTwoCharactersDecide) {
    using A = CommandAction;
    struct Case {
        const char* tail;
        RunOptions expected;
    } cases[] = {
        {"", {}},
        {"/QUIET", {.action = A::Install, .quiet = true, .noRestart = true}},
        {"/quiet /e", {.action = A::Extract, .quiet = true, .noRestart = true}},
        {"/E /Quiet", {.action = A::Extract, .quiet = true, .noRestart = true}},
        {"/QUIET /U", {.action = A::Uninstall, .quiet = true, .noRestart = true}},
        {"/QUIET /?", {.action = A::Options, .quiet = true, .noRestart = true}},
        {"/QUIET x", {.action = A::Install, .quiet = true, .noRestart = true}},
        {"/NORESTART /I", {.action = A::Install, .noRestart = true}},
        {"/I /KEEP", {.action = A::Install, .keep = true}},
        {"/KEEP", {.keep = true}},  // the wizard, which asks nothing about installed fonts
        {"x/e /KEEP", {.action = A::Extract, .keep = true}},
        {"/E /I /NORESTART", {.action = A::Install, .noRestart = true}},
        {"/I \"/QUIET\"", {.action = A::Install, .quiet = true, .noRestart = true}},
        {"\"/I\" /QUIET", {.action = A::Install, .quiet = true, .noRestart = true}},  // a quoted switch is none
        {"/QUIETLY /I", {.action = A::Install}},
        {"/I /LOG=C:\\x.log", {.action = A::Install, .logPath = "C:\\x.log"}},
        {"/log=\"C:\\a b\\x.log\" /I", {.action = A::Install, .logPath = "C:\\a b\\x.log"}},
        {"/LOG= /I", {.action = A::Install, .logPath = ""}},
        {"/LOG /I", {.action = A::Install}},  // no option word: it stays, and is ignored
        {"/ALLUSERS /I", {.action = A::Install, .scope = ScopeWord::AllUsers}},
        {"/currentuser /QUIET",
         {.action = A::Install, .quiet = true, .noRestart = true, .scope = ScopeWord::CurrentUser}},
        {"/ALLUSERS /ALLUSERS /I", {.action = A::Install, .scope = ScopeWord::AllUsers}},
        {"/ALLUSERS /CURRENTUSER /I",
         {.action = A::Install, .scope = ScopeWord::CurrentUser, .fault = texts::TwoScopes}},
        {"/LOG=a /LOG=b /I",
         {.action = A::Install, .logPath = "b", .fault = "The command line names two logs: \"a\" and \"b\"."}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.tail), c.expected) << '[' << c.tail << ']';
}

}  // namespace
}  // namespace typloom::ui
