#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A winget manifest for an installer: the three files of winget's multi-file form (version,
// installer, default locale), manifest version 1.10.0, as text. Made from values only, so that
// every field can be checked against winget's rules before anything is written.
namespace typloom::pack {

inline constexpr char WingetManifestVersion[] = "1.10.0";
inline constexpr char WingetLocale[] = "en-US";

struct WingetPackage {
    std::string identifier;  // PackageIdentifier: "Publisher.Name"
    std::string version;     // PackageVersion, and the entry's DisplayVersion
    std::string url;         // InstallerUrl: https only
    std::string sha256;      // the installer file's, hex in either case
    std::string title;       // the entry's DisplayName, as the installer writes it
    std::string publisher;   // Publisher, and the entry's
    std::string productCode;  // the Apps & features key's name
    std::string license;
    std::string shortDescription;
    // Left out when empty.
    std::string publisherUrl;
    std::string copyright;
};

struct ManifestFile {
    std::string name;  // "<PackageIdentifier>.yaml", ".installer.yaml", ".locale.en-US.yaml"
    std::string text;  // UTF-8, LF line ends
    bool operator==(const ManifestFile&) const = default;
};

// The version file, the installer file and the default locale file, in that order. Throws
// Failure (Refused) naming the field and winget's rule when a value would not validate.
std::vector<ManifestFile> WingetManifest(const WingetPackage& package);

// True for winget's form of an identifier: 2 to 8 parts joined by ".", each 1 to 32 characters
// without blanks, control characters or \ / : * ? " < > |.
bool IsWingetIdentifier(std::string_view id);

// The License field from the licence entry's bytes: its first line that is not blank, trimmed,
// when it is 3 to 512 characters that every machine reads alike (UTF-8 behind the mark, or
// ASCII); "See the licence shown by the installer" for a licence without such a line;
// "Proprietary" when the package carries none (fonts without a licence are the vendor's alone).
std::string LicenseField(const std::optional<std::string>& licenseText);

// The ShortDescription field: the title, trimmed, with " fonts" after it unless it names fonts
// already ("Prontel Sans" gives "Prontel Sans fonts", "Prontel Sample Fonts" stays).
std::string ShortDescriptionField(std::string_view title);

// A YAML double-quoted scalar of a UTF-8 text: quotes, backslashes, and the characters YAML reads
// as line breaks or refuses in a stream (C0, DEL, C1, U+2028, U+2029, U+FEFF, U+FFFE, U+FFFF)
// escaped; the rest as it is.
std::string YamlString(std::string_view text);

}  // namespace typloom::pack
