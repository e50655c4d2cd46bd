#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fonts/install_fonts.h"
#include "fonts/uninstall_fonts.h"
#include "interfaces/form_events.h"
#include "interfaces/platform.h"
#include "package/package_state.h"
#include "package/run_folder.h"
#include "package/self_extract.h"
#include "ui/command_line.h"
#include "ui/page_flow.h"

namespace typloom::ui {

// The wizard window's logic: its state and its event handlers over the toolkit interface. It
// never ends the process: it ends the run's message loop and leaves its exit code.
class frmMain : public interfaces::FormEvents {
public:
    frmMain(interfaces::Platform& p, package::RunFolder& folder, const RunOptions& options, interfaces::RunLog& log,
            std::string vendorUrl, std::string makerUrl);

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Unload(bool& Cancel) override;
    void Form_MouseMove() override;
    void cmdNext_Click() override;
    void cmdClose_Click() override;
    void cmdCancel_Click() override;
    void cmdNext_MouseMove() override;
    void cmdClose_MouseMove() override;
    void cmdCancel_MouseMove() override;
    void Image1_Click() override;
    void Image3_Click() override;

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
    void Page1Next();
    void Page2Next();
    void Page3Next();
    void Page4Next();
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
    package::modSelfExtract self_;
    fonts::FontInstaller installer_;
    fonts::FontRemover remover_;
    std::string vendorUrl_, makerUrl_;
    std::optional<int> exitCode_;
    TurnTaker takeTurn_;
    std::unique_ptr<interfaces::HeldLock> turn_;
};

}  // namespace typloom::ui
