#pragma once
#include <string>
#include <vector>

#include "package/failed_files.h"
#include "package/font_kind.h"

namespace typloom::package {

// A packaged font: its file's name as extracted, and what kind of font its name says it is.
struct PackagedFont {
    std::string name;
    FontKind kind = FontKind::TrueType;
    bool operator==(const PackagedFont&) const = default;
};

// What the loader leaves behind for the rest of the run; owned by the main window.
struct PackageState {
    std::string AppPath;      // the executable's folder, ending in "\"
    std::string ExtractPath;  // the folder the package was extracted into, ending in "\"
    std::string PackageTitle;
    // The package's identity (package_id.h): the one its descriptor gives, else the one derived
    // from its title and its fonts' names. The same for every version of a package that gives one.
    std::string PackageId;
    // The descriptor's web address and link title: kept as read, used by nothing. The picture
    // links open the addresses of the build settings instead.
    std::string URL;
    std::string URLTitle;
    std::vector<std::string> lstFiles;   // every packaged file, entry 1 first
    std::vector<PackagedFont> lstFonts;  // the fonts among them, same order, names unchanged
    // Why a packaged file could not be extracted whole, by its name; it has no file then.
    FailedFiles ExtractFailures;
};

}  // namespace typloom::package
