#pragma once
#include <string>

#include "fonts/font_face.h"
#include "interfaces/failure.h"
#include "interfaces/platform.h"
#include "package/package_state.h"

namespace typloom::fonts {

// The three-stage installation of the packaged fonts, silent or on the install panel,
// and the restart that a confirmed overwrite needs.
class FontInstaller {
public:
    FontInstaller(interfaces::Platform& p, const package::PackageState& state) : p_(p), state_(state) {}

    bool RestartNeeded = false;

    // Silent: on success requests a needed restart; on failure shows the "Error" box.
    // Wizard: shows the outcome on the install panel. True when every font was installed.
    bool InstallFonts(bool Silent);
    void NeedRestart();

private:
    // The "Overwrite" question for an installed face; true for Yes.
    bool AskOverwrite(const std::string& faceName);
    // The one report of a failed installation: the "Error" box, or the install panel.
    void ReportFailure(bool Silent, int InstallStage, const Failure& f);

    interfaces::Platform& p_;
    const package::PackageState& state_;
};

}  // namespace typloom::fonts
