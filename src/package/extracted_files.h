#pragma once
#include "package/package_state.h"
#include "platform/file_system.h"

namespace typloom {

// Copies every packaged file but those ending in "DAT" from ExtractPath to AppPath.
// Skips a failing copy; returns false when any copy failed.
bool ExtractFonts(platform::FileSystem& files, const PackageState& state);

// Throws the failure that kept the packaged file `name` from being extracted, if one did.
void RequireExtracted(const PackageState& state, const std::string& name);

// Deletes every extracted file from ExtractPath, skipping failures.
void KillFiles(platform::FileSystem& files, const PackageState& state);

}  // namespace typloom
