/*
 * Checks ChooseScope by a table: a scope word, the elevation and the Windows build go in, and
 * either a font scope or a fault text comes out. The rows around builds 17134 and 17763 fix where
 * fonts for one user begin to be granted.
 */
#include <gtest/gtest.h>

#include "interfaces/texts.h"
#include "ui/scope_choice.h"

namespace typloom::ui {
namespace {

TEST(ScopeChoice, FollowsTheWordTheElevationAndTheWindowsBuild) {
    using fonts::FontScope;
    using W = ScopeWord;
    // An unknown elevation gives all users, just as an elevated process does; only a known false
    // is refused it.
    const std::optional<bool> elevated = true, standard = false, unknown = std::nullopt;
    constexpr std::uint32_t win7 = 7601, v1803 = 17134, v1809 = 17763, win11 = 22631;
    const ScopeChoice all{.scope = FontScope::AllUsers}, user{.scope = FontScope::CurrentUser};
    const ScopeChoice needsAdmin{.scope = std::nullopt, .fault = texts::AllUsersNeedsAdministrator};
    // Even an elevated process gets this fault when it names the current user on build 17134;
    // build 0 also counts as too old.
    const ScopeChoice allOnly{.scope = std::nullopt, .fault = texts::NoUserFonts};
    struct Case {
        W word;
        std::optional<bool> elevated;
        std::uint32_t build;
        ScopeChoice expected;
    } cases[] = {
        {W::Default, elevated, win11, all},
        {W::Default, unknown, win7, all},  // before elevation existed: as the system lets it
        {W::Default, standard, v1809, user},
        {W::Default, standard, win11, user},
        {W::Default, standard, v1803, allOnly},
        {W::Default, standard, 0, allOnly},
        {W::AllUsers, elevated, v1803, all},
        {W::AllUsers, unknown, win7, all},
        {W::AllUsers, standard, win11, needsAdmin},
        {W::CurrentUser, elevated, win11, user},
        {W::CurrentUser, standard, v1809, user},
        {W::CurrentUser, elevated, v1803, allOnly},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseScope(c.word, c.elevated, c.build), c.expected)
            << static_cast<int>(c.word) << ' ' << c.elevated.value_or(-1) << ' ' << c.build;
}

}  // namespace
}  // namespace typloom::ui
