#pragma once
#include <string>
#include <string_view>

// What a vendor's installer says about its maker, carried in the package as "branding.dat" (a
// .DAT entry: /E leaves it out, and installers that know nothing of it pass it by). The
// pictures, the icon and the version record themselves are resources of the installer, which
// the builder writes; this entry says which of them the vendor replaced.
namespace typloom::package {

inline constexpr char BrandingName[] = "branding.dat";

struct Branding {
    // Empty: the installer's own words (the build's vendor and support names).
    std::string vendor;
    std::string product;    // the version record's product name
    std::string version;    // "X.Y.Z" or "X.Y.Z.W", each 0 to 65535; empty: none given
    std::string copyright;  // the version record's copyright
    // Which of the installer's pictures and its icon the vendor replaced.
    bool header = false;
    bool side = false;
    bool linkPicture = false;
    bool icon = false;
    bool operator==(const Branding&) const = default;
};

// The entry's text: UTF-8, one "name=value" line (CR LF) for each text given and each picture
// replaced ("1"). Values hold no control characters (IsBrandingText).
std::string BrandingText(const Branding& branding);

// Reads the entry. Lines it does not know, and lines without "=", are passed by, so that a
// later builder can add some; a value that IsBrandingText refuses, or a version that
// IsVersionText refuses, is read as not given.
Branding ParseBranding(std::string_view text);

inline constexpr std::size_t MaxBrandingTextLength = 200;

// True for 1 to MaxBrandingTextLength bytes of UTF-8 without control characters, not blanks only.
bool IsBrandingText(std::string_view text);

// True for "X.Y.Z" or "X.Y.Z.W": decimal numbers of 0 to 65535 without leading zeros (but "0").
bool IsVersionText(std::string_view text);

}  // namespace typloom::package
