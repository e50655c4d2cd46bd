#include "ui/frm_main.h"

#include "package/extracted_files.h"
#include "package/start.h"
#include "ui/command_line.h"
#include "ui/first_page.h"
#include "ui/texts.h"

namespace typloom {

using platform::Control;
using ui::LicenceChoice;
using ui::WizardEvent;

frmMain::frmMain(platform::Platform& p, std::string vendorUrl, std::string makerUrl)
    : p_(p), self_(p), installer_(p, package), vendorUrl_(std::move(vendorUrl)), makerUrl_(std::move(makerUrl)) {}

void frmMain::Form_Initialize() { p_.toolkit.InitCommonControls(); }

void frmMain::Form_Load() {
    p_.window.SetVisible(false);
    package.AppPath = WithBackslash(p_.process.ExeFolder());
    // Reports a package that cannot be loaded and stops; the command line is not looked at then.
    Start(p_, self_, package);

    for (Control panel : {Control::picLicense, Control::picReadme, Control::picInstall, Control::picReady})
        p_.window.SetControlVisible(panel, false);

    ui::CommandAction action = ui::CommandLineAction(p_.process.CommandTail());
    if (action == ui::CommandAction::Extract) EndRun(ExtractFonts(p_.files, package) ? 0 : 1);
    if (action == ui::CommandAction::Install) EndRun(installer_.InstallFonts(-1) ? 0 : 1);
    if (action == ui::CommandAction::Options) {
        p_.toolkit.MessageBox(texts::Options, platform::mb::OkInformation, texts::OptionsTitle);
        EndRun(0);
    }

    std::int16_t first = ui::FirstPage(p_.window.GetText(Control::txtLicense), p_.window.GetText(Control::txtReadme));
    p_.window.SetControlVisible(*ui::PanelOf(first), true);
    CurrentPage = first;
    // Only the wizard shows the window: /E, /I and /? never do.
    p_.window.SetVisible(true);
}

void frmMain::Form_Unload(std::int16_t& Cancel) {
    // Closing always goes ahead: Cancel stays as the toolkit passed it (0).
    (void)Cancel;
    installer_.NeedRestart();
    KillFiles(p_.files, package);
    RemoveExtractFolder();
}

void frmMain::RemoveExtractFolder() { self_.RemoveExtractFolder(); }

void frmMain::EndRun(int exitCode) {
    RemoveExtractFolder();
    p_.process.Stop(exitCode);
}

void frmMain::cmdNext_Click() {
    switch (CurrentPage) {
    case ui::page::Licence: Page1Next(); break;
    case ui::page::Readme: Page2Next(); break;
    case ui::page::Install: Page3Next(); break;
    case ui::page::Ready: Page4Next(); break;
    default: break;  // no page chosen: the click does nothing
    }
}

void frmMain::Page1Next() {
    LicenceChoice choice = p_.window.IsSelected(Control::optDecline) ? LicenceChoice::Decline : LicenceChoice::Accept;
    Apply(ui::NextPageStep(ui::page::Licence, WizardEvent::Next, choice));
}

void frmMain::Page2Next() { Apply(ui::NextPageStep(ui::page::Readme, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::Page3Next() { Apply(ui::NextPageStep(ui::page::Install, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::Page4Next() { Apply(ui::NextPageStep(ui::page::Ready, WizardEvent::Next, LicenceChoice::Accept)); }

void frmMain::cmdClose_Click() { cmdNext_Click(); }

void frmMain::cmdCancel_Click() { Apply(ui::NextPageStep(CurrentPage, WizardEvent::Cancel, LicenceChoice::Accept)); }

void frmMain::Apply(const ui::PageStep& step) {
    if (step.hide) p_.window.SetControlVisible(*step.hide, false);
    if (step.show) p_.window.SetControlVisible(*step.show, true);
    CurrentPage = step.page;
    // The whole installation runs inside this click, after the page number is set.
    if (step.install) installer_.InstallFonts(0);
    if (step.needRestart) installer_.NeedRestart();
    if (step.stop) EndRun(0);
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

}  // namespace typloom
