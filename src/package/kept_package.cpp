#include "package/kept_package.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "interfaces/text.h"
#include "package/branding.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/package_text.h"

namespace typloom::package {
namespace {

std::string QuotedLine(std::string field) {
    for (char& c : field)
        if (c == '"' || c == '\r' || c == '\n') c = ' ';
    return "\"" + field + "\"\r\n";
}

std::string LeftFilled(const std::string& text, std::size_t width, char fill) {
    return std::string(width - text.size(), fill) + text;
}

}  // namespace

std::string KeptDescriptor(const PackageState& state) {
    std::string text = QuotedLine(layout::Signature) + QuotedLine(layout::NoReadme) + QuotedLine(layout::NoLicense) +
                       QuotedLine(state.packageTitle) + QuotedLine(state.url) + QuotedLine(state.urlTitle) +
                       QuotedLine(state.packageId);
    // Read in the ANSI code page without the mark, which may not hold the title's letters.
    return text::IsAscii(text) ? text : std::string(Utf8Mark) + text;
}

std::string KeptPackage(const PackageState& state) {
    std::vector<std::pair<std::string, std::string>> entries{{layout::DescriptorName, KeptDescriptor(state)}};
    if (state.branding != Branding{}) entries.emplace_back(BrandingName, BrandingText(state.branding));
    std::string bytes;
    // Entry N first: the directory is read back from the file's end.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        bytes += entry->second + LeftFilled(entry->first, layout::NameLength, '\r') +
                 LeftFilled(std::to_string(entry->second.size()), layout::SizeLength, '0');
    bytes += LeftFilled(std::to_string(entries.size()), layout::CountLength, '\r');
    return bytes + std::string(layout::TailLength - 2, '\t') + "\r\n";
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
