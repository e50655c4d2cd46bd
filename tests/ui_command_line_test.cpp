#include <gtest/gtest.h>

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
    };
    for (const Case& c : cases) EXPECT_EQ(CommandLineAction(c.tail), c.expected) << '[' << c.tail << ']';
}

}  // namespace
}  // namespace typloom::ui
