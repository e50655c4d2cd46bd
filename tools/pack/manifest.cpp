/*
 * Composes the text of winget's three manifest files from the fields of a WingetPackage and
 * returns them with their names; it writes nothing to disk. WingetManifest runs Check first, and
 * the builders VersionFile, InstallerFile and LocaleFile rely on it, testing only the optional
 * fields themselves. Head, Line and Tail give the files their common shape, and YamlString quotes
 * the package's values. LicenseField and ShortDescriptionField derive a field's value from a
 * licence text and a title.
 */
#include "pack/manifest.h"

#include <algorithm>

#include "pack/package_writer.h"
#include "package/package_text.h"
#include "interfaces/failure.h"
#include "interfaces/text.h"

namespace typloom::pack {
namespace {

// Ends in a dot because Head appends the schema's name, the manifest version and the file ending.
constexpr char SchemaLine[] = "# yaml-language-server: $schema=https://aka.ms/winget-manifest.";
constexpr char SeeTheLicence[] = "See the licence shown by the installer";
constexpr char NoLicence[] = "Proprietary";

// Counts code points, not bytes: a letter of two bytes in UTF-8 is one character.
std::size_t Characters(std::string_view utf8) {
    return text::DecodeUtf8(utf8).size();
}

// Both bounds are included. Text that is not UTF-8 fits no range, whatever its length.
bool Fits(std::string_view utf8, std::size_t least, std::size_t most) {
    if (!text::IsUtf8(utf8)) return false;
    const std::size_t n = Characters(utf8);
    return n >= least && n <= most;
}

// A field's value refused with winget's rule and what to do about it.
void Require(bool valid, const std::string& what) {
    if (!valid) throw Failure(Refused, what);
}

void RequireLength(std::string_view field, std::string_view value, std::size_t least, std::size_t most,
                   std::string_view remedy = {}) {
    Require(Fits(value, least, most), std::string(field) + " " + Shown(std::string(value)) +
                                          " does not fit winget: it takes " + std::to_string(least) + " to " +
                                          std::to_string(most) + " characters of UTF-8" +
                                          (remedy.empty() ? "" : "; " + std::string(remedy)));
}

// Takes either case, since InstallerFile turns the digits into capitals.
bool IsHex64(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// What winget's address pattern takes, and the installer's download needs: the scheme, something
// after it, and no blank, control or non-ASCII byte (those are percent-encoded in an address).
bool IsAddress(std::string_view url, bool httpAlso) {
    const std::string upper = text::UpperAscii(url.substr(0, 8));
    const std::size_t scheme = upper.starts_with("HTTPS://") ? 8 : httpAlso && upper.starts_with("HTTP://") ? 7 : 0;
    // Bytes outside ASCII fail in either form of char: as negative values at the first comparison,
    // as values from 0x80 at the second.
    return scheme && url.size() > scheme && url.size() <= 2048 &&
           std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// winget's PackageVersion: no \ / : * ? " < > | or control characters, at most 128.
bool IsWingetVersion(std::string_view version) {
    return !version.empty() && version.size() <= 128 && text::IsUtf8(version) &&
           std::none_of(version.begin(), version.end(), [](char c) {
               // Without the cast, bytes of a multi-byte character could be negative and count as
               // control characters.
               return static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) !=
                                                                   std::string_view::npos;
           });
}

// Writes the value as it stands. Text that comes from the package must go through YamlString
// first; only fixed words may be passed plain.
std::string Line(std::string_view key, std::string_view value, int indent = 0) {
    return std::string(indent, ' ') + std::string(key) + ": " + std::string(value) + "\n";
}

// The lines every file opens with: the schema comment line, then the package and its version.
std::string Head(std::string_view schema, const WingetPackage& p) {
    return SchemaLine + std::string(schema) + "." + WingetManifestVersion + ".schema.json\n\n" +
           Line("PackageIdentifier", YamlString(p.identifier)) + Line("PackageVersion", YamlString(p.version));
}

std::string Tail(std::string_view type) {
    return Line("ManifestType", type) + Line("ManifestVersion", WingetManifestVersion);
}

std::string VersionFile(const WingetPackage& p) {
    return Head("version", p) + Line("DefaultLocale", WingetLocale) + Tail("version");
}

// One installer, two scopes: the same file for all users and for one, told apart by the switch.
std::string InstallerFile(const WingetPackage& p) {
    const std::string sha256 = text::UpperAscii(p.sha256);
    std::string text = Head("installer", p) + Line("InstallerType", "exe") +
                       "InstallerSwitches:\n" + Line("Silent", "/QUIET", 2) +
                       Line("SilentWithProgress", "/QUIET", 2) +
                       // Quoted for the installer: a log path may hold blanks.
                       Line("Log", "/LOG=\"<LOGPATH>\"", 2) + "ExpectedReturnCodes:\n";
    // These are the Windows Installer's well-known codes, written without quotes so that YAML
    // reads them as numbers. The "- " opens a list item two columns wide, which is why the item's
    // next key is indented by 2.
    for (const auto& [code, response] : {std::pair{"3010", "rebootRequiredToFinish"},
                                         std::pair{"1639", "invalidParameter"}, std::pair{"1618", "installInProgress"}})
        text += "- " + Line("InstallerReturnCode", code) + Line("ReturnResponse", response, 2);
    // The list's only item starts on the same line as its dash, so DisplayName takes no indent and
    // its neighbours take 2.
    text += Line("UpgradeBehavior", "install") + "AppsAndFeaturesEntries:\n- " +
            Line("DisplayName", YamlString(p.title)) + Line("Publisher", YamlString(p.publisher), 2) +
            Line("DisplayVersion", YamlString(p.version), 2) + Line("ProductCode", YamlString(p.productCode), 2) +
            "Installers:\n";
    // Both entries carry the same address and hash and differ in scope and switch. Custom is
    // indented by 4 because it lies inside a mapping that is itself at 2.
    for (const auto& [scope, word] : {std::pair{"machine", "/ALLUSERS"}, std::pair{"user", "/CURRENTUSER"}})
        text += "- " + Line("Architecture", "x86") + Line("Scope", scope, 2) +
                Line("InstallerUrl", YamlString(p.url), 2) + Line("InstallerSha256", YamlString(sha256), 2) +
                "  InstallerSwitches:\n" + Line("Custom", word, 4);
    return text + Tail("installer");
}

std::string LocaleFile(const WingetPackage& p) {
    std::string text = Head("defaultLocale", p) + Line("PackageLocale", WingetLocale) +
                       Line("Publisher", YamlString(p.publisher));
    // Optional, so an unsuitable address is left out instead of refused. Plain http is accepted
    // here, unlike for the installer's own address.
    if (IsAddress(p.publisherUrl, true)) text += Line("PublisherUrl", YamlString(p.publisherUrl));
    text += Line("PackageName", YamlString(text::TrimSpaces(p.title))) + Line("License", YamlString(p.license));
    if (Fits(p.copyright, 3, 512)) text += Line("Copyright", YamlString(p.copyright));
    return text + Line("ShortDescription", YamlString(p.shortDescription)) + Tail("defaultLocale");
}

// Throws at the first rule broken, so the order decides which message appears. The empty version
// is tested before its form, so that its message can say how to supply one.
void Check(const WingetPackage& p) {
    Require(IsWingetIdentifier(p.identifier),
            "the identity " + Shown(p.identifier) +
                " is not of winget's form Publisher.Name (2 to 8 parts joined by \".\", each 1 to 32 characters); "
                "build the installer with typloom-pack create --id Publisher.Name");
    Require(!p.version.empty(), "the installer carries no version; build it with typloom-pack create --version X.Y.Z");
    Require(IsWingetVersion(p.version), "the version " + Shown(p.version) + " does not fit winget's PackageVersion");
    Require(IsAddress(p.url, false), "--url " + Shown(p.url) +
                                         " is no https address of at most 2048 bytes without blanks, control "
                                         "characters or characters outside ASCII (percent-encode those)");
    Require(IsHex64(p.sha256), "the SHA-256 " + Shown(p.sha256) + " is not 64 hex digits");
    // The title is used in two forms: whole as DisplayName and trimmed as PackageName. " A "
    // passes the first test with 3 characters and fails the second with 1.
    RequireLength("the title", p.title, 1, 256);
    RequireLength("the title", text::TrimSpaces(p.title), 2, 256);
    RequireLength("the publisher", p.publisher, 2, 256, "build the installer with typloom-pack create --vendor NAME");
    RequireLength("the Apps & features key", p.productCode, 1, 255);
    RequireLength("the licence", p.license, 3, 512);
    RequireLength("the short description", p.shortDescription, 3, 256);
}

}  // namespace

std::vector<ManifestFile> WingetManifest(const WingetPackage& p) {
    // Must come before the builders. It also keeps folder separators out of the identifier, which
    // becomes part of each file name: Publisher.Name gives Publisher.Name.installer.yaml.
    Check(p);
    return {{p.identifier + ".yaml", VersionFile(p)},
            {p.identifier + ".installer.yaml", InstallerFile(p)},
            {p.identifier + ".locale." + WingetLocale + ".yaml", LocaleFile(p)}};
}

bool IsWingetIdentifier(std::string_view id) {
    // The whole is limited in bytes, each part below in characters.
    if (id.size() > 128) return false;
    int parts = 0;
    while (true) {
        const std::size_t end = id.find('.');
        const std::string_view part = id.substr(0, end);
        // Refuses an empty part too, so "a..b", ".a" and "a." all fail. For "a.", the rest after
        // the dot is empty and is tested as a last part.
        if (!Fits(part, 1, 32)) return false;
        for (char c : part)
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || std::string_view("\\/:*?\"<>|").find(c) !=
                                                                       std::string_view::npos)
                return false;
        ++parts;
        if (end == std::string_view::npos) break;
        id.remove_prefix(end + 1);
    }
    // A name without a dot is one part and is refused.
    return parts >= 2 && parts <= 8;
}

// Gives the first line that is not blank when it can serve as the field, otherwise a fixed phrase.
// Only that line is judged: when it is too short, too long or holds control characters, later
// lines are not tried.
std::string LicenseField(const std::optional<std::string>& licenseText) {
    if (!licenseText) return NoLicence;
    std::string_view rest = *licenseText;
    // Without the mark, the installer reads a text in the ANSI code page: only ASCII is sure.
    const bool marked = rest.starts_with(package::Utf8Mark);
    if (marked) rest.remove_prefix(package::Utf8Mark.size());
    if (marked ? !text::IsUtf8(rest) : !text::IsAscii(rest)) return SeeTheLicence;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        std::string line(rest.substr(0, end));
        // Steps over one line-end character. A CR LF pair therefore leaves an empty line between
        // its halves, which is skipped below like any blank one.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Done before trimming and the control-character test, so that tabs at the ends go away
        // and one inside does not rule the line out.
        std::replace(line.begin(), line.end(), '\t', ' ');
        line = text::TrimSpaces(line);
        if (line.empty()) continue;
        const bool plain = std::none_of(line.begin(), line.end(),
                                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
        return plain && Fits(line, 3, 512) ? line : SeeTheLicence;
    }
    // Reached when the text is empty or holds only blank lines.
    return SeeTheLicence;
}

std::string ShortDescriptionField(std::string_view title) {
    const std::string trimmed = text::TrimSpaces(title);
    // Looks for the letters in any case and also inside a longer word. "Serif Font Pack" stays as
    // it is, while "Old Serif" becomes "Old Serif fonts".
    if (text::UpperAscii(trimmed).find("FONT") != std::string::npos) return trimmed;
    return trimmed + " fonts";
}

// Always quoted, so a version such as 1.10 stays text and is not read as the number 1.1. Inside
// double quotes only the quote and the backslash need a backslash before them.
std::string YamlString(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string yaml = "\"";
    for (char32_t c : text::DecodeUtf8(text)) {
        if (c == '"' || c == '\\') {
            yaml += '\\';
            yaml += static_cast<char>(c);
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xFEFF ||
                   c == 0xFFFE || c == 0xFFFF) {
            yaml += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) yaml += hex[(c >> shift) & 15];
        } else {
            text::AppendUtf8(yaml, c);
        }
    }
    return yaml + "\"";
}

}  // namespace typloom::pack
