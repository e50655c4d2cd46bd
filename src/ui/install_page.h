#pragma once
#include <string>

#include "fonts/install_progress.h"
#include "interfaces/main_window.h"
#include "package/branding.h"

namespace typloom::ui {

// The wizard's install page: the three stages' ticks or cross, the progress and the result.
class InstallPage : public fonts::InstallProgress {
public:
    explicit InstallPage(interfaces::MainWindow& window) : window_(window) {}

    // Before the installation: Next disabled, Exit hidden, the page drawn.
    void Begin();
    void StageDone(fonts::InstallStage stage) override;
    void Progress(const std::string& text) override;
    // The result in the label, or the failure in red beside the failed stage's cross, naming the
    // branding's vendor (vendor_texts.h); Close instead of Next.
    void Show(const fonts::Outcome& outcome, const package::Branding& branding);

private:
    interfaces::MainWindow& window_;
};

}  // namespace typloom::ui
