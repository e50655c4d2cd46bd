#pragma once
#include <string>

#include "interfaces/file_system.h"
#include "package/package_state.h"

// The uninstaller an installation keeps: the installer's program without its fonts. Its package
// holds what its /U needs to find the installation again: a descriptor of the same title, web
// link and identity, and the branding entry when there is one. The fonts to remove are those of
// the installation's record.
namespace typloom::package {

// The kept package's descriptor: the six fields and the identity, no readme and no licence, as
// UTF-8 behind its mark when it is not ASCII. A double quote, CR or LF in a field (which a
// quoted field cannot hold) becomes a blank.
std::string KeptDescriptor(const PackageState& state);

// The kept package as the reader reads it: the descriptor as entry 1, the branding entry as
// entry 2 when the package has a branding, the count and the tail (layout.h).
std::string KeptPackage(const PackageState& state);

// The kept uninstaller's bytes: the first `state.programLength` bytes of the executable at
// `exePath`, then KeptPackage. Throws Failure when the executable cannot be read.
std::string KeptUninstaller(interfaces::FileSystem& files, const std::string& exePath, const PackageState& state);

}  // namespace typloom::package
