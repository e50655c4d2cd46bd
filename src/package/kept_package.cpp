#include "package/kept_package.h"

#include <memory>
#include <optional>
#include <vector>

#include "interfaces/text.h"
#include "package/branding.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/package_text.h"
#include "package/package_writer.h"

namespace typloom::package {

std::string KeptDescriptor(const PackageState& state) {
    std::string text = DescriptorLines({.readmeFile = layout::NoReadme,
                                        .licenseFile = layout::NoLicense,
                                        .packageTitle = state.packageTitle,
                                        .url = state.url,
                                        .urlTitle = state.urlTitle,
                                        .packageId = state.packageId});
    // Read in the ANSI code page without the mark, which may not hold the title's letters.
    return text::IsAscii(text) ? text : std::string(Utf8Mark) + text;
}

std::string KeptPackage(const PackageState& state) {
    const std::string descriptor = KeptDescriptor(state);
    const bool branded = state.branding != Branding{};
    const std::string branding = branded ? BrandingText(state.branding) : std::string();
    std::vector<WrittenEntry> entries{{layout::DescriptorName, descriptor}};
    if (branded) entries.push_back({BrandingName, branding});
    return AppendedBytes(entries);
}

std::string KeptUninstaller(interfaces::FileSystem& files, const std::string& exePath, const PackageState& state) {
    const std::unique_ptr<interfaces::ReadableFile> installer = files.OpenRead(exePath);
    std::string bytes = installer->ReadAt(0, static_cast<std::size_t>(state.programLength));
    // The copy leaves a signed installer's certificate table behind, and its headers must not
    // name one past the end of the file.
    if (const std::optional<std::int64_t> entry = CertificateEntryAt(*installer);
        entry && *entry + 8 <= static_cast<std::int64_t>(bytes.size()))
        bytes.replace(static_cast<std::size_t>(*entry), 8, 8, '\0');
    return bytes + KeptPackage(state);
}

}  // namespace typloom::package
