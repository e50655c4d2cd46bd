#include "ui/scope_choice.h"

#include "interfaces/texts.h"

namespace typloom::ui {

ScopeChoice ChooseScope(ScopeWord word, std::optional<bool> elevated, std::uint32_t build) {
    using fonts::FontScope;
    const bool administrator = elevated.value_or(true);
    const bool userFonts = build >= FirstBuildWithUserFonts;
    switch (word) {
        case ScopeWord::AllUsers:
            if (!administrator) return {.scope = std::nullopt, .fault = texts::AllUsersNeedsAdministrator};
            return {.scope = FontScope::AllUsers};
        case ScopeWord::CurrentUser:
            if (!userFonts) return {.scope = std::nullopt, .fault = texts::NoUserFonts};
            return {.scope = FontScope::CurrentUser};
        case ScopeWord::Default: break;
    }
    if (administrator) return {.scope = FontScope::AllUsers};
    if (userFonts) return {.scope = FontScope::CurrentUser};
    return {.scope = std::nullopt, .fault = texts::NoUserFonts};
}

}  // namespace typloom::ui
