// The whole load of an installer file, as the program runs it: the run's start over the
// doubles (files in memory), then the close command, /E, /I, and /I on a disk that fills up
// during the extraction or during the installation.
// Every file the run touches lies in its own extraction folder, beside the executable (only a
// copy for /E) or in the Fonts folder (only a copy when installing); every file it extracts or
// copies holds exactly its entry's bytes; the wizard shows the readme's and licence's lines; a
// package the scan finds damaged ends in the one report; the temporary folder is left as it was
// found; nothing is allocated beyond the file.
#include <map>
#include <new>
#include <optional>

#include "package/descriptor.h"
#include "package/file_names.h"
#include "package/font_kind.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/package_text.h"
#include "package/run_folder.h"
#include "package/trailer.h"
#include "interfaces/failure.h"
#include "backends/doubles/fake_fonts.h"
#include "backends/doubles/recording_log.h"
#include "backends/doubles/fake_process.h"
#include "backends/doubles/fake_registry.h"
#include "backends/doubles/fake_toolkit.h"
#include "backends/doubles/fake_window.h"
#include "backends/doubles/memory_files.h"
#include "support.h"
#include "ui/installer_run.h"
#include "ui/wizard_layout.h"
#include "interfaces/texts.h"

using namespace typloom::package;
using namespace typloom::ui;

using namespace typloom;
using fuzz::Require;

namespace {

constexpr char Exe[] = "C:\\Program\\setup.exe";
constexpr char AppPath[] = "C:\\Program\\";
constexpr char Temp[] = "C:\\Temp\\";
constexpr char Fonts[] = "C:\\Windows\\Fonts\\";
// Where an installation for all users keeps its uninstaller: a folder of its own in here.
constexpr char KeptFolders[] = "C:\\Program Files\\Typloom\\";

enum class Mode { Wizard, Extract, Install, FullWhileExtracting, FullWhileInstalling };

bool Installs(Mode mode) { return mode != Mode::Wizard && mode != Mode::Extract; }

bool IsIn(const std::string& path, const std::string& folder) {
    return !folder.empty() && path.starts_with(folder) && names::IsBareFileName(path.substr(folder.size()));
}

// The files in memory, each path checked against the places this run may touch.
class WatchedFiles : public interfaces::FileSystem {
public:
    WatchedFiles(doubles::MemoryFiles& disk, Mode mode) : disk_(disk), mode_(mode) {}
    std::string runFolder;  // the run's own folder, ending in "\", once made

    std::unique_ptr<interfaces::ReadableFile> OpenRead(const std::string& path) override {
        Require(path == Exe || InRun(path) || InFonts(path), "opened \"" + path + "\"");
        return disk_.OpenRead(path);
    }
    std::unique_ptr<interfaces::WritableFile> Create(const std::string& path) override {
        Require(InRun(path) || InKept(path), "created \"" + path + "\"");
        return disk_.Create(path);
    }
    std::unique_ptr<interfaces::WritableFile> CreateSharedForReading(const std::string& path) override {
        Require(false, "created \"" + path + "\" for others to read");
        return disk_.CreateSharedForReading(path);
    }
    std::string ReadBytes(const std::string& path) override {
        Require(InRun(path), "read \"" + path + "\"");
        return disk_.ReadBytes(path);
    }
    void CopyFile(const std::string& from, const std::string& to) override {
        const bool extracting = mode_ == Mode::Extract && IsIn(to, AppPath);
        const bool installing = Installs(mode_) && IsIn(to, Fonts);
        Require(InRun(from) && (extracting || installing), "copied \"" + from + "\" to \"" + to + "\"");
        // The running executable is in use: the system copies nothing onto it.
        if (to == Exe)
            throw Failure(32, "The process cannot access the file because it is being used by another process.");
        disk_.CopyFile(from, to);
    }
    void MoveFile(const std::string& from, const std::string& to) override {
        if (InKept(from) && InKept(to)) return disk_.MoveFile(from, to);
        Require(InRun(from) && mode_ == Mode::Extract && IsIn(to, AppPath),
                "moved \"" + from + "\" to \"" + to + "\"");
        // The running executable is in use: the system moves nothing onto it.
        if (to == Exe)
            throw Failure(32, "The process cannot access the file because it is being used by another process.");
        disk_.MoveFile(from, to);
    }
    void DeleteFile(const std::string& path) override {
        Require(InRun(path) || InFonts(path) || InKept(path), "deleted \"" + path + "\"");
        disk_.DeleteFile(path);
    }
    bool FileExists(const std::string& path) override {
        Require(InRun(path) || InFonts(path) || InKept(path), "looked for \"" + path + "\"");
        return disk_.FileExists(path);
    }
    bool CreateFolder(const std::string& path) override {
        // Under Program Files, which lets only administrators change what is made in it.
        Require(Installs(mode_) && path + "\\" == KeptFolders, "made the folder \"" + path + "\" open to all");
        return disk_.CreateFolder(path);
    }
    bool CreatePrivateFolder(const std::string& path) override {
        Require(runFolder.empty() && IsIn(path, Temp), "made the folder \"" + path + "\"");
        const bool made = disk_.CreatePrivateFolder(path);
        if (made) runFolder = path + "\\";
        return made;
    }
    bool CreateProgramFolder(const std::string& path) override {
        Require(Installs(mode_) && IsIn(path, KeptFolders), "made the program folder \"" + path + "\"");
        return disk_.CreateProgramFolder(path);
    }
    void InheritPermissions(const std::string& path) override {
        Require(mode_ == Mode::Extract && IsIn(path, AppPath), "changed the permissions of \"" + path + "\"");
        disk_.InheritPermissions(path);
    }
    std::unique_ptr<interfaces::HeldFolder> HoldFolder(const std::string& path) override {
        Require(IsIn(path, Temp) || (Installs(mode_) && IsIn(path, KeptFolders)), "held the folder \"" + path + "\"");
        return disk_.HoldFolder(path);
    }
    std::vector<std::string> FilesIn(const std::string& folder) override {
        Require(folder + "\\" == runFolder, "listed the folder \"" + folder + "\"");
        return disk_.FilesIn(folder);
    }
    std::vector<std::string> FoldersIn(const std::string& folder) override {
        Require(folder + "\\" == Temp, "listed the folders of \"" + folder + "\"");
        return disk_.FoldersIn(folder);
    }
    void MoveAtRestart(const std::string& from, const std::string& to) override {
        Require(InFonts(from) && (to.empty() || InFonts(to)), "scheduled \"" + from + "\" to \"" + to + "\"");
        disk_.MoveAtRestart(from, to);
    }
    void RemoveFolder(const std::string& path) override {
        Require(path + "\\" == runFolder, "removed the folder \"" + path + "\"");
        disk_.RemoveFolder(path);
    }
    std::string FromAnsi(std::string_view bytes) override { return disk_.FromAnsi(bytes); }
    std::string ToAnsi(std::string_view text) override { return disk_.ToAnsi(text); }

private:
    bool InRun(const std::string& path) const { return IsIn(path, runFolder); }
    // The kept uninstaller in its folder, or as it is written.
    bool InKept(const std::string& path) const {
        const std::size_t slash = path.rfind('\\');
        const std::string name = slash == std::string::npos ? "" : path.substr(slash + 1);
        return Installs(mode_) && slash != std::string::npos && IsIn(path.substr(0, slash), KeptFolders) &&
               (name == "uninstall.exe" || name == "uninstall.exe.new");
    }
    // What an installation may look at and take back: the Fonts folder's files.
    bool InFonts(const std::string& path) const { return Installs(mode_) && IsIn(path, Fonts); }
    doubles::MemoryFiles& disk_;
    Mode mode_;
};

// The font layer: the probe file it makes for a font holds the font's own bytes, so that the
// input decides the face; like the system, it never replaces a file.
class ProbingFonts : public interfaces::FontSystem {
public:
    ProbingFonts(doubles::MemoryFiles& disk, const WatchedFiles& files) : disk_(disk), files_(files) {}
    bool MakeFontResource(const std::string& resourceFile, const std::string& fontFile) override {
        Require(IsIn(resourceFile, files_.runFolder) && IsIn(fontFile, files_.runFolder),
                "probed \"" + fontFile + "\" into \"" + resourceFile + "\"");
        std::optional<std::string> font = disk_.Get(fontFile);
        if (!font || disk_.Get(resourceFile)) return false;
        disk_.Put(resourceFile, *font);
        return true;
    }
    bool AddFontResource(const std::string& path) override {
        Require(IsIn(path, Fonts), "added the font \"" + path + "\"");
        return true;
    }
    bool RemoveFontResource(const std::string& path) override {
        Require(IsIn(path, Fonts), "took out the font \"" + path + "\"");
        return true;
    }
    void BroadcastFontChange() override {}
    void AskToRestart() override {}

private:
    doubles::MemoryFiles& disk_;
    const WatchedFiles& files_;
};

// The entries' bytes by file key, as the scan reads them; none for a package it finds damaged.
std::optional<std::map<std::string, std::string>> PackagedFiles(std::string_view installer) {
    try {
        doubles::MemoryFile file(installer);
        const std::int64_t end = PackageEnd(file);
        std::map<std::string, std::string> files;
        for (const auto& e : trailer::ReadDirectory(
                 [&] { return OpenPackage(std::make_unique<doubles::MemoryFile>(installer)); })) {
            const std::int64_t at = end - layout::NameBack + e.backOffset - e.size;
            files[names::FileKey(e.name)] = std::string(installer.substr(static_cast<std::size_t>(at), e.size));
        }
        return files;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// One run of the installer over fresh doubles.
doubles::FakeProcess ProcessFor(Mode mode) {
    doubles::FakeProcess process;
    process.commandTail = mode == Mode::Wizard ? "" : mode == Mode::Extract ? "/E" : "/I";
    return process;
}

struct Run {
    explicit Run(Mode mode) : mode(mode), files(disk, mode), process(ProcessFor(mode)), fonts(disk, files) {}

    Mode mode;
    doubles::MemoryFiles disk;
    WatchedFiles files;
    doubles::FakeProcess process;
    doubles::FakeToolkit toolkit;
    doubles::FakeWindow window{ui::WizardLayout()};
    doubles::FakeRegistry registry;
    ProbingFonts fonts;
    doubles::FakeSystemInfo system;
    doubles::FakeShell shell;
    interfaces::Platform p{.files = files, .process = process, .toolkit = toolkit, .window = window,
                         .registry = registry, .fonts = fonts, .system = system, .shell = shell};
    InstallerRun run{p, "https://vendor.example/", "https://maker.example/"};
};

const char* Named(Mode mode) {
    switch (mode) {
        case Mode::Wizard: return "the wizard";
        case Mode::Extract: return "/E";
        case Mode::Install: return "/I";
        case Mode::FullWhileExtracting: return "/I on a disk that fills up while extracting";
        case Mode::FullWhileInstalling: return "/I on a disk that fills up while installing";
    }
    return "";
}

// The files directly in `folder` but `except`, each an entry's name, holding its entry's bytes.
void CheckCopies(const Run& r, const std::string& folder, const std::map<std::string, std::string>& packaged,
                 const std::string& except) {
    for (const std::string& path : r.disk.AllFiles()) {
        if (!path.starts_with(folder) || path == except || path.find('\\', folder.size()) != std::string::npos)
            continue;
        const std::string name = path.substr(folder.size());
        auto entry = packaged.find(names::FileKey(name));
        Require(entry != packaged.end(), std::string(Named(r.mode)) + " left \"" + path + "\", which is no entry");
        Require(r.disk.Get(path) == entry->second,
                std::string(Named(r.mode)) + " left \"" + path + "\" with other bytes than its entry");
    }
}

// The readme and licence text boxes hold their files' lines, up to the first NUL as the system's
// text boxes do; the fonts are the entries whose names end in a font's extension.
void CheckTexts(Run& r, const std::map<std::string, std::string>& packaged) {
    const PackageDescriptor d =
        ParseDescriptor(PackageText(r.files, packaged.at(names::FileKey(layout::DescriptorName))));
    auto shown = [&](const std::string& file, const char* none) {
        if (file == none) return std::string();
        const std::string lines = ReadLines(PackageText(r.files, packaged.at(names::FileKey(file))));
        return lines.substr(0, lines.find('\0'));
    };
    Require(r.window.GetText(interfaces::Control::ReadmeText) == shown(d.readmeFile, layout::NoReadme),
            "the readme page does not show the readme's lines");
    Require(r.window.GetText(interfaces::Control::LicenceText) == shown(d.licenseFile, layout::NoLicense),
            "the licence page does not show the licence's lines");
    std::vector<PackagedFont> fonts;
    for (const std::string& name : r.run.package().packagedFiles)
        if (std::optional<FontKind> kind = FontKindOf(name)) fonts.push_back({name, *kind});
    Require(r.run.package().packagedFonts == fonts, "the fonts are not the entries whose names say they are fonts");
}

void RunOnce(std::string_view installer, Mode mode, const std::optional<std::map<std::string, std::string>>& packaged) {
    Run r(mode);
    r.disk.PutFolder("C:\\Temp");
    r.disk.PutFolder("C:\\Windows\\Fonts");
    r.disk.PutFolder("C:\\Program Files");
    r.disk.Put(Exe, installer);
    // The disk takes all but the last byte of the package's files, or of them and the fonts' copies.
    std::uint64_t extracted = 0, installed = 0;
    if (packaged)
        for (const auto& [key, bytes] : *packaged) {
            extracted += bytes.size();
            if (FontKindOf(key)) installed += bytes.size();
        }
    if (mode == Mode::FullWhileExtracting && extracted > 0) r.disk.freeSpace = extracted - 1;
    if (mode == Mode::FullWhileInstalling && extracted + installed > 0) r.disk.freeSpace = extracted + installed - 1;
    const std::string what = Named(mode);

    std::optional<int> stopped;
    try {
        stopped = r.run.Prepare();
        if (!stopped) {
            r.run.Begin();
            stopped = r.run.exitCode();
        }
    } catch (const Failure& f) {
        Require(false, what + ": a failure left the run's start: " + f.description);
    } catch (const std::bad_alloc&) {
        Require(false, what + ": the run's start ran out of memory");
    }
    // The report's first line, then its cause below an empty line.
    const bool reported =
        !r.toolkit.boxes.empty() && r.toolkit.boxes.front().text.rfind(texts::NoFonts + std::string("\r\n\r\n"), 0) == 0;
    if (!packaged) Require(stopped == 1 && reported, what + ": a package the scan finds damaged was not reported");
    if (reported) Require(stopped == 1, what + ": the report of a package that cannot be loaded did not stop with 1");

    if (mode == Mode::Wizard && !stopped) {
        Require(packaged.has_value(), "the wizard loaded a damaged package");
        CheckTexts(r, *packaged);
        for (const std::string& name : r.run.package().packagedFiles) {
            if (r.run.package().extractFailures.Find(name)) continue;
            Require(r.disk.Get(r.run.package().extractPath + name) == packaged->at(names::FileKey(name)),
                    "the extracted \"" + name + "\" does not hold its entry's bytes");
        }
        try {
            bool cancel = false;
            r.run.wizard().OnClose(cancel);  // the close command
        } catch (...) {
            Require(false, "the close command let something escape");
        }
    } else {
        Require(stopped.has_value(), what + " did not end the run");
    }
    r.run.End(std::nullopt);  // the run's files go, as when it ends
    if (packaged && !reported) {
        CheckCopies(r, AppPath, *packaged, Exe);
        CheckCopies(r, Fonts, *packaged, "");
        if (mode == Mode::Extract && stopped == 0)
            for (const std::string& name : r.run.package().packagedFiles)
                if (!NameEndsIn(name, "DAT"))
                    Require(r.disk.Get(AppPath + name).has_value(),
                            "/E ended with 0 but did not copy \"" + name + "\"");
        if (Installs(mode) && stopped == 0)
            for (const PackagedFont& font : r.run.package().packagedFonts)
                Require(r.disk.Get(Fonts + font.name).has_value(),
                        "/I ended with 0 but did not install \"" + font.name + "\"");
        if (Installs(mode) && stopped == 0) {
            // The uninstaller kept is the program before the package, not a byte of the fonts.
            const package::PackageState& state = r.run.package();
            const std::optional<std::string> kept =
                r.disk.Get(KeptFolders + std::string("Typloom.") + state.packageId + "\\uninstall.exe");
            std::string program(installer.substr(0, static_cast<std::size_t>(state.programLength)));
            doubles::MemoryFile file(installer);
            // Less a certificate table's place in the headers: the copy leaves the table behind.
            if (const std::optional<std::int64_t> entry = CertificateEntryAt(file);
                entry && *entry + 8 <= static_cast<std::int64_t>(program.size()))
                program.replace(static_cast<std::size_t>(*entry), 8, 8, '\0');
            Require(kept && kept->starts_with(program),
                    "/I ended with 0 but kept no uninstaller of the program's bytes");
        }
    }
    Require(r.disk.Get(Exe) == std::string(installer), what + " changed the executable");
    for (const std::string& path : r.disk.AllFiles())
        Require(!path.starts_with(Temp), what + " left \"" + path + "\" in the temporary folder");
    for (const std::string& path : r.disk.AllFolders())
        Require(!path.starts_with(Temp), what + " left the folder \"" + path + "\" in the temporary folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view installer = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    const auto packaged = PackagedFiles(installer);
    for (Mode mode : {Mode::Wizard, Mode::Extract, Mode::Install, Mode::FullWhileExtracting, Mode::FullWhileInstalling})
        RunOnce(installer, mode, packaged);
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the load allocated beyond the file's length");
    return 0;
}
