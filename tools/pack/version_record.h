#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A program's version record (RT_VERSION 1), what Explorer's Details tab and deployment tools
// read. Each block: wLength (the block's bytes, its children's included), wValueLength (in
// characters with the terminating 0 for a text, in bytes otherwise), wType (1 text, 0 binary),
// the key in UTF-16 with its 0, padding to 32 bits, the value, padding, then the children:
//
//   VS_VERSIONINFO  "VS_VERSION_INFO", value VS_FIXEDFILEINFO (52 bytes: 0xFEEF04BD, 1.0,
//                   the file's and the product's version as four 16-bit numbers, flags, OS,
//                   type), children:
//     StringFileInfo  a table per language and code page, "040904B0" (US English, UTF-16),
//                     one String block per name (CompanyName, ProductName, ...), values in text
//     VarFileInfo     Var "Translation": the language and code page, 0x0409 and 1200
namespace typloom::pack {

using VersionNumbers = std::array<std::uint16_t, 4>;

struct VersionRecord {
    VersionNumbers fileVersion{}, productVersion{};
    // The strings of the first table, UTF-8, in order.
    std::vector<std::pair<std::string, std::string>> strings;

    const std::string* Find(std::string_view name) const;
    void Set(const std::string& name, const std::string& value);  // replaces, or adds at the end
    bool operator==(const VersionRecord&) const = default;
};

// The resource's bytes: one string table, 040904B0, and the translation 0x0409, 1200.
std::string VersionResource(const VersionRecord& record);

// Reads the resource; none when it is damaged. A record without strings has none.
std::optional<VersionRecord> ParseVersionResource(std::string_view bytes);

// "X.Y.Z" or "X.Y.Z.W" (package::IsVersionText) as four numbers, W 0 when not given.
VersionNumbers ParseVersionNumbers(std::string_view text);

// "X.Y.Z.W".
std::string VersionNumbersText(const VersionNumbers& numbers);

}  // namespace typloom::pack
