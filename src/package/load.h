#pragma once
#include "interfaces/file_system.h"
#include "interfaces/run_log.h"
#include "package/package_state.h"
#include "package/package_reader.h"

namespace typloom::package {

// Loads the package: scan, extraction, descriptor, texts, fonts and identity, into `state`, whose
// `appPath` is set already; the package is read from the executable at `exePath`. False when a
// close cancelled the extraction (`reader.cancelled()`). A package that cannot be loaded throws
// Failure (std::bad_alloc when memory runs out). The package's title goes to the log. With
// `fontsRequired` (the run is to install), a package that holds no font is one that cannot be
// loaded.
bool Load(interfaces::FileSystem& files, PackageReader& reader, PackageState& state, const std::string& exePath,
          interfaces::RunLog& log, bool fontsRequired = false);

}  // namespace typloom::package
