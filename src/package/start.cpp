#include "package/start.h"

#include <new>
#include <utility>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/descriptor.h"
#include "package/extracted_files.h"
#include "package/font_kind.h"
#include "package/layout.h"
#include "package/package_id.h"
#include "package/package_text.h"

namespace typloom::package {
namespace {

using interfaces::Control;

// The readme or licence text: the file's lines, or empty when the package has none.
std::string PackagedText(interfaces::FileSystem& files, const PackageState& state, const std::string& file,
                         const char* none) {
    if (file == none) return std::string();
    RequireExtracted(state, file);
    return ReadLines(PackageText(files, files.ReadBytes(state.extractPath + file)));
}

// The identity of a package whose descriptor gives none, as every package made before
// identities existed.
std::string DerivedId(const PackageState& state) {
    std::vector<std::string> fonts;
    fonts.reserve(state.packagedFonts.size());
    for (const PackagedFont& font : state.packagedFonts) fonts.push_back(font.name);
    return DerivedPackageId(state.packageTitle, fonts);
}

// False when a close cancelled the load.
bool Load(interfaces::Platform& p, PackageReader& self, PackageState& state, const std::string& exePath,
          interfaces::RunLog& log, bool fontsRequired) {
    p.toolkit.ShowNotice();
    self.ScanPackage(exePath, state.packagedFiles);
    self.MakeExtractFolder();
    self.ExtractPackage();
    if (self.cancelled()) {
        p.toolkit.CloseNotice();
        return false;
    }
    state.extractFailures = self.TakeFailures();

    RequireExtracted(state, layout::DescriptorName);
    PackageDescriptor d =
        ParseDescriptor(PackageText(p.files, p.files.ReadBytes(self.ExtractFolder() + layout::DescriptorName)));
    state.readmeFile = d.readmeFile;
    state.licenseFile = d.licenseFile;
    state.packageTitle = d.packageTitle;
    state.url = d.url;
    state.urlTitle = d.urlTitle;
    log.Line(texts::Format(texts::LogPackage, {state.packageTitle}));

    state.extractPath = self.ExtractFolder();
    p.window.SetText(Control::ReadmeText, PackagedText(p.files, state, state.readmeFile, layout::NoReadme));
    p.window.SetText(Control::LicenceText, PackagedText(p.files, state, state.licenseFile, layout::NoLicense));

    for (const std::string& item : state.packagedFiles)
        if (std::optional<FontKind> kind = FontKindOf(item)) state.packagedFonts.push_back({item, *kind});
    // A damaged count can leave the descriptor alone; an installation of nothing would pass as done.
    if (fontsRequired && state.packagedFonts.empty()) throw Failure(failure::DamagedPackage, texts::NoFontEntries);
    state.packageId = d.packageId.empty() ? DerivedId(state) : d.packageId;

    const std::string& title = state.packageTitle;
    p.window.SetCaption(texts::WelcomeCaption + title);
    p.window.SetText(Control::LicenceHeading, texts::LicenseHeading + title);
    p.window.SetText(Control::ReadyHeading, texts::ReadyHeading + title);
    p.window.SetText(Control::ReadmeHeading, texts::ReadmeHeading + title);

    p.toolkit.CloseNotice();
    return true;
}

// The one report of a package that cannot be loaded. The run's files go first: nobody may be
// left waiting on the box with them still in the temporary folder.
void Report(interfaces::Platform& p, RunFolder& folder, const Failure& cause, interfaces::RunLog& log) {
    log.Line(texts::Format(texts::LogFailed, {std::to_string(cause.Number), cause.Description}));
    folder.Remove();
    p.toolkit.CloseNotice();
    // The cause below the first line, for whoever has to act on it.
    p.toolkit.MessageBox(texts::NoFonts + ("\r\n\r\n" + cause.Description), interfaces::mb::OkExclamation,
                         texts::NoFontsTitle);
}

}  // namespace

bool Start(interfaces::Platform& p, PackageReader& self, RunFolder& folder, PackageState& state,
           const std::string& exePath, interfaces::RunLog& log, bool fontsRequired) {
    try {
        return Load(p, self, state, exePath, log, fontsRequired);
    } catch (const Failure& f) {
        Report(p, folder, f, log);
    } catch (const std::bad_alloc&) {
        Report(p, folder, OutOfMemory(), log);
    }
    return false;
}

}  // namespace typloom::package
