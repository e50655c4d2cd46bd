#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "package/branding.h"
#include "package/failed_files.h"
#include "package/font_kind.h"

namespace typloom::package {

// A packaged font: its file's name as extracted, and what kind of font its name says it is.
struct PackagedFont {
    std::string name;
    FontKind kind = FontKind::TrueType;
    bool operator==(const PackagedFont&) const = default;
};

// What the loader leaves behind for the rest of the run; owned by the run.
struct PackageState {
    std::string appPath;      // the executable's folder, ending in "\"
    std::string extractPath;  // the folder the package was extracted into, ending in "\"
    std::string packageTitle;
    // The descriptor's readme and licence files, or their markers of none.
    std::string readmeFile;
    std::string licenseFile;
    // Their texts as the pages show them (package_text.h): empty for none.
    std::string readmeText;
    std::string licenceText;
    // The package's identity (package_id.h): the one its descriptor gives, else the one derived
    // from its title and its fonts' names. The same for every version of a package that gives one.
    std::string packageId;
    // The descriptor's web address and link title, as read; empty when the package gives none.
    std::string url;
    std::string urlTitle;
    // The vendor's branding entry (branding.h); all empty when the package carries none.
    Branding branding;
    // The executable's bytes before its package: the program with its resources.
    std::int64_t programLength = 0;
    std::vector<std::string> packagedFiles;  // every packaged file, entry 1 first
    std::vector<PackagedFont> packagedFonts;  // the fonts among them, same order, names unchanged
    // Why a packaged file could not be extracted whole, by its name; it has no file then.
    FailedFiles extractFailures;
};

}  // namespace typloom::package
