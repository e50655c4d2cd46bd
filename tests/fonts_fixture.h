#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <string>

#include "package/package_state.h"
#include "failure_of.h"
#include "interfaces/failure.h"
#include "backends/doubles/fake_platform.h"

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
    std::optional<interfaces::Control> failOn;
    bool outOfMemory = false;
    void CopyPicture(interfaces::Control target, interfaces::Control source) override {
        if (failOn == target && source == interfaces::Control::imgPass) {
            if (outOfMemory) throw std::bad_alloc();
            throw Failure(999, "The window could not be drawn");
        }
        FakeWindow::CopyPicture(target, source);
    }
};

// The doubles with a Fonts folder on disk and a package extracted to ExtractPath.
struct FontBench {
    doubles::FakePlatform fake;
    BreakableWindow window;
    interfaces::Platform p{.files = fake.files, .process = fake.process, .toolkit = fake.toolkit, .window = window,
                         .registry = fake.registry, .fonts = fake.fonts, .system = fake.system, .shell = fake.shell};
    package::PackageState state;

    FontBench() {
        std::filesystem::create_directories(fake.files.Map(FontsFolder));
        state.ExtractPath = ExtractPath;
    }
    // A packaged font, extracted, whose face the font layer reports as `face`.
    void AddFont(const std::string& name, const std::string& face) {
        state.lstFonts.push_back({name, package::FontKind::TrueType});
        fake.files.Put(ExtractPath + name, "new " + name);
        fake.fonts.faces[ExtractPath + name] = face;
    }
    // A packaged font, extracted, of the given bytes (an OpenType font or a collection).
    void AddFile(const std::string& name, const std::string& bytes) {
        state.lstFonts.push_back({name, *package::FontKindOf(name)});
        fake.files.Put(ExtractPath + name, bytes);
    }
    // The values under the Fonts key of the machine.
    std::map<std::string, interfaces::RegistryValue>& FontsValues() {
        return fake.registry.keys[{interfaces::RegistryRoot::LocalMachine, NtFontsKey}];
    }
    // `face` registered to `file` as a font installed earlier, its file in the Fonts folder.
    void Installed(const std::string& face, const std::string& file) {
        fake.registry.SetString(NtFontsKey, face + " (TrueType)", file);
        fake.files.Put(FontsFolder + file, "old " + file);
    }
};

using typloom::test::FailureOf;

}  // namespace typloom::fonts::test
