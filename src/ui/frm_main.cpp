#include "ui/frm_main.h"

#include "interfaces/texts.h"
#include "package/extracted_files.h"
#include "package/start.h"
#include "ui/command_line.h"
#include "ui/first_page.h"

namespace typloom::ui {

using interfaces::Control;

frmMain::frmMain(interfaces::Platform& p, package::RunFolder& folder, const RunOptions& options,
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

void frmMain::Form_Initialize() { p_.toolkit.InitCommonControls(); }

void frmMain::Form_Load() {
    p_.window.SetVisible(false);
    installer_.Choices = {.quiet = options_.quiet, .keep = options_.keep, .askRestart = !options_.noRestart};
    package.AppPath = p_.process.ExeFolder();
    const CommandAction action = options_.action;
    const bool installs = action == CommandAction::None || action == CommandAction::Install;
    const bool loaded = package::Start(p_, self_, folder_, package, p_.process.ExePath(), log_, installs);
    // Closed while loading (the system at log-off, another program): what the run was started
    // for is not done, and a switch's job counts as failed.
    if (self_.Cancelled) return EndRun(action == CommandAction::None || action == CommandAction::Options ? 0 : 1);
    // A package that cannot be loaded is reported there, before any switch acts.
    if (!loaded) return EndRun(1);

    for (Control panel : {Control::picLicense, Control::picReadme, Control::picInstall, Control::picReady})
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

    const Page first = FirstPage(p_.window.GetText(Control::txtLicense), p_.window.GetText(Control::txtReadme));
    p_.window.SetControlVisible(*PanelOf(first), true);
    CurrentPage = first;
    // Only the wizard shows the window: /E, /I and /? never do.
    p_.window.SetVisible(true);
}

void frmMain::Form_Unload(bool& Cancel) {
    // Closing always goes ahead: Cancel stays as the toolkit passed it (false).
    (void)Cancel;
    // Also what tells a load still running that the run was closed.
    self_.Cancelled = true;
    installer_.NeedRestart();
    KillFiles(folder_, package);
}

void frmMain::EndRun(int exitCode) {
    exitCode_ = exitCode;
    p_.toolkit.EndMessageLoop();
}

void frmMain::cmdNext_Click() {
    switch (CurrentPage) {
    case Page::Licence: Page1Next(); break;
    case Page::Readme: Page2Next(); break;
    case Page::Install: Page3Next(); break;
    case Page::Ready: Page4Next(); break;
    case Page::None: break;  // no page chosen: the click does nothing
    }
}

void frmMain::Page1Next() {
    LicenceChoice choice = p_.window.IsSelected(Control::optDecline) ? LicenceChoice::Decline : LicenceChoice::Accept;
    Apply(NextPageStep(Page::Licence, WizardEvent::Next, choice));
}

void frmMain::Page2Next() { Apply(NextPageStep(Page::Readme, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::Page3Next() { Apply(NextPageStep(Page::Install, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::Page4Next() { Apply(NextPageStep(Page::Ready, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::cmdClose_Click() { cmdNext_Click(); }

void frmMain::cmdCancel_Click() { Apply(NextPageStep(CurrentPage, WizardEvent::Cancel, LicenceChoice::Accept)); }

void frmMain::Apply(const PageStep& step) {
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

bool frmMain::AwaitTurn() {
    if (!takeTurn_) return true;
    turn_ = takeTurn_();
    return turn_ != nullptr;
}

void frmMain::cmdNext_MouseMove() { p_.window.CopyPicture(Control::cmdNext, Control::imgNextBig); }

void frmMain::cmdClose_MouseMove() { p_.window.CopyPicture(Control::cmdClose, Control::imgCloseBig); }

void frmMain::cmdCancel_MouseMove() { p_.window.CopyPicture(Control::cmdCancel, Control::imgExitBig); }

void frmMain::Form_MouseMove() {
    p_.window.CopyPicture(Control::cmdCancel, Control::imgExitSmall);
    p_.window.CopyPicture(Control::cmdClose, Control::imgCloseSmall);
    p_.window.CopyPicture(Control::cmdNext, Control::imgNextSmall);
}

void frmMain::Image1_Click() { GoWeb(vendorUrl_); }

void frmMain::Image3_Click() { GoWeb(makerUrl_); }

void frmMain::GoWeb(const std::string& WebAddress) {
    // The result is of no use: an address that does not open is not reported.
    p_.shell.Open(WebAddress);
}

}  // namespace typloom::ui
