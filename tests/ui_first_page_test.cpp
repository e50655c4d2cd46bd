#include <gtest/gtest.h>

#include "ui/first_page.h"

using namespace typloom::ui;

namespace typloom::ui {
namespace {

TEST(FirstPage, LicenceBeforeReadmeBeforeReady) {
    struct Case {
        const char *licence, *readme;
        Page expected;
    } cases[] = {
        {"Terms\r\n", "Read me\r\n", Page::Licence},
        {"Terms\r\n", "", Page::Licence},
        {"", "Read me\r\n", Page::Readme},
        {"", "", Page::Ready},
        {"\r\n", "", Page::Licence},  // a licence file of one empty line is a licence
        {"", "\r\n", Page::Readme},
        {" ", "", Page::Licence},     // present means longer than 0, blanks included
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstPage(c.licence, c.readme), c.expected) << '[' << c.licence << "][" << c.readme << ']';
}

}  // namespace
}  // namespace typloom::ui
