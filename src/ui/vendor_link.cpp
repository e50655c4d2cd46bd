#include "ui/vendor_link.h"

namespace typloom::ui {

VendorLink VendorLinkOf(const package::PackageState& package, const std::string& buildAddress) {
    return {.address = package.url.empty() ? buildAddress : package.url,
            .text = package.branding.linkPicture ? std::string() : package.urlTitle};
}

}  // namespace typloom::ui
