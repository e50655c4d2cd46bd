#include "ui/wizard.h"

#include "interfaces/texts.h"
#include "ui/first_page.h"
#include "ui/vendor_texts.h"

namespace typloom::ui {

using interfaces::Control;

Wizard::Wizard(interfaces::Platform& p, WizardRun& run, std::string vendorUrl, std::string makerUrl)
    : p_(p), run_(run), installPage_(p.window), vendorUrl_(std::move(vendorUrl)), makerUrl_(std::move(makerUrl)),
      vendorLink_{.address = vendorUrl_, .text = {}} {}

void Wizard::OnCreate() { p_.toolkit.InitCommonControls(); }

void Wizard::OnLoad() { p_.window.SetVisible(false); }

void Wizard::ShowPackage(const package::PackageState& package) {
    p_.window.SetText(Control::ReadmeText, package.readmeText);
    p_.window.SetText(Control::LicenceText, package.licenceText);
    const std::string& title = package.packageTitle;
    p_.window.SetCaption(WelcomeCaption(package.branding, title));
    p_.window.SetText(Control::LicenceHeading, texts::LicenseHeading + title);
    p_.window.SetText(Control::ReadyHeading, texts::ReadyHeading + title);
    p_.window.SetText(Control::ReadmeHeading, texts::ReadmeHeading + title);
    vendorLink_ = VendorLinkOf(package, vendorUrl_);
    // Without a text the link keeps its picture, as the window was made.
    if (!vendorLink_.text.empty()) p_.window.SetText(Control::VendorLink, vendorLink_.text);
    for (Control panel : {Control::LicencePage, Control::ReadmePage, Control::InstallPage, Control::ReadyPage})
        p_.window.SetControlVisible(panel, false);
}

void Wizard::ShowFirstPage() {
    // The texts as the text boxes hold them: up to a first NUL.
    const Page first = FirstPage(p_.window.GetText(Control::LicenceText), p_.window.GetText(Control::ReadmeText));
    p_.window.SetControlVisible(*PanelOf(first), true);
    page_ = first;
    p_.window.SetVisible(true);
}

void Wizard::OnClose(bool& cancel) {
    // Closing always goes ahead: `cancel` stays as the toolkit passed it (false).
    (void)cancel;
    run_.Closed();
}

void Wizard::OnNextClicked() {
    switch (page_) {
    case Page::Licence: AnswerLicence(); break;
    case Page::Readme:
    case Page::Ready: Install(page_); break;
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

void Wizard::OnCancelClicked() { Apply(NextPageStep(page_, WizardEvent::Cancel, LicenceChoice::Accept)); }

void Wizard::Apply(const PageStep& step) {
    if (step.hide) p_.window.SetControlVisible(*step.hide, false);
    if (step.show) p_.window.SetControlVisible(*step.show, true);
    page_ = step.page;
    // The whole installation runs inside this click, after the page is set.
    if (step.install) run_.InstallOnPage(installPage_);
    if (step.needRestart) run_.SettleRestart();
    if (step.stop) run_.EndRun(0);
}

void Wizard::OnNextHovered() { p_.window.CopyPicture(Control::NextButton, Control::NextHoverPicture); }

void Wizard::OnCloseHovered() { p_.window.CopyPicture(Control::CloseButton, Control::CloseHoverPicture); }

void Wizard::OnCancelHovered() { p_.window.CopyPicture(Control::CancelButton, Control::CancelHoverPicture); }

void Wizard::OnSurfaceHovered() {
    p_.window.CopyPicture(Control::CancelButton, Control::CancelRestPicture);
    p_.window.CopyPicture(Control::CloseButton, Control::CloseRestPicture);
    p_.window.CopyPicture(Control::NextButton, Control::NextRestPicture);
}

void Wizard::OnVendorLinkClicked() { GoWeb(vendorLink_.address); }

void Wizard::OnMakerLinkClicked() { GoWeb(makerUrl_); }

void Wizard::GoWeb(const std::string& webAddress) {
    // The result is of no use: an address that does not open is not reported. The run's log
    // notes a package's address that is refused here.
    if (IsWebAddress(webAddress)) p_.shell.Open(webAddress);
}

}  // namespace typloom::ui
