#pragma once
#include "interfaces/platform.h"
#include "interfaces/run_log.h"
#include "package/package_state.h"
#include "package/package_reader.h"

namespace typloom::package {

// Loads the package behind the "Extracting fonts..." notice: scan, extraction, descriptor,
// texts, fonts and captions; the caller shows the main window when the run needs it.
// `state.appPath` is set already; the package is read from the executable at `exePath`.
// On any failure: removes the run's folder, shows the "Typloom Error" box and returns false.
// Also false, without a report, when a close cancelled the extraction (`self.cancelled()`).
// The package's title, and a failure, go to the log. With `fontsRequired` (the run is to install),
// a package that holds no font is one that cannot be loaded.
bool Start(interfaces::Platform& p, PackageReader& self, RunFolder& folder, PackageState& state,
           const std::string& exePath, interfaces::RunLog& log, bool fontsRequired = false);

}  // namespace typloom::package
