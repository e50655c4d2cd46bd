/*
 * Checks in one table how a file name maps to its FontKind, with FontKind::None for names that
 * match no known ending.
 */
#include <gtest/gtest.h>

#include "fonts/font_kind.h"

namespace typloom {
namespace {

// A trailing tab is not trimmed as spaces are, and "xTTF" counts without a dot, while "cotf" and
// "dttc" do not.
TEST(FontKind, ComesFromTheNamesEndTrimmedOfBlanksCaseIgnored) {
    struct Case {
        const char* name;
        FontKind kind;
    } cases[] = {
        {"a.ttf", FontKind::TrueType},     {" B.TTF  ", FontKind::TrueType},  {"xTTF", FontKind::TrueType},
        {"c.otf", FontKind::OpenType},     {"C.OtF ", FontKind::OpenType},    {"  .otf", FontKind::OpenType},
        {"d.ttc", FontKind::Collection},   {"D.OTC", FontKind::Collection},   {" e.Ttc ", FontKind::Collection},
        {"cotf", FontKind::None},          {"dttc", FontKind::None},          {"e.ttc.txt", FontKind::None},
        {"f.woff", FontKind::None},        {"g.otf\t", FontKind::None},       {"kernbox.dat", FontKind::None},
        {"", FontKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(FontKindOf(c.name), c.kind) << '"' << c.name << '"';
}

}  // namespace
}  // namespace typloom
