#include "package/start.h"

#include "package/descriptor.h"
#include "package/layout.h"
#include "platform/failure.h"

namespace typloom {
namespace {

// The readme or licence text: the file's lines, or empty when the package has none.
std::string PackagedText(platform::FileSystem& files, const std::string& folder, const std::string& file,
                         const char* none) {
    if (file == none) return std::string();
    return ReadLines(files.ReadText(folder + file));
}

}  // namespace

void Start(platform::Platform& p, modSelfExtract& self, PackageState& state) {
    using platform::Control;
    try {
        p.toolkit.ShowNotice();
        self.ScanPackage(state.AppPath, state.lstFiles);
        self.ExtractPackage();

        const std::string descriptorPath = WithBackslash(self.GetTempFolder()) + layout::DescriptorName;
        PackageDescriptor d = ParseDescriptor(p.files.ReadText(descriptorPath));
        self.ReadmeFile = d.ReadmeFile;
        self.LicenseFile = d.LicenseFile;
        state.PackageTitle = d.PackageTitle;
        state.URL = d.URL;
        state.URLTitle = d.URLTitle;

        state.ExtractPath = WithBackslash(self.GetTempFolder());
        p.window.SetText(Control::txtReadme, PackagedText(p.files, state.ExtractPath, self.ReadmeFile, layout::NoReadme));
        p.window.SetText(Control::txtLicense,
                         PackagedText(p.files, state.ExtractPath, self.LicenseFile, layout::NoLicense));

        for (const std::string& item : state.lstFiles)
            if (NameEndsIn(item, "TTF")) state.lstFonts.push_back(item);

        const std::string& title = state.PackageTitle;
        p.window.SetCaption("Welcome to Prontel for " + title);
        p.window.SetText(Control::lblLicense, "Please read the License Agreement for " + title);
        p.window.SetText(Control::lblReady, "Ready to Install " + title);
        p.window.SetText(Control::lblReadMe, "Please read the following message for " + title);

        p.toolkit.CloseNotice();
        p.window.SetVisible(true);
    } catch (const Failure& f) {
        p.toolkit.CloseNotice();
        // The cause below the first line, for whoever has to act on it.
        p.toolkit.MessageBox("This Typloom contains no fonts.\r\n\r\n" + f.Description, platform::mb::OkExclamation,
                             "Typloom Error");
        p.process.Stop(1);
    }
}

}  // namespace typloom
