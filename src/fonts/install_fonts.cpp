#include "fonts/install_fonts.h"

#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "fonts/font_registry.h"
#include "interfaces/texts.h"
#include "interfaces/window_layout.h"
#include "package/extracted_files.h"

namespace typloom::fonts {
namespace {

using interfaces::Control;
namespace mgf = modGetFontFilename;

}  // namespace

bool FontInstaller::InstallFonts(bool Silent) {
    int InstallStage = 0;
    try {
        p_.window.SetEnabled(Control::cmdNext, false);
        p_.window.SetControlVisible(Control::cmdCancel, false);
        if (Silent) {
            p_.window.SetVisible(false);
        } else {
            p_.window.Repaint();
        }
        const std::string fontsFolder = mgf::GetFontsFolder(p_);
        // Without it every copy would land in whatever the current folder happens to be.
        if (fontsFolder.empty()) throw Failure(failure::FileAccess, texts::NoFontsFolder);

        InstallStage = 1;
        const std::vector<package::PackagedFont>& fonts = state_.lstFonts;
        // Every face first: two fonts of one value name are refused before either is copied, as
        // the second's registration would replace the first's.
        std::vector<mgf::FontFace> faces;
        for (const package::PackagedFont& font : fonts) {
            package::RequireExtracted(state_, font.name);
            faces.push_back(mgf::FaceOfFont(p_, state_.ExtractPath + font.name, font.kind));
        }
        if (std::optional<std::pair<std::size_t, std::size_t>> shared = mgf::FirstSharedValueName(faces))
            throw Failure(failure::SharedValueName,
                          texts::Format(texts::SharedValueName, {fonts[shared->first].name, fonts[shared->second].name,
                                                                 mgf::ValueName(faces[shared->first])}));
        std::vector<bool> declined(fonts.size(), false);
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (mgf::IsFontInstalled(p_, faces[i])) {
                if (!AskOverwrite(faces[i].Name)) {
                    declined[i] = true;
                    continue;
                }
                RestartNeeded = true;
            }
            p_.files.CopyFile(state_.ExtractPath + fonts[i].name, fontsFolder + fonts[i].name);
        }
        p_.window.CopyPicture(Control::imgCopy, Control::imgPass);
        p_.window.Repaint();

        InstallStage = 2;
        // A declined font keeps its registration: its file in the Fonts folder was not replaced.
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (declined[i]) continue;
            mgf::RegisterFont(p_, faces[i], fonts[i].name, fontsFolder);
        }
        p_.fonts.BroadcastFontChange();
        p_.window.CopyPicture(Control::imgRegister, Control::imgPass);
        p_.window.Repaint();

        InstallStage = 3;
        p_.window.CopyPicture(Control::imgLinks, Control::imgPass);
        p_.window.Repaint();

        if (Silent) {
            NeedRestart();
            return true;
        }
        p_.window.SetText(Control::lblInstall, RestartNeeded ? texts::InstalledRestart : texts::Installed);
        p_.window.SetControlVisible(Control::cmdNext, false);
        p_.window.SetControlVisible(Control::cmdClose, true);
        return true;
    } catch (const Failure& f) {
        ReportFailure(Silent, InstallStage, f);
    } catch (const std::bad_alloc&) {
        ReportFailure(Silent, InstallStage, OutOfMemory());
    }
    return false;
}

bool FontInstaller::AskOverwrite(const std::string& faceName) {
    return p_.toolkit.MessageBox(faceName + texts::OverwriteQuestion, interfaces::mb::YesNoInformation,
                                 texts::OverwriteTitle) == interfaces::mb::Yes;
}

void FontInstaller::ReportFailure(bool Silent, int InstallStage, const Failure& f) {
    if (Silent) {
        // The caller ends the run: no restart is asked for on this path.
        p_.toolkit.MessageBox(texts::SilentFailed + f.Description + "\r\n" + texts::SilentFailedAdvice,
                              interfaces::mb::OkStop, texts::SilentFailedTitle);
        return;
    }
    p_.window.SetControlVisible(Control::cmdNext, false);
    p_.window.SetControlVisible(Control::cmdClose, true);
    p_.window.SetTextColor(Control::lblInstall, interfaces::Red);
    p_.window.SetText(Control::lblInstall, texts::InstallFailed + std::to_string(f.Number) + " " + f.Description);
    switch (InstallStage) {
        case 1: p_.window.CopyPicture(Control::imgCopy, Control::imgFail); break;
        case 2: p_.window.CopyPicture(Control::imgRegister, Control::imgFail); break;
        case 3: p_.window.CopyPicture(Control::imgLinks, Control::imgFail); break;
        default: break;
    }
}

void FontInstaller::NeedRestart() {
    if (RestartNeeded) {
        p_.fonts.AskToRestart();
        RestartNeeded = false;
    }
}

}  // namespace typloom::fonts
