#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "fonts/font_place.h"
#include "fonts/install_fonts.h"
#include "fonts/uninstall_fonts.h"
#include "package/package_state.h"
#include "failure_of.h"
#include "font_bytes.h"
#include "interfaces/failure.h"
#include "backends/doubles/fake_platform.h"
#include "backends/doubles/recording_log.h"
#include "ui/install_page.h"
#include "ui/run_answers.h"
#include "ui/wizard_layout.h"

namespace typloom::fonts::test {

inline const std::string NtFontsKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
inline const std::string NineFiveFontsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Fonts";
inline const std::string ExtractPath = "C:\\Temp\\pkg\\";
inline const std::string FontsFolder = "C:\\Windows\\Fonts\\";
inline const std::string Probe = ExtractPath + "~TEMP.FOT";

// A main window whose picture copy from `imgPass` to `failOn` throws, for failures late in a run:
// a Failure, or running out of memory.
class BreakableWindow : public doubles::FakeWindow {
public:
    BreakableWindow() : FakeWindow(ui::WizardLayout()) {}
    std::optional<interfaces::Control> failOn;
    bool outOfMemory = false;
    void CopyPicture(interfaces::Control target, interfaces::Control source) override {
        if (failOn == target && source == interfaces::Control::PassPicture) {
            if (outOfMemory) throw std::bad_alloc();
            throw Failure(999, "The window could not be drawn");
        }
        FakeWindow::CopyPicture(target, source);
    }
};

// The doubles with a Fonts folder on disk and a package extracted to ExtractPath.
struct FontBench {
    doubles::FakePlatform fake{ui::WizardLayout()};
    BreakableWindow window;
    interfaces::Platform p{.files = fake.files, .process = fake.process, .toolkit = fake.toolkit, .window = window,
                         .registry = fake.registry, .fonts = fake.fonts, .system = fake.system, .shell = fake.shell};
    package::PackageState state;
    doubles::RecordingLog log;

    FontBench() {
        std::filesystem::create_directories(fake.files.Map(FontsFolder));
        state.extractPath = ExtractPath;
        state.packageId = "Test.Fonts";
    }
    // A packaged TrueType font, extracted, whose name table gives `face` as its full name, and
    // whose probe gives `probe` (unless told, `face`).
    void AddFont(const std::string& name, const std::string& face, std::optional<std::string> probe = {}) {
        state.packagedFonts.push_back({name, package::FontKind::TrueType});
        PutFont(name, face, probe);
    }
    // The extracted bytes of the font `name` replaced by a font of that face and probe.
    void PutFont(const std::string& name, const std::string& face, std::optional<std::string> probe = {}) {
        fake.files.Put(ExtractPath + name, font_bytes::TrueTypeNamed(face));
        fake.fonts.faces[ExtractPath + name] = probe.value_or(face);
    }
    // A packaged font, extracted, of the given bytes, of the kind its name gives.
    void AddFile(const std::string& name, const std::string& bytes) {
        state.packagedFonts.push_back({name, *package::FontKindOf(name)});
        fake.files.Put(ExtractPath + name, bytes);
    }
    // The values under the Fonts key of the machine.
    doubles::FakeRegistry::Values& FontsValues() {
        return fake.registry.keys[{interfaces::RegistryRoot::LocalMachine, NtFontsKey}];
    }
    // Where the machine's fonts go.
    FontPlace Machine() { return PlaceOf(p, FontScope::AllUsers); }
    // The bytes of a packaged font as extracted.
    std::string Extracted(const std::string& name) const { return fake.files.Get(ExtractPath + name); }
    // `face` registered to `file` as a font installed earlier, its file in the Fonts folder.
    void Installed(const std::string& face, const std::string& file) {
        fake.registry.SetString(NtFontsKey, face + " (TrueType)", file);
        fake.files.Put(FontsFolder + file, "old " + file);
    }
};

// The installation and the removal as the run drives them: its "Overwrite" boxes, its restart,
// and the install page when the installation is shown.
struct Deploy {
    Deploy(interfaces::Platform& p, const package::PackageState& state, interfaces::RunLog& log, bool askRestart = true)
        : state(state), installer(p, state, log), remover(p, state, log), questions(p.toolkit),
          restart(p.fonts, askRestart), page(p.window) {}

    // Silent: a needed restart settled after a success. On the page: the page begun, and the
    // outcome shown. True when every font was installed.
    bool Install(bool onPage = false) {
        if (onPage) page.Begin();
        installed = installer.InstallFonts(scope, choices, questions, onPage ? &page : nullptr);
        if (installed.restartNeeded) restart.Need();
        if (onPage) {
            page.Show(installed, state.branding);
        } else if (installed.done()) {
            restart.Settle();
        }
        return installed.done();
    }
    bool Remove() {
        removed = remover.RemoveFonts(scope);
        return removed.done();
    }

    const package::PackageState& state;
    FontInstaller installer;
    FontRemover remover;
    ui::OverwriteBoxes questions;
    ui::PendingRestart restart;
    ui::InstallPage page;
    InstallChoices choices;
    FontScope scope = FontScope::AllUsers;
    Outcome installed, removed;
};

using typloom::test::FailureOf;

}  // namespace typloom::fonts::test
