#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "package/branding.h"
#include "package/package_writer.h"

namespace typloom::pack {

// Failure number for input that an installer could not read back.
inline constexpr long Refused = 190;

struct PackedFile {
    std::string name;  // bare file name, bytes as the installer will see them (ANSI)
    std::string data;  // the file's bytes, written unchanged
    // Or, for a large file, none in memory: the bytes are those of the file at path, size long,
    // copied into the output in pieces.
    std::string path{};
    std::uint64_t size = 0;

    std::uint64_t Length() const { return path.empty() ? data.size() : size; }
};

// What goes into one installer; the descriptor is made from it.
struct PackageContents {
    std::string title;
    std::optional<PackedFile> readme;
    std::optional<PackedFile> license;
    std::string url;
    std::string urlTitle;
    std::optional<std::string> id;  // the package's identity; none: the installer derives one
    // The vendor's branding entry (package/branding.h); none: the installer's own words and pictures.
    std::optional<package::Branding> branding;
    std::vector<PackedFile> fonts;
};

// One entry as laid out (package/package_writer.h).
using Entry = package::WrittenEntry;

// Receives the appended bytes piece by piece, in file order.
using Sink = std::function<void(std::string_view)>;
// Sends the `size` bytes of the file at `path` to the sink (LocalFile's CopyFile, in pieces).
using FileCopier = std::function<void(const std::string& path, std::uint64_t size, const Sink&)>;

// A name or text as a message shows it: in double quotes, control bytes as \xNN, and every byte
// over 0x7F too when the text is no UTF-8.
std::string Shown(std::string_view text);

// Refuses (Failure) a name the installer would not take back as the same bare file name.
void CheckName(std::string_view name);

// Refuses bad names, duplicate names (ASCII case ignored), too many entries and sizes or a
// total that the installer's 32-bit positions cannot hold.
void CheckEntries(std::span<const Entry> entries);

// CheckEntries, then package::WriteAppended.
void WriteEntries(std::span<const Entry> entries, const Sink& sink, const FileCopier& copy = {});
std::string PackageBytes(std::span<const Entry> entries);

// The descriptor "kernbox.dat": six quoted fields, one per CR LF line, and the identity as a
// seventh when there is one, as InstallerText. Refuses an empty title or one of blanks only, a
// field that holds a double quote, CR or LF, a readme or licence named like the "none" markers or
// named as a font (FontKindOf), and an identity that IsPackageId refuses.
std::string Descriptor(const PackageContents& contents);

// A text as an installer reads it back: unchanged when it is ASCII, begins with the UTF-8 byte
// order mark already, or is no UTF-8 (then it is read in the ANSI code page); else UTF-8 behind
// the mark.
std::string InstallerText(std::string text);

// Everything CheckEntries and Descriptor refuse, before anything is written.
void CheckContents(const PackageContents& contents);

// The package of the contents: descriptor as entry 1, then the branding entry when there is one,
// licence, readme and fonts. A licence, readme or font named as the branding entry is refused.
void WritePackage(const PackageContents& contents, const Sink& sink, const FileCopier& copy = {});
std::string PackageBytes(const PackageContents& contents);

// Things that build a valid package the installer will treat differently than meant.
std::vector<std::string> Warnings(const PackageContents& contents);

}  // namespace typloom::pack
