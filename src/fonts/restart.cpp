/*
 * Both functions end in the platform's RestartDialog and return its result unchanged; the shorter
 * one passes no owner window and an empty prompt.
 */
#include "fonts/restart.h"

namespace typloom::modGetFontFilename {

std::int32_t RequestRestart(platform::Platform& p) { return ShowRestartDialog(p, FullRestart, 0, std::string()); }

std::int32_t ShowRestartDialog(platform::Platform& p, std::uint32_t dwFlags, std::uintptr_t hOwner,
                               const std::string& strPrompt) {
    return p.fonts.RestartDialog(hOwner, strPrompt, dwFlags);
}

}  // namespace typloom::modGetFontFilename
