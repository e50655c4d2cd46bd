#include "ui/installer_run.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "ui/scope_choice.h"

namespace typloom::ui {
namespace {

// A done run whose fonts need a restart that was not asked for, as installers report it.
constexpr int RestartRequired = 3010;
// How long a quiet run waits for another run in the same place before it gives up, and a shown
// one before it asks whether to go on waiting.
constexpr std::uint32_t QuietWaitMs = 5 * 60 * 1000;
constexpr std::uint32_t ShownWaitMs = 30 * 1000;
// A command line that means nothing for certain, as Windows Installer reports it.
constexpr int InvalidCommandLine = 1639;

}  // namespace

InstallerRun::InstallerRun(interfaces::Platform& p, std::string vendorUrl, std::string makerUrl)
    : p_(p),
      options_(ParseCommandLine(p.process.CommandTail())),
      // The options box is shown even then: it is what was asked for.
      quiet_(options_.quiet && options_.action != CommandAction::Options),
      run_{.files = p.files,
           .process = p.process,
           .toolkit = quiet_ ? static_cast<interfaces::Toolkit&>(noToolkit_) : p.toolkit,
           .window = quiet_ ? static_cast<interfaces::MainWindow&>(noWindow_) : p.window,
           .registry = p.registry,
           .fonts = p.fonts,
           .system = p.system,
           .shell = p.shell},
      log_(p.files, p.system),
      folder_(p.files, p.process),
      form_(run_, folder_, options_, log_, std::move(vendorUrl), std::move(makerUrl)) {}

int InstallerRun::Execute() {
    if (options_.invalid) return RefuseCommandLine();
    if (options_.logPath) {
        try {
            log_.Open(*options_.logPath);
        } catch (const Failure& f) {
            // Nothing else is done: a run that was to be recorded is not run unrecorded.
            ReportFailure(f.Description);
            return 1;
        }
    }
    // Decided before anything is done: a run that cannot install where it was to gets no further.
    ScopeChoice choice;
    if (!options_.fault && InstallsOrRemoves(options_.action))
        choice = ChooseScope(options_.scope, p_.system.Elevated(), p_.system.Build());
    std::string start = texts::Format(texts::LogStart, {TYPLOOM_PROGRAM_VERSION, p_.process.CommandTail()});
    if (choice.scope)
        start += texts::Format(texts::LogScope,
                               {fonts::ScopeName(*choice.scope), fonts::PlaceOf(run_, *choice.scope).folder});
    log_.Line(start);
    if (options_.fault || choice.fault) {
        ReportFailure(options_.fault ? *options_.fault : choice.fault);
        return Finish(1);
    }
    if (choice.scope) form_.SetScope(*choice.scope);
    // Runs that install or remove in one place take turns: the form asks right before it does.
    if (choice.scope) {
        const fonts::FontScope scope = *choice.scope;
        form_.SetTurnTaker([this, scope] { return TakeTurn(scope); });
    }

    std::optional<std::string> failure;
    try {
        if (!quiet_) {
            p_.window.Create(form_);
            form_.OnCreate();
        }
        form_.OnLoad();
        // Returns at once when the load ended the run already.
        if (!quiet_) failure = p_.toolkit.RunMessageLoop();
    } catch (const std::bad_alloc&) {
        failure = OutOfMemory().Description;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    folder_.Remove();
    if (failure) {
        ReportFailure(*failure);
        return Finish(1);
    }
    const int code = form_.ExitCode().value_or(0);
    return Finish(code == 0 && form_.RestartLeftUnasked() ? RestartRequired : code);
}

int InstallerRun::RefuseCommandLine() {
    // The log is the one file such a run makes, and only to say why it did nothing: one that
    // cannot be made changes nothing of that.
    if (options_.logPath) Try([&] { log_.Open(*options_.logPath); });
    log_.Line(texts::Format(texts::LogStart, {TYPLOOM_PROGRAM_VERSION, p_.process.CommandTail()}));
    log_.Line(texts::Format(texts::LogRunFailed, {*options_.invalid}));
    if (!quiet_)
        p_.toolkit.MessageBox(*options_.invalid + "\r\n\r\n" + texts::Options, interfaces::mb::OkExclamation,
                              texts::OptionsTitle);
    return Finish(InvalidCommandLine);
}

std::unique_ptr<interfaces::HeldLock> InstallerRun::TakeTurn(fonts::FontScope scope) {
    // The machine's fonts are everybody's; a user's fonts are that user's, in the session.
    const std::string name = scope == fonts::FontScope::AllUsers ? "Global\\Typloom.AllUsers" : "Local\\Typloom.CurrentUser";
    std::unique_ptr<interfaces::HeldLock> turn = p_.process.TakeLock(name, quiet_ ? QuietWaitMs : ShownWaitMs);
    while (!turn && !quiet_ &&
           p_.toolkit.MessageBox(texts::AnotherRun, interfaces::mb::RetryCancelExclamationTaskModal,
                                 texts::AnotherRunTitle) == interfaces::mb::Retry)
        turn = p_.process.TakeLock(name, ShownWaitMs);
    if (!turn) log_.Line(texts::LogAnotherRun);
    return turn;
}

void InstallerRun::ReportFailure(const std::string& description) {
    log_.Line(texts::Format(texts::LogRunFailed, {description}));
    if (!quiet_) p_.toolkit.MessageBox(description, interfaces::mb::OkStopTaskModal, texts::InstallerFailedTitle);
}

int InstallerRun::Finish(int exitCode) {
    log_.Line(texts::Format(texts::LogExit, {std::to_string(exitCode)}));
    return exitCode;
}

}  // namespace typloom::ui
