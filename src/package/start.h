#pragma once
#include "package/package_state.h"
#include "package/self_extract.h"
#include "platform/platform.h"

namespace typloom {

// Loads the package behind the "Extracting fonts..." notice: scan, extraction, descriptor,
// texts, fonts and captions; the caller shows the main window when the run needs it.
// `state.AppPath` is set already.
// On any failure: the "Typloom Error" box and the immediate stop with exit code 1.
void Start(platform::Platform& p, modSelfExtract& self, PackageState& state);

}  // namespace typloom
