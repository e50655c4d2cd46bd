#pragma once
#include <string>

#include "package/package_state.h"
#include "package/web_address.h"

namespace typloom::ui {

// The wizard's vendor link as the package makes it.
struct VendorLink {
    std::string address;  // what a click opens
    std::string text;     // shown in place of the link's picture; empty: the picture
    bool operator==(const VendorLink&) const = default;
};

// The package's web address when it gives one, else the build's; the package's link title as
// the text, unless the vendor replaced the link's picture (which then says it).
VendorLink VendorLinkOf(const package::PackageState& package, const std::string& buildAddress);

using package::IsWebAddress;

}  // namespace typloom::ui
