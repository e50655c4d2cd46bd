#pragma once
#include "fonts/font_place.h"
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

    FontScope Scope = FontScope::AllUsers;
    // Set when a file in use is to be deleted at the next restart.
    bool RestartNeeded = false;

    // For each packaged font whose value (under the name its installation writes, or an earlier
    // version's) names its file in the Fonts folder: takes it out of the system's font table,
    // deletes the file (at the next restart when it is in use) and the values. A font that is not
    // installed, or is registered to another file, is left alone. The font change is told once,
    // when anything was removed. On a failure shows the "Error" box and returns false.
    bool RemoveFonts();

private:
    // True when the font was removed.
    bool RemoveFont(const package::PackagedFont& font, const FontPlace& place);
    // The log's line and the "Error" box.
    void ReportFailure(const Failure& f);

    interfaces::Platform& p_;
    const package::PackageState& state_;
    interfaces::RunLog& log_;
};

}  // namespace typloom::fonts
