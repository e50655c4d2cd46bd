#include "package/load.h"

#include <algorithm>
#include <new>
#include <utility>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/branding.h"
#include "package/descriptor.h"
#include "package/extracted_files.h"
#include "package/font_kind.h"
#include "package/layout.h"
#include "package/package_id.h"
#include "package/package_text.h"

namespace typloom::package {
namespace {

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

}  // namespace

bool Load(interfaces::FileSystem& files, PackageReader& reader, PackageState& state, const std::string& exePath,
          interfaces::RunLog& log, bool fontsRequired) {
    reader.ScanPackage(exePath, state.packagedFiles);
    reader.MakeExtractFolder();
    reader.ExtractPackage();
    if (reader.cancelled()) return false;
    state.extractFailures = reader.TakeFailures();
    state.programLength = reader.PackageStart();

    RequireExtracted(state, layout::DescriptorName);
    PackageDescriptor d =
        ParseDescriptor(PackageText(files, files.ReadBytes(reader.ExtractFolder() + layout::DescriptorName)));
    state.readmeFile = d.readmeFile;
    state.licenseFile = d.licenseFile;
    state.packageTitle = d.packageTitle;
    state.url = d.url;
    state.urlTitle = d.urlTitle;
    log.Line(texts::Format(texts::LogPackage, {state.packageTitle}));

    state.extractPath = reader.ExtractFolder();
    state.readmeText = PackagedText(files, state, state.readmeFile, layout::NoReadme);
    state.licenceText = PackagedText(files, state, state.licenseFile, layout::NoLicense);

    for (const std::string& item : state.packagedFiles)
        if (std::optional<FontKind> kind = FontKindOf(item)) state.packagedFonts.push_back({item, *kind});
    // A damaged count can leave the descriptor alone; an installation of nothing would pass as done.
    if (fontsRequired && state.packagedFonts.empty()) throw Failure(failure::DamagedPackage, texts::NoFontEntries);
    state.packageId = d.packageId.empty() ? DerivedId(state) : d.packageId;
    if (std::find(state.packagedFiles.begin(), state.packagedFiles.end(), BrandingName) != state.packagedFiles.end()) {
        RequireExtracted(state, BrandingName);
        state.branding = ParseBranding(files.ReadBytes(state.extractPath + BrandingName));
    }
    return true;
}

}  // namespace typloom::package
