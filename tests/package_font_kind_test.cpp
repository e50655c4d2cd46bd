#include <gtest/gtest.h>

#include <optional>

#include "package/font_kind.h"

namespace typloom::package {
namespace {

TEST(FontKind, ComesFromTheNamesEndTrimmedOfBlanksCaseIgnored) {
    struct Case {
        const char* name;
        std::optional<FontKind> kind;
    } cases[] = {
        {"a.ttf", FontKind::TrueType},     {" B.TTF  ", FontKind::TrueType},  {"xTTF", FontKind::TrueType},
        {"c.otf", FontKind::OpenType},     {"C.OtF ", FontKind::OpenType},    {"  .otf", FontKind::OpenType},
        {"d.ttc", FontKind::Collection},   {"D.OTC", FontKind::Collection},   {" e.Ttc ", FontKind::Collection},
        {"cotf", std::nullopt},          {"dttc", std::nullopt},          {"e.ttc.txt", std::nullopt},
        {"f.woff", std::nullopt},        {"g.otf\t", std::nullopt},       {"kernbox.dat", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(FontKindOf(c.name), c.kind) << '"' << c.name << '"';
}

}  // namespace
}  // namespace typloom::package
