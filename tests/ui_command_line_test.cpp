/*
 * Checks how the text after the program's name becomes an action and its options.
 * CommandLineAction judges a line without option words by its ending, SplitCommandWords cuts a
 * line into words, and ParseCommandLine gives the RunOptions an installer run works from. One
 * option word anywhere changes the rules: from then on each word must be known, and a line that
 * fails this is marked invalid instead of being read by its ending.
 */
#include <gtest/gtest.h>

#include "interfaces/texts.h"
#include "ui/command_line.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

// The ending is all that counts: "x/e" and "/I/E" both end in "/E" and extract, while "/UNINSTALL"
// ends in "LL" and "/EX" in "EX", so neither asks for anything. A quoted "/E" ends in a quotation
// mark and is no action either. A line shorter than two characters is None.
TEST(CommandLine, WithoutOptionWordsTheLastTwoCharactersOfTheTrimmedUpperCasedTailDecide) {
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
        {"/I/U", A::Uninstall},
        {"/UNINSTALL", A::None},
        {"\"/U\"", A::None},
        {"-U", A::None},
        {"/QUIETLY /I", A::Install},
        {"/LOG /I", A::Install},
        {"/QUIET/LOG=x", A::None},  // run together: no option word
        {"stray text /?", A::Options},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLineAction(c.tail), c.expected) << '[' << c.tail << ']';
        // A person's shortcut: without option words the words are not checked.
        EXPECT_EQ(ParseCommandLine(c.tail), RunOptions{.action = c.expected}) << '[' << c.tail << ']';
    }
}

// Quotation marks group text and are removed, and within quotes a doubled mark stands for one. In
// the "say" row the first mark opens, the next pair gives a mark before hi, the pair after hi
// gives another, and the last one closes: say "hi". An unclosed quote runs to the end of the line.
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
    for (const Case& c : cases) EXPECT_EQ(SplitCommandWords(c.tail), c.words) << '[' << c.tail << ']';
}

// Under /QUIET a missing action means Install, but /KEEP alone leaves the action at None, which is
// the wizard. An invalid line also ends with None, whatever actions it named, yet its options are
// still filled in. The first bad word is the one reported: "/X /Y" names /X.
TEST(CommandLine, WithOptionWordsTheRestIsNothingOrOneActionWord) {
    using A = CommandAction;
    constexpr bool Q = true;  // quiet, and so no restart question
    // A fault differs from an invalid word: it leaves the action in place and says why the run
    // must fail. Where two scopes or two logs disagree the later one is stored, so "/LOG=a /LOG=b"
    // gives "b" together with the fault. The same scope given twice is no fault. "/QUIETLY" and a
    // bare "/LOG" are not option words, so they are unknown only beside a real one.
    struct Case {
        const char* tail;
        RunOptions expected;
    } cases[] = {
        {"/QUIET", {.action = A::Install, .quiet = Q, .noRestart = Q}},
        {"/quiet /e", {.action = A::Extract, .quiet = Q, .noRestart = Q}},
        {"/E /Quiet", {.action = A::Extract, .quiet = Q, .noRestart = Q}},
        {"/QUIET /U", {.action = A::Uninstall, .quiet = Q, .noRestart = Q}},
        {"/QUIET /?", {.action = A::Options, .quiet = Q, .noRestart = Q}},
        {"/NORESTART /I", {.action = A::Install, .noRestart = true}},
        {"/I /KEEP", {.action = A::Install, .keep = true}},
        {"/KEEP", {.keep = true}},  // the wizard, which asks nothing about installed fonts
        {"/QUIET /NOENTRY", {.action = A::Install, .quiet = Q, .noRestart = Q, .noEntry = true}},
        {"-noentry /I", {.action = A::Install, .noEntry = true}},
        {"/NOENTRY /X", {.noEntry = true, .invalid = "Unknown word on the command line: /X"}},
        {"/I \"/QUIET\"", {.action = A::Install, .quiet = Q, .noRestart = Q}},
        {"\"/U\" /QUIET", {.action = A::Uninstall, .quiet = Q, .noRestart = Q}},  // quotes are gone after the split
        {"/I /LOG=C:\\x.log", {.action = A::Install, .logPath = "C:\\x.log"}},
        {"/log=\"C:\\a b\\x.log\" /I", {.action = A::Install, .logPath = "C:\\a b\\x.log"}},
        {"/LOG= /I", {.action = A::Install, .logPath = ""}},
        {"/ALLUSERS /I", {.action = A::Install, .scope = ScopeWord::AllUsers}},
        {"/currentuser /QUIET", {.action = A::Install, .quiet = Q, .noRestart = Q, .scope = ScopeWord::CurrentUser}},
        {"/ALLUSERS /ALLUSERS /I", {.action = A::Install, .scope = ScopeWord::AllUsers}},
        {"/ALLUSERS /CURRENTUSER /I", {.action = A::Install, .scope = ScopeWord::CurrentUser, .fault = texts::TwoScopes}},
        {"/LOG=a /LOG=b /I",
         {.action = A::Install, .logPath = "b", .fault = "The command line names two logs: \"a\" and \"b\"."}},
        // "-" in place of "/", as Windows Installer takes it.
        {"-quiet", {.action = A::Install, .quiet = Q, .noRestart = Q}},
        {"-U -Quiet", {.action = A::Uninstall, .quiet = Q, .noRestart = Q}},
        {"-log=x.log -e", {.action = A::Extract, .logPath = "x.log"}},
        {"/QUIET -?", {.action = A::Options, .quiet = Q, .noRestart = Q}},
        {"-AllUsers /KEEP -i", {.action = A::Install, .keep = true, .scope = ScopeWord::AllUsers}},
        // Invalid: nothing is to be done, and the word is named.
        {"/QUIET /UNINSTALL",
         {.quiet = Q, .noRestart = Q, .invalid = "Unknown word on the command line: /UNINSTALL"}},
        {"/QUIET /X", {.quiet = Q, .noRestart = Q, .invalid = "Unknown word on the command line: /X"}},
        {"/QUIET x", {.quiet = Q, .noRestart = Q, .invalid = "Unknown word on the command line: x"}},
        {"x/e /KEEP", {.keep = true, .invalid = "Unknown word on the command line: x/e"}},
        {"/QUIETLY /KEEP", {.keep = true, .invalid = "Unknown word on the command line: /QUIETLY"}},
        {"/LOG /KEEP /I", {.keep = true, .invalid = "Unknown word on the command line: /LOG"}},
        {"/NORESTART /QUIET/LOG=x",
         {.noRestart = true, .invalid = "Unknown word on the command line: /QUIET/LOG=x"}},
        {"/E /I /NORESTART", {.noRestart = true, .invalid = "A second action on the command line: /I"}},
        {"/QUIET /U -u", {.quiet = Q, .noRestart = Q, .invalid = "A second action on the command line: -u"}},
        {"/QUIET /U \"\"", {.action = A::Uninstall, .quiet = Q, .noRestart = Q}},  // an empty word is nothing
        {"/I /QUIET /X /Y", {.quiet = Q, .noRestart = Q, .invalid = "Unknown word on the command line: /X"}},
        {"/LOG=C:\\x.log /EX",
         {.logPath = "C:\\x.log", .invalid = "Unknown word on the command line: /EX"}},  // the log still says why
        {"/ALLUSERS /CURRENTUSER /X",
         {.scope = ScopeWord::CurrentUser, .fault = texts::TwoScopes, .invalid = "Unknown word on the command line: /X"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.tail), c.expected) << '[' << c.tail << ']';
}

}  // namespace
}  // namespace typloom::ui
