#pragma once
#include <memory>
#include <string>

#include "interfaces/platform.h"
#include "package/run_folder.h"
#include "ui/command_line.h"
#include "ui/file_log.h"
#include "ui/wizard.h"
#include "ui/headless.h"

namespace typloom::ui {

// One run of the installer, from the command line to the exit code. It owns the run's private
// folder, which goes with it whichever way the run ends, and its log, and it alone decides the
// code the process ends with. A quiet run makes no window at all.
class InstallerRun {
public:
    InstallerRun(interfaces::Platform& p, std::string vendorUrl, std::string makerUrl);

    // Opens the log, makes the window (unless quiet), loads the package, runs the wizard while
    // it is up, removes the run's files and gives the exit code: the run's own, 0 after the close
    // command, 3010 for a done run that needs a restart nobody was asked for, 1 after a failure
    // that reached the window's boundary (reported in the "Typloom" box, after the removal),
    // 1639 for an invalid command line, on which nothing is done, 1618 when another run installing
    // or removing fonts in the same place did not end in time (or the person chose not to wait).
    int Execute();

private:
    // The end of a run on an invalid command line: the log's lines (when it can be opened) and,
    // unless quiet, the options box under the line that names the word; no package is loaded.
    int RefuseCommandLine();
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
    package::RunFolder folder_;  // before the form, which uses it
    Wizard form_;
};

}  // namespace typloom::ui
