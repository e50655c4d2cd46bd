#pragma once
#include <memory>
#include <optional>
#include <string>

#include "fonts/install_fonts.h"
#include "fonts/uninstall_fonts.h"
#include "interfaces/platform.h"
#include "package/package_reader.h"
#include "package/package_state.h"
#include "package/run_folder.h"
#include "ui/command_line.h"
#include "ui/file_log.h"
#include "ui/headless.h"
#include "ui/run_answers.h"
#include "ui/wizard.h"
#include "ui/wizard_input.h"

namespace typloom::ui {

// One run of the installer, from the command line to the exit code. It decides what the run
// does, loads the package, installs, removes or extracts, and alone reports failures in boxes,
// removes the run's private folder (whichever way the run ends) and decides the exit code. The
// wizard is its view; a quiet run makes no window at all.
class InstallerRun : private WizardRun {
public:
    InstallerRun(interfaces::Platform& p, std::string vendorUrl, std::string makerUrl);

    // Goes through the run's phases: Prepare, Begin, the wizard's message loop, End. The exit
    // code: the run's own, 0 after the close command, 3010 for a done run that needs a restart
    // nobody was asked for, 1 after a failure that reached the window's boundary (reported in the
    // "Typloom" box, after the removal), 1639 for an invalid command line, on which nothing is
    // done, 1618 when another run installing or removing fonts in the same place did not end in
    // time (or the person chose not to wait).
    int Execute();

    // The run's phases, apart for the tests that act between them.
    // The log, the scope and the run's turn: the exit code of a run that ends here.
    std::optional<int> Prepare();
    // The window (unless quiet), the package's load, and the switch acted on, or the wizard's
    // first page shown. Throws what reaches the window's boundary.
    void Begin();
    // Removes the run's files and gives the exit code, after the report of `failure`, if any.
    int End(const std::optional<std::string>& failure);
    // Set once the run has ended by a decision of its own (a switch, a load failure, Exit, the
    // last Close); none while the wizard runs, and after the close command.
    const std::optional<int>& exitCode() const { return exitCode_; }
    const package::PackageState& package() const { return package_; }
    Wizard& wizard() { return wizard_; }

private:
    // What the wizard's pages have the run do.
    void InstallOnPage(InstallPage& page) override;
    void SettleRestart() override;
    void EndRun(int exitCode) override;
    void Closed() override;

    // Acts on the command line's switch once the package is loaded; none for the wizard.
    std::optional<int> Act();
    // The package behind the "Extracting fonts..." notice. False when it cannot be loaded (the
    // run's files removed first, then the one report) or a close cancelled the load.
    bool LoadPackage();
    int InstallSilently();
    int Uninstall();
    // After a done installation, unless /NOENTRY: the uninstaller kept, then the Apps & features
    // entry that runs it. A failure goes to the log only: the fonts are installed, and the
    // installer's own /U removes them.
    void KeepEntry();
    // After a removal, once the record holds none of the package's fonts: the entry, the kept
    // uninstaller and its folder go. A failure goes to the log only.
    void DropEntry();
    // The end of a run on an invalid command line: the log's lines (when it can be opened) and,
    // unless quiet, the options box under the line that names the word; no package is loaded.
    int RefuseCommandLine();
    // Waits for the run's turn to install or remove, holding it in `turn_`; false when it did not
    // come (the run then ends with 1618). Without a scope the run goes ahead at once.
    bool AwaitTurn();
    // The turn of this run among those that install or remove in the scope's place: a quiet run
    // waits for it a few minutes, a shown one asks to retry; none when it did not come.
    std::unique_ptr<interfaces::HeldLock> TakeTurn(fonts::FontScope scope);
    // The report of a failure of the run as a whole: the log, and the "Typloom" box unless quiet.
    void ReportFailure(const std::string& description);
    int Finish(int exitCode);

    interfaces::Platform& p_;
    const RunOptions options_;
    const bool quiet_;
    HeadlessWindow noWindow_;
    HeadlessToolkit noToolkit_;
    interfaces::Platform run_;  // the system as the run's logic sees it: without windows when quiet
    FileLog log_;
    package::RunFolder folder_;
    package::PackageState package_;
    package::PackageReader reader_;
    fonts::FontInstaller installer_;
    fonts::FontRemover remover_;
    OverwriteBoxes questions_;
    PendingRestart restart_;
    std::optional<fonts::FontScope> scope_;  // for a run that installs or removes
    std::unique_ptr<interfaces::HeldLock> turn_;
    std::optional<int> exitCode_;
    Wizard wizard_;
    const WizardInput input_;
};

}  // namespace typloom::ui
