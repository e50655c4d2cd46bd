#include "ui/installer_run.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <optional>

#include "fonts/apps_entry.h"
#include "fonts/install_record.h"
#include "fonts/kept_uninstaller.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/extracted_files.h"
#include "package/kept_package.h"
#include "package/load.h"
#include "ui/scope_choice.h"
#include "ui/vendor_link.h"
#include "ui/vendor_texts.h"
#include "ui/wizard_layout.h"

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
// Another installation is in progress, as Windows Installer reports it (deployment tools try again
// later).
constexpr int AnotherInstallation = 1618;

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
      reader_(p.files, p.process, folder_, log_, [this] { run_.toolkit.ProcessMessages(); }),
      installer_(run_, package_, log_),
      remover_(run_, package_, log_),
      questions_(run_.toolkit),
      restart_(p.fonts, !options_.noRestart),
      wizard_(run_, *this, std::move(vendorUrl), std::move(makerUrl)) {}

int InstallerRun::Execute() {
    if (std::optional<int> ended = Prepare()) return *ended;
    std::optional<std::string> failure;
    try {
        Begin();
        // Returns at once when the run has ended already.
        if (!quiet_) failure = p_.toolkit.RunMessageLoop();
    } catch (const std::bad_alloc&) {
        failure = OutOfMemory().description;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    return End(failure);
}

std::optional<int> InstallerRun::Prepare() {
    if (options_.invalid) return RefuseCommandLine();
    if (options_.logPath) {
        try {
            log_.Open(*options_.logPath);
        } catch (const Failure& f) {
            // Nothing else is done: a run that was to be recorded is not run unrecorded.
            ReportFailure(f.description);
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
    scope_ = choice.scope;
    return std::nullopt;
}

void InstallerRun::Begin() {
    if (!quiet_) {
        p_.window.Create(wizard_, WizardLayout(), input_);
        wizard_.OnCreate();
        wizard_.OnLoad();
    }
    if (std::optional<int> code = Act()) EndRun(*code);
}

std::optional<int> InstallerRun::Act() {
    const CommandAction action = options_.action;
    package_.appPath = p_.process.ExeFolder();
    const bool loaded = LoadPackage();
    // Closed while loading (the system at log-off, another program): what the run was started
    // for is not done, and a switch's job counts as failed.
    if (reader_.cancelled()) return action == CommandAction::None || action == CommandAction::Options ? 0 : 1;
    // A package that cannot be loaded is reported there, before any switch acts.
    if (!loaded) return 1;
    if (!package_.url.empty() && !IsWebAddress(package_.url))
        log_.Line(texts::Format(texts::LogLinkRefused, {package_.url}));
    if (!quiet_) wizard_.ShowPackage(package_);

    switch (action) {
    case CommandAction::Extract: return package::ExtractFonts(p_.files, p_.process, package_, log_) ? 0 : 1;
    case CommandAction::Install: return AwaitTurn() ? InstallSilently() : AnotherInstallation;
    case CommandAction::Uninstall: return AwaitTurn() ? Uninstall() : AnotherInstallation;
    case CommandAction::Options:
        p_.toolkit.MessageBox(texts::Options, interfaces::mb::OkInformation, texts::OptionsTitle);
        return 0;
    case CommandAction::None: break;
    }
    wizard_.ShowFirstPage();
    return std::nullopt;
}

bool InstallerRun::LoadPackage() {
    const bool installs = options_.action == CommandAction::None || options_.action == CommandAction::Install;
    run_.toolkit.ShowNotice(WizardLayout());
    std::optional<Failure> cause;
    try {
        const bool loaded = package::Load(p_.files, reader_, package_, p_.process.ExePath(), log_, installs);
        run_.toolkit.CloseNotice();
        return loaded;
    } catch (const Failure& f) {
        cause = f;
    } catch (const std::bad_alloc&) {
        cause = OutOfMemory();
    }
    // The run's files go first: nobody may be left waiting on the box with them still in the
    // temporary folder.
    log_.Line(texts::Format(texts::LogFailed, {NumberText(cause->number), cause->description}));
    folder_.Remove();
    run_.toolkit.CloseNotice();
    // The cause below the first line, for whoever has to act on it.
    run_.toolkit.MessageBox(texts::NoFonts + ("\r\n\r\n" + cause->description), interfaces::mb::OkExclamation,
                            texts::NoFontsTitle);
    return false;
}

int InstallerRun::InstallSilently() {
    const fonts::Outcome outcome =
        installer_.InstallFonts(*scope_, {.quiet = options_.quiet, .keep = options_.keep}, questions_);
    if (!outcome.done()) {
        // No restart is asked for on this path.
        const Failure& f = *outcome.failure;
        run_.toolkit.MessageBox(SilentFailedText(package_.branding, f.description), interfaces::mb::OkStop,
                                texts::SilentFailedTitle);
        return 1;
    }
    KeepEntry();
    if (outcome.restartNeeded) restart_.Need();
    restart_.Settle();
    return 0;
}

int InstallerRun::Uninstall() {
    const fonts::Outcome outcome = remover_.RemoveFonts(*scope_);
    DropEntry();
    if (outcome.restartNeeded) restart_.NeedUnasked();
    if (outcome.done()) return 0;
    const Failure& f = *outcome.failure;
    run_.toolkit.MessageBox(UninstallFailedText(package_.branding, f.description), interfaces::mb::OkStop,
                            texts::SilentFailedTitle);
    return 1;
}

void InstallerRun::KeepEntry() {
    if (options_.noEntry || !scope_) return;
    const interfaces::RegistryRoot root = fonts::PlaceOf(run_, *scope_).root;
    try {
        const std::string uninstaller = fonts::KeepUninstaller(
            run_, *scope_, package_.packageId, package::KeptUninstaller(p_.files, p_.process.ExePath(), package_));
        fonts::AppsEntry entry{.packageId = package_.packageId,
                               .title = package_.packageTitle,
                               .publisher = package_.branding.vendor.empty() ? TYPLOOM_VENDOR_NAME
                                                                             : package_.branding.vendor,
                               .version = package_.branding.version,
                               .uninstaller = uninstaller,
                               .scope = *scope_,
                               .date = p_.system.Now()};
        for (const package::PackagedFont& font : package_.packagedFonts)
            entry.fontBytes += static_cast<std::uint64_t>(p_.files.OpenRead(package_.extractPath + font.name)->Length());
        fonts::WriteAppsEntry(p_.registry, root, entry);
        log_.Line(texts::Format(texts::LogEntryWritten, {fonts::AppsEntryKey(package_.packageId), uninstaller}));
    } catch (const Failure& f) {
        log_.Line(texts::Format(texts::LogFailed, {NumberText(f.number), f.description}));
    } catch (const std::bad_alloc&) {
        log_.Line(texts::Format(texts::LogFailed, {std::to_string(failure::OutOfMemory), texts::NotEnoughMemory}));
    }
}

void InstallerRun::DropEntry() {
    if (!scope_) return;
    const interfaces::RegistryRoot root = fonts::PlaceOf(run_, *scope_).root;
    try {
        // Fonts that were there before stay in the record, as nobody's to remove.
        const std::vector<fonts::RecordedFont> left =
            fonts::InstallRecord(p_.registry, root, package_.packageId).Fonts();
        if (std::any_of(left.begin(), left.end(), fonts::Holds)) {
            log_.Line(texts::LogEntryLeft);
            return;
        }
        if (fonts::RemoveAppsEntry(p_.registry, root, package_.packageId))
            log_.Line(texts::Format(texts::LogEntryRemoved, {fonts::AppsEntryKey(package_.packageId)}));
        const std::string aside =
            fonts::RemoveKeptUninstaller(run_, *scope_, package_.packageId, p_.process.ExePath(), folder_.Path());
        if (!aside.empty()) log_.Line(texts::Format(texts::LogUninstallerAside, {aside}));
    } catch (const Failure& f) {
        log_.Line(texts::Format(texts::LogFailed, {NumberText(f.number), f.description}));
    } catch (const std::bad_alloc&) {
    }
}

void InstallerRun::InstallOnPage(InstallPage& page) {
    if (!AwaitTurn()) return EndRun(AnotherInstallation);
    page.Begin();
    const fonts::Outcome outcome =
        installer_.InstallFonts(*scope_, {.quiet = options_.quiet, .keep = options_.keep}, questions_, &page);
    if (outcome.done()) KeepEntry();
    if (outcome.restartNeeded) restart_.Need();
    page.Show(outcome, package_.branding);
    turn_.reset();
}

void InstallerRun::SettleRestart() { restart_.Settle(); }

void InstallerRun::EndRun(int exitCode) {
    exitCode_ = exitCode;
    run_.toolkit.EndMessageLoop();
}

void InstallerRun::Closed() {
    // Also what tells a load still running that the run was closed.
    reader_.Cancel();
    restart_.Settle();
    package::KillFiles(folder_, package_);
}

int InstallerRun::End(const std::optional<std::string>& failure) {
    folder_.Remove();
    if (failure) {
        ReportFailure(*failure);
        return Finish(1);
    }
    const int code = exitCode_.value_or(0);
    return Finish(code == 0 && restart_.leftUnasked() ? RestartRequired : code);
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

bool InstallerRun::AwaitTurn() {
    if (!scope_) return true;
    turn_ = TakeTurn(*scope_);
    return turn_ != nullptr;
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
