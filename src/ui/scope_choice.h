#pragma once
#include <cstdint>
#include <optional>

#include "fonts/font_place.h"
#include "ui/command_line.h"

namespace typloom::ui {

// The first Windows build (10, version 1809) that installs fonts for one user.
inline constexpr std::uint32_t FirstBuildWithUserFonts = 17763;

// Whose fonts a run installs or removes, or why it cannot (`fault`, a text a person can act on).
struct ScopeChoice {
    std::optional<fonts::FontScope> scope;
    const char* fault = nullptr;
    bool operator==(const ScopeChoice&) const = default;
};

// The word's scope, where the system allows it; without a word all users when the process runs
// elevated (or the system knows no elevation), else the current user where the system has user
// fonts. All users without elevation, and the current user on a system without user fonts, are
// refused.
ScopeChoice ChooseScope(ScopeWord word, std::optional<bool> elevated, std::uint32_t build);

}  // namespace typloom::ui
