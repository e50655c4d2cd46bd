#pragma once
#include <optional>
#include <string>
#include <vector>

#include "fonts/font_place.h"
#include "fonts/font_registry.h"
#include "fonts/install_progress.h"
#include "fonts/install_record.h"
#include "interfaces/failure.h"
#include "interfaces/platform.h"
#include "interfaces/run_log.h"
#include "package/package_state.h"

namespace typloom::fonts {

// The removal of the packaged fonts that this package installed.
class FontRemover {
public:
    FontRemover(interfaces::Platform& p, const package::PackageState& state, interfaces::RunLog& log)
        : p_(p), state_(state), log_(log) {}

    // For each packaged font (each recorded one, for a package that carries none: a kept
    // uninstaller's) that the package's record says it installed, and no other package's
    // record holds: takes it out of the system's font table, deletes its file (at the next restart
    // when it is in use) when its bytes are still those the record names, and its value. A font
    // that was there before, that the record does not list, or whose file holds other bytes is
    // left alone. A package installed before records existed loses only the fonts whose value is
    // the one the installation writes and whose file holds the packaged bytes exactly. The font
    // change is told once, when anything was removed. A failure goes to the log; the outcome says
    // it, and whether a file in use is deleted at the next restart.
    Outcome RemoveFonts(FontScope scope);

private:
    // True when the font was removed. `recorded` is the record's entry for it, when the package
    // has a record.
    bool RemoveFont(const package::PackagedFont& font, const FontPlace& place, InstallRecord& record,
                    const std::optional<RecordedFont>& recorded, bool hasRecord);
    // The same for a font of the record that the package does not carry (a kept uninstaller's).
    bool RemoveRecorded(const RecordedFont& recorded, const FontPlace& place, InstallRecord& record);
    // Either's removal of the font `fontName` whose value is `valueName`, registered as `values`:
    // as the record says, or, for a package installed before records (`unrecorded`, the packaged
    // font), as the packaged bytes say.
    bool Remove(const std::string& fontName, const std::string& valueName, const std::vector<InstalledValue>& values,
                const FontPlace& place, InstallRecord& record, const std::optional<RecordedFont>& recorded,
                const package::PackagedFont* unrecorded);
    // What became of a font's file.
    enum class Deletion {
        Deleted,
        AtRestart,  // in use: the system deletes it at the next restart
        Left,       // in use, and one user's: a later run deletes it
    };
    static const char* DeletionText(Deletion deletion);
    // Takes the font's file out of the font table and deletes it, at the next restart when it is
    // in use (where the place lets the system do that).
    Deletion DeleteFontFile(const std::string& path, const FontPlace& place);
    std::string Extracted(const package::PackagedFont& font);
    // The outcome of a failed removal, after the log's line.
    Outcome Failed(const Failure& f);

    interfaces::Platform& p_;
    const package::PackageState& state_;
    interfaces::RunLog& log_;
    bool restartNeeded_ = false;  // a file in use is to be deleted at the next restart
};

}  // namespace typloom::fonts
