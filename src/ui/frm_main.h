#pragma once
#include <cstdint>
#include <string>

#include "fonts/install_fonts.h"
#include "package/package_state.h"
#include "package/self_extract.h"
#include "platform/form_events.h"
#include "platform/platform.h"
#include "ui/page_flow.h"

namespace typloom {

// The wizard window's logic: its state and its event handlers over the toolkit interface.
class frmMain : public platform::FormEvents {
public:
    frmMain(platform::Platform& p, std::string vendorUrl, std::string makerUrl);

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
    void Form_MouseMove() override;
    void cmdNext_Click() override;
    void cmdClose_Click() override;
    void cmdCancel_Click() override;
    void cmdNext_MouseMove() override;
    void cmdClose_MouseMove() override;
    void cmdCancel_MouseMove() override;
    void Image1_Click() override;
    void Image3_Click() override;

    // Removes the run's extraction folder and what it holds; every end of the run does.
    void RemoveExtractFolder();

    std::int16_t CurrentPage = 0;
    PackageState package;

private:
    void Page1Next();
    void Page2Next();
    void Page3Next();
    void Page4Next();
    // Carries out what the page flow decided, in its order.
    void Apply(const ui::PageStep& step);
    void GoWeb(const std::string& WebAddress);
    // The immediate stop, after removing the run's extraction folder.
    void EndRun(int exitCode);

    platform::Platform& p_;
    modSelfExtract self_;
    FontInstaller installer_;
    std::string vendorUrl_, makerUrl_;
};

}  // namespace typloom
