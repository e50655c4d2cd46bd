#include "ui/installer_run.h"

#include <exception>
#include <new>
#include <optional>

#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::ui {

InstallerRun::InstallerRun(interfaces::Platform& p, std::string vendorUrl, std::string makerUrl)
    : p_(p), folder_(p.files), form_(p, folder_, std::move(vendorUrl), std::move(makerUrl)) {}

int InstallerRun::Execute() {
    std::optional<std::string> failure;
    try {
        p_.window.Create(form_);
        form_.Form_Initialize();
        form_.Form_Load();
        // Returns at once when the load ended the run already.
        failure = p_.toolkit.RunMessageLoop();
    } catch (const std::bad_alloc&) {
        failure = OutOfMemory().Description;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    folder_.Remove();
    if (failure) {
        p_.toolkit.MessageBox(*failure, interfaces::mb::OkStopTaskModal, texts::InstallerFailedTitle);
        return 1;
    }
    return form_.ExitCode().value_or(0);
}

}  // namespace typloom::ui
