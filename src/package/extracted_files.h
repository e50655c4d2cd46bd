#pragma once
#include "interfaces/file_system.h"
#include "interfaces/run_log.h"
#include "package/package_state.h"
#include "package/run_folder.h"

namespace typloom::package {

// Moves every packaged file but those ending in "DAT" from extractPath to appPath, giving it the
// permissions of appPath, or copies it where it cannot be moved (another volume). Skips a file
// that fails both; returns false when any did. Notes each file in the log, in the package's
// order. The files move on the process's workers.
bool ExtractFonts(interfaces::FileSystem& files, interfaces::Process& process, const PackageState& state,
                  interfaces::RunLog& log);

// Throws the failure that kept the packaged file `name` from being extracted, if one did.
void RequireExtracted(const PackageState& state, const std::string& name);

// Deletes every packaged file from the run's own folder, skipping failures; nothing while that
// folder does not exist.
void KillFiles(RunFolder& folder, const PackageState& state);

}  // namespace typloom::package
