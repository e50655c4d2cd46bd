#pragma once
#include <string>
#include <vector>

#include "package/failed_files.h"

namespace typloom {

// What the loader leaves behind for the rest of the run; owned by the main window.
struct PackageState {
    std::string AppPath;      // the executable's folder, ending in "\"
    std::string ExtractPath;  // the folder the package was extracted into, ending in "\"
    std::string PackageTitle;
    // The descriptor's web address and link title: kept as read, used by nothing. The picture
    // links open the addresses of the build settings instead.
    std::string URL;
    std::string URLTitle;
    std::vector<std::string> lstFiles;  // every packaged file, entry 1 first
    std::vector<std::string> lstFonts;  // the fonts among them, same order, unchanged
    // Why a packaged file could not be extracted whole, by its name; it has no file then.
    FailedFiles ExtractFailures;
};

}  // namespace typloom
