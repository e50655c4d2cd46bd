/*
 * Shows an installation's course on the wizard by setting controls of the window it is given.
 * Begin comes first and locks the buttons, StageDone and Progress report while the fonts are
 * installed, and Show comes last and offers Close. The page keeps no state of its own, so the
 * failed stage has to come with the outcome.
 */
#include "ui/install_page.h"

#include <optional>

#include "interfaces/texts.h"
#include "ui/vendor_texts.h"
#include "ui/wizard_layout.h"

namespace typloom::ui {
namespace {

using fonts::InstallStage;
using interfaces::Control;

std::optional<Control> StagePicture(InstallStage stage) {
    switch (stage) {
        case InstallStage::Copy: return Control::CopyStage;
        case InstallStage::Register: return Control::RegisterStage;
        case InstallStage::Links: return Control::LinksStage;
        case InstallStage::None: break;
    }
    return std::nullopt;
}

}  // namespace

void InstallPage::Begin() {
    window_.SetEnabled(Control::NextButton, false);
    window_.SetControlVisible(Control::CancelButton, false);
    // The caller goes straight on to the installation, so the new button states are drawn now.
    window_.Repaint();
}

void InstallPage::StageDone(InstallStage stage) {
    // InstallStage::None has no picture, so it only repaints.
    if (std::optional<Control> picture = StagePicture(stage)) window_.CopyPicture(*picture, Control::PassPicture);
    window_.Repaint();
}

void InstallPage::Progress(const std::string& text) {
    window_.SetText(Control::ResultText, text);
    window_.Repaint();
}

void InstallPage::Show(const fonts::Outcome& outcome, const package::Branding& branding) {
    if (outcome.done()) {
        window_.SetText(Control::ResultText, outcome.restartNeeded ? texts::InstalledRestart : texts::Installed);
        // ButtonPressedBy presses nothing while Next is shown but disabled, so hiding it lets
        // Return and Escape reach Close.
        window_.SetControlVisible(Control::NextButton, false);
        window_.SetControlVisible(Control::CloseButton, true);
        return;
    }
    // Relies on an outcome that is not done carrying a failure.
    const Failure& f = *outcome.failure;
    window_.SetControlVisible(Control::NextButton, false);
    window_.SetControlVisible(Control::CloseButton, true);
    window_.SetTextColor(Control::ResultText, Red);
    window_.SetText(Control::ResultText, InstallFailedText(branding, f));
    if (std::optional<Control> picture = StagePicture(outcome.stage)) window_.CopyPicture(*picture, Control::FailPicture);
}

}  // namespace typloom::ui
