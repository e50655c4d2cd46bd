#include "ui/wizard.h"

#include "interfaces/texts.h"
#include "package/extracted_files.h"
#include "package/start.h"
#include "ui/command_line.h"
#include "ui/first_page.h"

namespace typloom::ui {

using interfaces::Control;

Wizard::Wizard(interfaces::Platform& p, package::RunFolder& folder, const RunOptions& options,
                 interfaces::RunLog& log, std::string vendorUrl, std::string makerUrl)
    : p_(p),
      folder_(folder),
      options_(options),
      log_(log),
      self_(p, folder, log),
      installer_(p, package, log),
      remover_(p, package, log),
      vendorUrl_(std::move(vendorUrl)),
      makerUrl_(std::move(makerUrl)) {}

void Wizard::OnCreate() { p_.toolkit.InitCommonControls(); }

void Wizard::OnLoad() {
    p_.window.SetVisible(false);
    installer_.Choices = {.quiet = options_.quiet, .keep = options_.keep, .askRestart = !options_.noRestart};
    package.appPath = p_.process.ExeFolder();
    const CommandAction action = options_.action;
    const bool installs = action == CommandAction::None || action == CommandAction::Install;
    const bool loaded = package::Start(p_, self_, folder_, package, p_.process.ExePath(), log_, installs);
    // Closed while loading (the system at log-off, another program): what the run was started
    // for is not done, and a switch's job counts as failed.
    if (self_.cancelled()) return EndRun(action == CommandAction::None || action == CommandAction::Options ? 0 : 1);
    // A package that cannot be loaded is reported there, before any switch acts.
    if (!loaded) return EndRun(1);

    for (Control panel : {Control::LicencePage, Control::ReadmePage, Control::InstallPage, Control::ReadyPage})
        p_.window.SetControlVisible(panel, false);

    switch (action) {
    case CommandAction::Extract: return EndRun(package::ExtractFonts(p_.files, p_.process, package, log_) ? 0 : 1);
    case CommandAction::Install:
        if (!AwaitTurn()) return EndRun(AnotherInstallation);
        return EndRun(installer_.InstallFonts(true) ? 0 : 1);
    case CommandAction::Uninstall:
        if (!AwaitTurn()) return EndRun(AnotherInstallation);
        return EndRun(remover_.RemoveFonts() ? 0 : 1);
    case CommandAction::Options:
        p_.toolkit.MessageBox(texts::Options, interfaces::mb::OkInformation, texts::OptionsTitle);
        return EndRun(0);
    case CommandAction::None: break;
    }

    const Page first = FirstPage(p_.window.GetText(Control::LicenceText), p_.window.GetText(Control::ReadmeText));
    p_.window.SetControlVisible(*PanelOf(first), true);
    CurrentPage = first;
    // Only the wizard shows the window: /E, /I and /? never do.
    p_.window.SetVisible(true);
}

void Wizard::OnClose(bool& Cancel) {
    // Closing always goes ahead: Cancel stays as the toolkit passed it (false).
    (void)Cancel;
    // Also what tells a load still running that the run was closed.
    self_.Cancel();
    installer_.NeedRestart();
    KillFiles(folder_, package);
}

void Wizard::EndRun(int exitCode) {
    exitCode_ = exitCode;
    p_.toolkit.EndMessageLoop();
}

void Wizard::OnNextClicked() {
    switch (CurrentPage) {
    case Page::Licence: AnswerLicence(); break;
    case Page::Readme:
    case Page::Ready: Install(CurrentPage); break;
    case Page::Install: FinishInstallation(); break;
    case Page::None: break;  // no page chosen: the click does nothing
    }
}

void Wizard::AnswerLicence() {
    LicenceChoice choice = p_.window.IsSelected(Control::DeclineOption) ? LicenceChoice::Decline : LicenceChoice::Accept;
    Apply(NextPageStep(Page::Licence, WizardEvent::Next, choice));
}

void Wizard::Install(Page from) { Apply(NextPageStep(from, WizardEvent::Next, LicenceChoice::Accept)); }

void Wizard::FinishInstallation() { Apply(NextPageStep(Page::Install, WizardEvent::Next, LicenceChoice::Accept)); }

void Wizard::OnCloseClicked() { OnNextClicked(); }

void Wizard::OnCancelClicked() { Apply(NextPageStep(CurrentPage, WizardEvent::Cancel, LicenceChoice::Accept)); }

void Wizard::Apply(const PageStep& step) {
    if (step.hide) p_.window.SetControlVisible(*step.hide, false);
    if (step.show) p_.window.SetControlVisible(*step.show, true);
    CurrentPage = step.page;
    // The whole installation runs inside this click, after the page is set.
    if (step.install) {
        if (!AwaitTurn()) return EndRun(AnotherInstallation);
        installer_.InstallFonts(false);
        turn_.reset();
    }
    if (step.needRestart) installer_.NeedRestart();
    if (step.stop) EndRun(0);
}

bool Wizard::AwaitTurn() {
    if (!takeTurn_) return true;
    turn_ = takeTurn_();
    return turn_ != nullptr;
}

void Wizard::OnNextHovered() { p_.window.CopyPicture(Control::NextButton, Control::NextHoverPicture); }

void Wizard::OnCloseHovered() { p_.window.CopyPicture(Control::CloseButton, Control::CloseHoverPicture); }

void Wizard::OnCancelHovered() { p_.window.CopyPicture(Control::CancelButton, Control::CancelHoverPicture); }

void Wizard::OnSurfaceHovered() {
    p_.window.CopyPicture(Control::CancelButton, Control::CancelRestPicture);
    p_.window.CopyPicture(Control::CloseButton, Control::CloseRestPicture);
    p_.window.CopyPicture(Control::NextButton, Control::NextRestPicture);
}

void Wizard::OnVendorLinkClicked() { GoWeb(vendorUrl_); }

void Wizard::OnMakerLinkClicked() { GoWeb(makerUrl_); }

void Wizard::GoWeb(const std::string& WebAddress) {
    // The result is of no use: an address that does not open is not reported.
    p_.shell.Open(WebAddress);
}

}  // namespace typloom::ui
