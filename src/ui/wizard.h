#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fonts/install_fonts.h"
#include "fonts/uninstall_fonts.h"
#include "interfaces/window_events.h"
#include "interfaces/platform.h"
#include "package/package_state.h"
#include "package/run_folder.h"
#include "package/package_reader.h"
#include "ui/command_line.h"
#include "ui/page_flow.h"

namespace typloom::ui {

// The wizard window's logic: its state and its event handlers over the toolkit interface. It
// never ends the process: it ends the run's message loop and leaves its exit code.
class Wizard : public interfaces::WindowEvents {
public:
    Wizard(interfaces::Platform& p, package::RunFolder& folder, const RunOptions& options, interfaces::RunLog& log,
            std::string vendorUrl, std::string makerUrl);

    void OnCreate() override;
    void OnLoad() override;
    void OnClose(bool& Cancel) override;
    void OnSurfaceHovered() override;
    void OnNextClicked() override;
    void OnCloseClicked() override;
    void OnCancelClicked() override;
    void OnNextHovered() override;
    void OnCloseHovered() override;
    void OnCancelHovered() override;
    void OnVendorLinkClicked() override;
    void OnMakerLinkClicked() override;

    // Set once the run has ended by a decision of its own (a switch, a load failure, Exit, the
    // last Close); none while the wizard runs, and after the close command.
    const std::optional<int>& ExitCode() const { return exitCode_; }
    // Whose fonts the run installs or removes.
    void SetScope(fonts::FontScope scope) {
        installer_.Scope = scope;
        remover_.Scope = scope;
    }
    // What gives the run its turn among those that install or remove in the same place: the held
    // lock, or none when the turn did not come. Without one the run goes ahead at once.
    using TurnTaker = std::function<std::unique_ptr<interfaces::HeldLock>()>;
    void SetTurnTaker(TurnTaker take) { takeTurn_ = std::move(take); }
    // True when the run needs a restart that was not to be asked for.
    bool RestartLeftUnasked() const { return installer_.RestartUnasked || remover_.RestartNeeded; }

    Page CurrentPage = Page::None;
    package::PackageState package;

private:
    // Next on the licence page: on to the readme with the licence accepted, else the end.
    void AnswerLicence();
    // Next on the readme or ready page: the installation, on the install page.
    void Install(Page from);
    // Close on the install page: the restart the installation needs, and the end.
    void FinishInstallation();
    // Carries out what the page flow decided, in its order.
    void Apply(const PageStep& step);
    void GoWeb(const std::string& WebAddress);
    void EndRun(int exitCode);
    // Waits for the run's turn to install or remove, holding it in `turn_`; false when it did not
    // come (the run then ends with 1618).
    bool AwaitTurn();

    interfaces::Platform& p_;
    package::RunFolder& folder_;
    const RunOptions& options_;
    interfaces::RunLog& log_;
    package::PackageReader self_;
    fonts::FontInstaller installer_;
    fonts::FontRemover remover_;
    std::string vendorUrl_, makerUrl_;
    std::optional<int> exitCode_;
    TurnTaker takeTurn_;
    std::unique_ptr<interfaces::HeldLock> turn_;
};

}  // namespace typloom::ui
