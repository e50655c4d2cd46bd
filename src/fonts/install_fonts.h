#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fonts/font_face.h"
#include "package/package_state.h"
#include "common/failure.h"
#include "platform/platform.h"

namespace typloom {

// The three-stage installation of the packaged fonts, silent or on the install panel,
// and the restart that a confirmed overwrite needs.
class FontInstaller {
public:
    FontInstaller(platform::Platform& p, const PackageState& state) : p_(p), state_(state) {}

    std::int16_t RestartNeeded = 0;

    // Silent (-1): on success requests a needed restart; on failure shows the "Error" box.
    // Wizard (0): shows the outcome on the install panel. True when every font was installed.
    bool InstallFonts(std::int16_t Silent);
    void NeedRestart();

private:
    // The face the system gives the font at `fontPath`, asked once per run: its bytes do not
    // change while the installer runs.
    const modGetFontFilename::FontFace& FaceOf(const std::string& fontPath);
    // The "Overwrite" question for an installed face; true for Yes.
    bool AskOverwrite(const std::string& faceName);
    // The one report of a failed installation: the "Error" box, or the install panel.
    void ReportFailure(std::int16_t Silent, std::int16_t InstallStage, const Failure& f);

    platform::Platform& p_;
    const PackageState& state_;
    std::vector<std::pair<std::string, modGetFontFilename::FontFace>> faces_;  // font path, face
};

}  // namespace typloom
