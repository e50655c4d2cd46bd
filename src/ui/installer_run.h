#pragma once
#include <string>

#include "interfaces/platform.h"
#include "package/run_folder.h"
#include "ui/frm_main.h"

namespace typloom::ui {

// One run of the installer, from the window's creation to the exit code. It owns the run's
// private folder, which goes with it whichever way the run ends, and it alone decides the
// code the process ends with.
class InstallerRun {
public:
    InstallerRun(interfaces::Platform& p, std::string vendorUrl, std::string makerUrl);

    // Makes the window, loads the package, runs the wizard while it is up, removes the run's
    // files and gives the exit code: the run's own, 0 after the close command, 1 after a failure
    // that reached the window's boundary (reported in the "Typloom" box, after the removal).
    int Execute();

private:
    interfaces::Platform& p_;
    package::RunFolder folder_;  // before the form, which uses it
    frmMain form_;
};

}  // namespace typloom::ui
