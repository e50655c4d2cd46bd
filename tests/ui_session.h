#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/doubles/fake_platform.h"
#include "interfaces/texts.h"
#include "ui/installer_run.h"
#include "ui/wizard_layout.h"
#include "ui_fixture.h"

// A run of the installer driven step by step over the doubles: the wizard's tests, and the run's
// that watch its window.
namespace typloom::ui::test {

using interfaces::Control;

inline constexpr char FontsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";
inline constexpr char VendorUrl[] = "https://vendor.example/";
inline constexpr char MakerUrl[] = "https://maker.example/";

inline std::string Name(Control c) { return std::to_string(static_cast<int>(c)); }
inline std::string Shown(Control c, bool visible) { return "show " + Name(c) + (visible ? " 1" : " 0"); }
inline std::string Picture(Control target, Control source) { return "picture " + Name(target) + " " + Name(source); }

// The font layer, with the restart question recorded in the file log so that its order
// against the deletions can be seen.
class OrderedFonts : public interfaces::FontSystem {
public:
    OrderedFonts(doubles::FakeFonts& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}
    bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) override {
        return inner_.MakeFontResource(resourceFile, fontFile);
    }
    bool AddFontResource(const std::string& path) override { return inner_.AddFontResource(path); }
    bool RemoveFontResource(const std::string& path) override { return inner_.RemoveFontResource(path); }
    void BroadcastFontChange() override { inner_.BroadcastFontChange(); }
    void AskToRestart() override {
        log_.push_back("restart");
        inner_.AskToRestart();
    }

private:
    doubles::FakeFonts& inner_;
    std::vector<std::string>& log_;
};


// One run of the installer over the doubles: the system's folders, a font the system can
// probe, and the main window.
struct Session {
    Session() {
        for (const char* folder : {"C:\\Temp", "C:\\Windows\\Fonts", "C:\\Program"})
            std::filesystem::create_directories(f.files.Map(folder));
        f.fonts.faces[Folder + "Sample.ttf"] = "Sample Sans";
    }

    void PutInstaller(Contents c) { f.files.Put(Exe, "MZ stub image" + Package(c)); }

    // The run of the command line set last; made on first use.
    InstallerRun& run() {
        if (!run_) run_.emplace(p, VendorUrl, MakerUrl);
        return *run_;
    }
    Wizard& wizard() { return run().wizard(); }
    Page page() { return wizard().page(); }

    // Runs a handler; the run's exit code when it ended the run, after the run has ended as it
    // does once its message loop returns (its folder removed).
    std::optional<int> Run(const std::function<void()>& handler) {
        handler();
        if (run().exitCode()) run().End(std::nullopt);
        return run().exitCode();
    }

    // The run of `tail` up to the wizard's wait: the window made, the package loaded, the switch
    // acted on or the first page shown.
    std::optional<int> Load(std::string tail = "") {
        f.process.commandTail = tail;
        run_.reset();
        if (std::optional<int> ended = run().Prepare()) return ended;
        return Run([&] { run().Begin(); });
    }

    // Loads the wizard; with the licence accepted, moves on to the readme page.
    void OpenWizard(Contents c, bool accept = false) {
        PutInstaller(c);
        ASSERT_EQ(Load(), std::nullopt);
        if (!accept) return;
        f.window[Control::DeclineOption].selected = false;
        f.window[Control::AcceptOption].selected = true;
        ASSERT_EQ(Run([&] { wizard().OnNextClicked(); }), std::nullopt);
    }

    bool Extracted(const char* name) { return f.files.Has(Folder + name); }
    // Nothing left in the temporary folder: the run's folder is gone with all it held.
    bool TempEmpty() { return std::filesystem::is_empty(f.files.Map("C:\\Temp")); }
    bool AllExtracted() { return Extracted("kernbox.dat") && Extracted("Sample.ttf"); }
    bool AnyExtracted() {
        return Extracted("kernbox.dat") || Extracted("Sample.ttf") || Extracted("License.txt") ||
               Extracted("Readme.txt");
    }

    std::vector<Control> VisiblePanels() {
        std::vector<Control> shown;
        for (Control c : {Control::LicencePage, Control::ReadmePage, Control::InstallPage, Control::ReadyPage})
            if (f.window[c].visible) shown.push_back(c);
        return shown;
    }

    bool Registered() { return f.registry.Find(FontsKey, "Sample Sans (TrueType)") != nullptr; }

    // The font as already installed, so that the installation asks before replacing it.
    void AlreadyInstalled(int answer) {
        f.files.Put("C:\\Windows\\Fonts\\Sample.ttf", "an older version");
        f.registry.SetString(FontsKey, "Sample Sans (TrueType)", "Sample.ttf");
        f.toolkit.answers.push_back(answer);
    }

    doubles::FakePlatform f{ui::WizardLayout()};
    OrderedFonts fonts{f.fonts, f.files.log};
    interfaces::Platform p{.files = f.files, .process = f.process, .toolkit = f.toolkit, .window = f.window,
                         .registry = f.registry, .fonts = fonts, .system = f.system, .shell = f.shell};
    std::optional<InstallerRun> run_;
};

}  // namespace typloom::ui::test
