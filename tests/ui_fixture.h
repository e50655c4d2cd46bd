#pragma once
#include <optional>
#include <string>

#include "font_bytes.h"
#include "pack/package_writer.h"
#include "package/web_address.h"

// The installer the window's tests run: a package of one font, "Sample Sans" by its name table,
// with or without its texts.
namespace typloom::ui::test {

inline constexpr char Exe[] = "C:\\Program\\setup.exe";
inline const std::string Folder = "C:\\Temp\\Typloom-00001234\\";  // the run's own, inside C:\Temp

struct Contents {
    bool licence = true;
    bool readme = true;
    std::string licenceText = "Use it kindly.\r\nThat is all.";
    std::string url = "https://fonts.example/";
    std::string urlTitle = "Sample fonts";
    std::optional<package::Branding> branding = std::nullopt;
};

// A branding that names the vendor, and one that only says the link's picture is the vendor's.
inline package::Branding VendorNamed(std::string vendor) {
    package::Branding b;
    b.vendor = std::move(vendor);
    return b;
}
inline package::Branding OwnLinkPicture() {
    package::Branding b;
    b.linkPicture = true;
    return b;
}

inline std::string Package(Contents c) {
    pack::PackageContents contents;
    contents.title = "Sample Family";
    // An address the builder refuses goes in afterwards, in place of a web address of its length.
    const bool hostile = !c.url.empty() && !package::IsWebAddress(c.url);
    contents.url = hostile ? "https://" + std::string(c.url.size() - 8, 'x') : c.url;
    contents.urlTitle = c.urlTitle;
    contents.branding = c.branding;
    if (c.licence) contents.license = pack::PackedFile{"License.txt", c.licenceText};
    if (c.readme) contents.readme = pack::PackedFile{"Readme.txt", "Read me first.\r\n"};
    contents.fonts = {{"Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans")}};
    std::string bytes = pack::PackageBytes(contents);
    if (hostile) bytes.replace(bytes.find(contents.url), c.url.size(), c.url);
    return bytes;
}

}  // namespace typloom::ui::test
