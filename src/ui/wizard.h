#pragma once
#include <string>

#include "interfaces/platform.h"
#include "interfaces/window_events.h"
#include "package/package_state.h"
#include "ui/install_page.h"
#include "ui/page_flow.h"
#include "ui/vendor_link.h"

namespace typloom::ui {

// What the wizard's pages have the run do.
class WizardRun {
public:
    virtual ~WizardRun() = default;
    // Installs the packaged fonts, showing them on the install page; ends the run with 1618 when
    // its turn to install did not come.
    virtual void InstallOnPage(InstallPage& page) = 0;
    // Asks for the restart the installation needs, where it may be asked.
    virtual void SettleRestart() = 0;
    // Ends the run's message loop, leaving its exit code.
    virtual void EndRun(int exitCode) = 0;
    // The window's close command, at any time, the package's load included.
    virtual void Closed() = 0;
};

// The wizard window's pages, their controls and their events. It shows what the run loaded and
// has the run do what a page's button asks.
class Wizard : public interfaces::WindowEvents {
public:
    Wizard(interfaces::Platform& p, WizardRun& run, std::string vendorUrl, std::string makerUrl);

    void OnCreate() override;
    // Hides the window while the package loads.
    void OnLoad() override;
    void OnClose(bool& cancel) override;
    void OnSurfaceHovered() override;
    void OnNextClicked() override;
    void OnCloseClicked() override;
    void OnCancelClicked() override;
    void OnNextHovered() override;
    void OnCloseHovered() override;
    void OnCancelHovered() override;
    void OnVendorLinkClicked() override;
    void OnMakerLinkClicked() override;

    // The loaded package's texts and title on the pages, every page hidden; its vendor link
    // (VendorLinkOf).
    void ShowPackage(const package::PackageState& package);
    // The first page the texts call for, and the window: only the wizard shows it.
    void ShowFirstPage();
    Page page() const { return page_; }

private:
    // Next on the licence page: on to the readme with the licence accepted, else the end.
    void AnswerLicence();
    // Next on the readme or ready page: the installation, on the install page.
    void Install(Page from);
    // Close on the install page: the restart the installation needs, and the end.
    void FinishInstallation();
    // Carries out what the page flow decided, in its order.
    void Apply(const PageStep& step);
    // Opens a web address; any other is refused (IsWebAddress).
    void GoWeb(const std::string& webAddress);

    interfaces::Platform& p_;
    WizardRun& run_;
    InstallPage installPage_;
    std::string vendorUrl_, makerUrl_;  // the build's
    VendorLink vendorLink_;
    Page page_ = Page::None;
};

}  // namespace typloom::ui
