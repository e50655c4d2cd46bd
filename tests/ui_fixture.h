#pragma once
#include <optional>
#include <string>

#include "font_bytes.h"
#include "pack/package_writer.h"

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
    contents.url = c.url;
    contents.urlTitle = c.urlTitle;
    contents.branding = c.branding;
    if (c.licence) contents.license = pack::PackedFile{"License.txt", c.licenceText};
    if (c.readme) contents.readme = pack::PackedFile{"Readme.txt", "Read me first.\r\n"};
    contents.fonts = {{"Sample.ttf", font_bytes::TrueTypeNamed("Sample Sans")}};
    return pack::PackageBytes(contents);
}

}  // namespace typloom::ui::test
