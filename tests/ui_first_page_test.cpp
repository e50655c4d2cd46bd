#include <gtest/gtest.h>

#include "ui/first_page.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

TEST(FirstPage, LicenceBeforeReadmeBeforeReady) {
    struct Case {
        const char *licence, *readme;
        std::int16_t expected;
    } cases[] = {
        {"Terms\r\n", "Read me\r\n", 1},
        {"Terms\r\n", "", 1},
        {"", "Read me\r\n", 2},
        {"", "", 4},
        {"\r\n", "", 1},  // a licence file of one empty line is a licence
        {"", "\r\n", 2},
        {" ", "", 1},     // present means longer than 0, blanks included
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstPage(c.licence, c.readme), c.expected) << '[' << c.licence << "][" << c.readme << ']';
}

}  // namespace
}  // namespace typloom::ui
