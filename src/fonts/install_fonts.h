#pragma once
#include <string>
#include <utility>
#include <vector>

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
    // The face of a packaged font, asked once per run: its bytes do not change while the
    // installer runs.
    const modGetFontFilename::FontFace& FaceOf(const package::PackagedFont& font);
    // The "Overwrite" question for an installed face; true for Yes.
    bool AskOverwrite(const std::string& faceName);
    // The one report of a failed installation: the "Error" box, or the install panel.
    void ReportFailure(bool Silent, int InstallStage, const Failure& f);

    interfaces::Platform& p_;
    const package::PackageState& state_;
    std::vector<std::pair<std::string, modGetFontFilename::FontFace>> faces_;  // font name, face
};

}  // namespace typloom::fonts
