#include "package/start.h"

#include <new>
#include <utility>

#include "fonts/font_kind.h"
#include "package/descriptor.h"
#include "package/extracted_files.h"
#include "package/layout.h"
#include "common/failure.h"
#include "ui/texts.h"

namespace typloom {
namespace {

// The readme or licence text: the file's lines, or empty when the package has none.
std::string PackagedText(platform::FileSystem& files, const PackageState& state, const std::string& file,
                         const char* none) {
    if (file == none) return std::string();
    RequireExtracted(state, file);
    return ReadLines(files.ReadText(state.ExtractPath + file));
}

// The one report of a package that cannot be loaded, then the immediate stop.
void Report(platform::Platform& p, modSelfExtract& self, const Failure& cause) {
    self.RemoveExtractFolder();
    p.toolkit.CloseNotice();
    // The cause below the first line, for whoever has to act on it.
    p.toolkit.MessageBox(texts::NoFonts + ("\r\n\r\n" + cause.Description), platform::mb::OkExclamation,
                         texts::NoFontsTitle);
    p.process.Stop(1);
}

}  // namespace

void Start(platform::Platform& p, modSelfExtract& self, PackageState& state) {
    using platform::Control;
    try {
        p.toolkit.ShowNotice();
        self.ScanPackage(state.AppPath, state.lstFiles);
        self.MakeExtractFolder();
        self.ExtractPackage();
        state.ExtractFailures = std::move(self.ExtractFailures);

        RequireExtracted(state, layout::DescriptorName);
        PackageDescriptor d = ParseDescriptor(p.files.ReadText(self.ExtractFolder + layout::DescriptorName));
        self.ReadmeFile = d.ReadmeFile;
        self.LicenseFile = d.LicenseFile;
        state.PackageTitle = d.PackageTitle;
        state.URL = d.URL;
        state.URLTitle = d.URLTitle;

        state.ExtractPath = self.ExtractFolder;
        p.window.SetText(Control::txtReadme, PackagedText(p.files, state, self.ReadmeFile, layout::NoReadme));
        p.window.SetText(Control::txtLicense, PackagedText(p.files, state, self.LicenseFile, layout::NoLicense));

        for (const std::string& item : state.lstFiles)
            if (FontKindOf(item) != FontKind::None) state.lstFonts.push_back(item);

        const std::string& title = state.PackageTitle;
        p.window.SetCaption(texts::WelcomeCaption + title);
        p.window.SetText(Control::lblLicense, texts::LicenseHeading + title);
        p.window.SetText(Control::lblReady, texts::ReadyHeading + title);
        p.window.SetText(Control::lblReadMe, texts::ReadmeHeading + title);

        p.toolkit.CloseNotice();
    } catch (const Failure& f) {
        Report(p, self, f);
    } catch (const std::bad_alloc&) {
        Report(p, self, OutOfMemory());
    }
}

}  // namespace typloom
