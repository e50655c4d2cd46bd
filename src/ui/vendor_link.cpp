#include "ui/vendor_link.h"

#include "interfaces/text.h"

namespace typloom::ui {

VendorLink VendorLinkOf(const package::PackageState& package, const std::string& buildAddress) {
    return {.address = package.url.empty() ? buildAddress : package.url,
            .text = package.branding.linkPicture ? std::string() : package.urlTitle};
}

bool IsWebAddress(std::string_view address) {
    const std::string upper = text::UpperAscii(address);
    std::string_view rest;
    for (std::string_view scheme : {"HTTP://", "HTTPS://"})
        if (upper.starts_with(scheme)) rest = address.substr(scheme.size());
    if (rest.empty()) return false;
    for (char c : rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7F || c == '"') return false;
    }
    return true;
}

}  // namespace typloom::ui
