#include "fonts/install_fonts.h"

#include <new>
#include <vector>

#include "fonts/font_face.h"
#include "package/extracted_files.h"
#include "fonts/font_registry.h"
#include "fonts/restart.h"
#include "common/failure.h"
#include "ui/texts.h"

namespace typloom {
namespace {

using platform::Control;
namespace mgf = modGetFontFilename;

constexpr std::uint32_t Red = 0xFF0000;

}  // namespace

bool FontInstaller::InstallFonts(std::int16_t Silent) {
    std::int16_t InstallStage = 0;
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
        if (fontsFolder.empty())
            throw Failure(failure::FileAccess, texts::NoFontsFolder);

        InstallStage = 1;
        const std::vector<std::string>& fonts = state_.lstFonts;
        std::vector<bool> declined(fonts.size(), false);
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const std::string source = state_.ExtractPath + fonts[i];
            RequireExtracted(state_, fonts[i]);
            if (mgf::IsFaceInstalled(p_, FaceOf(source))) {
                if (!AskOverwrite(FaceOf(source).Name)) {
                    declined[i] = true;
                    continue;
                }
                RestartNeeded = -1;
            }
            p_.files.CopyFile(source, fontsFolder + fonts[i]);
        }
        p_.window.CopyPicture(Control::imgCopy, Control::imgPass);
        p_.window.Repaint();

        InstallStage = 2;
        // A declined font keeps its registration: its file in the Fonts folder was not replaced.
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (declined[i]) continue;
            mgf::RegisterFont(p_, FaceOf(state_.ExtractPath + fonts[i]), fonts[i], fontsFolder);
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
        p_.window.SetText(Control::lblInstall, RestartNeeded == -1 ? texts::InstalledRestart : texts::Installed);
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

const mgf::FontFace& FontInstaller::FaceOf(const std::string& fontPath) {
    for (const auto& known : faces_)
        if (known.first == fontPath) return known.second;
    faces_.emplace_back(fontPath, mgf::FaceOfFont(p_, fontPath));
    return faces_.back().second;
}

bool FontInstaller::AskOverwrite(const std::string& faceName) {
    return p_.toolkit.MessageBox(faceName + texts::OverwriteQuestion, platform::mb::YesNoInformation,
                                 texts::OverwriteTitle) == platform::mb::Yes;
}

void FontInstaller::ReportFailure(std::int16_t Silent, std::int16_t InstallStage, const Failure& f) {
    if (Silent) {
        // The caller stops the program: no restart is asked for on this path.
        p_.toolkit.MessageBox(texts::SilentFailed + f.Description + "\r\n" + texts::SilentFailedAdvice,
                              platform::mb::OkStop, texts::SilentFailedTitle);
        return;
    }
    p_.window.SetControlVisible(Control::cmdNext, false);
    p_.window.SetControlVisible(Control::cmdClose, true);
    p_.window.SetTextColor(Control::lblInstall, Red);
    p_.window.SetText(Control::lblInstall, texts::InstallFailed + std::to_string(f.Number) + " " + f.Description);
    switch (InstallStage) {
        case 1: p_.window.CopyPicture(Control::imgCopy, Control::imgFail); break;
        case 2: p_.window.CopyPicture(Control::imgRegister, Control::imgFail); break;
        case 3: p_.window.CopyPicture(Control::imgLinks, Control::imgFail); break;
        default: break;
    }
}

void FontInstaller::NeedRestart() {
    if (RestartNeeded == -1) {
        mgf::RequestRestart(p_);
        RestartNeeded = 0;
    }
}

}  // namespace typloom
