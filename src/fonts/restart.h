#pragma once
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace typloom::modGetFontFilename {

// RestartDialog's flag for a full restart (EWX_REBOOT).
inline constexpr std::uint32_t FullRestart = 2;

// The system's own question whether to restart now, for a full restart; its result.
std::int32_t RequestRestart(platform::Platform& p);

// The shell's RestartDialog with the given flags, owner window and prompt; its result.
std::int32_t ShowRestartDialog(platform::Platform& p, std::uint32_t dwFlags, std::uintptr_t hOwner,
                               const std::string& strPrompt);

}  // namespace typloom::modGetFontFilename
