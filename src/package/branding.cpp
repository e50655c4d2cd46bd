#include "package/branding.h"

#include "interfaces/text.h"

namespace typloom::package {
namespace {

constexpr std::string_view Vendor = "vendor", Product = "product", Version = "version",
                           Copyright = "copyright", Header = "header", Side = "side",
                           LinkPicture = "linkPicture", Icon = "icon";

void AddLine(std::string& text, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    text.append(name).append("=").append(value).append("\r\n");
}

void AddFlag(std::string& text, std::string_view name, bool replaced) {
    if (replaced) AddLine(text, name, "1");
}

}  // namespace

std::string BrandingText(const Branding& b) {
    std::string text;
    AddLine(text, Vendor, b.vendor);
    AddLine(text, Product, b.product);
    AddLine(text, Version, b.version);
    AddLine(text, Copyright, b.copyright);
    AddFlag(text, Header, b.header);
    AddFlag(text, Side, b.side);
    AddFlag(text, LinkPicture, b.linkPicture);
    AddFlag(text, Icon, b.icon);
    return text;
}

Branding ParseBranding(std::string_view text) {
    Branding b;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, equals), value = line.substr(equals + 1);
        if (!IsBrandingText(value)) continue;
        if (name == Vendor) b.vendor = value;
        else if (name == Product) b.product = value;
        else if (name == Version) b.version = IsVersionText(value) ? std::string(value) : std::string();
        else if (name == Copyright) b.copyright = value;
        else if (name == Header) b.header = value == "1";
        else if (name == Side) b.side = value == "1";
        else if (name == LinkPicture) b.linkPicture = value == "1";
        else if (name == Icon) b.icon = value == "1";
    }
    return b;
}

bool IsBrandingText(std::string_view value) {
    if (value.empty() || value.size() > MaxBrandingTextLength || !text::IsUtf8(value)) return false;
    bool printed = false;
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F) return false;
        printed = printed || c != ' ';
    }
    return printed;
}

bool IsVersionText(std::string_view text) {
    int parts = 0;
    while (true) {
        const std::size_t end = text.find('.');
        const std::string_view part = text.substr(0, end);
        if (part.empty() || part.size() > 5 || (part.size() > 1 && part[0] == '0')) return false;
        unsigned long value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + static_cast<unsigned long>(c - '0');
        }
        if (value > 65535) return false;
        ++parts;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return parts == 3 || parts == 4;
}

}  // namespace typloom::package
