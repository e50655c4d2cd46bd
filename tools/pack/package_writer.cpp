/*
 * Builds the bytes appended to an installer from a title, texts and font files, and refuses with
 * Failure what its checks find an installer could not take back. The contents first become a
 * descriptor text and a branding text, then one ordered list of entries, which is checked as a
 * whole before package::WriteAppended gets the sink. CheckContents and WritePackage go through the
 * same steps in the same order, so a check beforehand refuses what the write would refuse here.
 * Warnings stands apart from that path: it returns messages and stops nothing. No state is kept
 * between calls.
 */
#include "pack/package_writer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "package/font_kind.h"
#include "package/descriptor.h"
#include "interfaces/text.h"
#include "package/layout.h"
#include "package/package_id.h"
#include "package/package_text.h"
#include "package/text_routines.h"
#include "package/file_names.h"
#include "package/web_address.h"
#include "interfaces/failure.h"

using namespace typloom::package;

namespace typloom::pack {
namespace {

// 2,147,483,647, the largest signed 32-bit position. It is held in 64 bits so that lengths and the
// running total are compared with it unsigned and unshortened.
constexpr std::uint64_t MaxPosition = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void Refuse(std::string text) {
    throw Failure(Refused, std::move(text));
}

}  // namespace

std::string Shown(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string shown = "\"";
    // Bytes that are no UTF-8 are shown by number too, so that no raw byte reaches a terminal.
    const bool utf8 = text::IsUtf8(text);
    // The bytes are taken as unsigned char: a signed one would be negative from 0x80 up, failing
    // the range test and indexing outside hex. A line feed (0x0A) gives hex[0] and hex[10], so the
    // message shows \x0A.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && !utf8)) {
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown + "\"";
}

namespace {

// The message passes the value through Shown, so a CR or LF found here appears as \x0D or \x0A and
// does not split the message itself.
void CheckField(std::string_view what, std::string_view value) {
    if (value.find('"') != std::string_view::npos)
        Refuse("the " + std::string(what) + " " + Shown(value) +
               " holds a double quote, which ends a descriptor field");
    if (value.find_first_of("\r\n") != std::string_view::npos)
        Refuse("the " + std::string(what) + " " + Shown(value) +
               " holds a line break (CR or LF), which ends a descriptor line");
}

// Directory order: descriptor, branding, licence, readme, fonts.
std::vector<Entry> Entries(const PackageContents& contents, const std::string& descriptor,
                           const std::string& branding) {
    // An entry of a file with a path holds a pointer to that path inside contents, so contents has
    // to outlive the list. A null pointer means that the bytes are those in data. The descriptor
    // comes first, and CheckEntries relies on that when it words a clash with its name.
    std::vector<Entry> entries{{layout::DescriptorName, descriptor}};
    if (contents.branding) entries.push_back({package::BrandingName, branding});
    auto add = [&](const PackedFile& file) {
        entries.push_back({file.name, file.data, file.path.empty() ? nullptr : &file.path, file.size});
    };
    if (contents.license) add(*contents.license);
    if (contents.readme) add(*contents.readme);
    for (const auto& font : contents.fonts) add(font);
    return entries;
}

// The branding entry's text; refuses any other entry of its name, which an installer would read
// as branding even in a package that has none.
std::string BrandingEntry(const PackageContents& contents) {
    // Names are compared by FileKey, as CheckEntries does for duplicates, so a spelling that
    // Windows takes for the same file is caught too. Waiting for the duplicate check would not do:
    // without branding there is no second entry to clash with.
    const std::string key = names::FileKey(package::BrandingName);
    auto refuseNamed = [&](const PackedFile& file) {
        if (names::FileKey(file.name) == key)
            Refuse("the name " + Shown(file.name) + " is kept for the installer's branding entry");
    };
    if (contents.readme) refuseNamed(*contents.readme);
    if (contents.license) refuseNamed(*contents.license);
    for (const PackedFile& font : contents.fonts) refuseNamed(font);
    // Entries looks at contents.branding, not at this text, to decide whether a branding entry is
    // added.
    return contents.branding ? package::BrandingText(*contents.branding) : std::string();
}

}  // namespace

// The tests run from the particular to the general and the first fault found is thrown, so a name
// with several faults reports one at a time. The length is counted in bytes. NameFault comes last,
// to catch what the worded cases before it let through.
void CheckName(std::string_view name) {
    if (name.empty()) Refuse("an entry name is empty");
    if (name.size() > static_cast<std::size_t>(layout::NameLength))
        Refuse("the name " + Shown(name) + " is " + std::to_string(name.size()) +
               " bytes long; an installer reads at most " + std::to_string(layout::NameLength) +
               " (give a font a shorter entry name with --as NAME right after it)");
    if (name.find_first_of("\r\n") != std::string_view::npos)
        Refuse("the name " + Shown(name) + " holds a line break (CR or LF), which an installer drops");
    // The package says nothing of the code page its names are in: an installer reads a name's
    // bytes in the code page of the machine it runs on, where other bytes are other letters.
    if (!text::IsAscii(name))
        Refuse("the name " + Shown(name) +
               " holds a character outside ASCII; name the files in ASCII (the name users see comes from "
               "the font itself)");
    if (auto fault = names::NameFault(name))
        Refuse("the name " + Shown(name) + " is not a bare file name an installer accepts: it " + *fault);
}

// Checks the list as a whole: count, names, duplicates, then sizes. The first fault in entry order
// is the one thrown.
void CheckEntries(std::span<const Entry> entries) {
    if (entries.size() > static_cast<std::size_t>(layout::MaxEntries))
        Refuse("the package would hold " + std::to_string(entries.size()) +
               " entries; an installer reads at most " + std::to_string(layout::MaxEntries));
    // The views point at names of the entries in the span, which outlives this map.
    std::map<std::string, std::string_view> seen;  // FileKey -> name as given
    // The total counts a header for each entry besides its bytes, and starts from the fixed
    // CountBack.
    std::uint64_t payload = layout::CountBack;
    for (const Entry& entry : entries) {
        CheckName(entry.name);
        // emplace leaves an existing key alone, so after a clash the iterator still holds the
        // earlier entry's spelling and the message can show both, such as "A.ttf" and "a.ttf".
        auto [it, fresh] = seen.emplace(names::FileKey(entry.name), entry.name);
        if (!fresh) {
            if (it->first == names::FileKey(layout::DescriptorName))
                Refuse("the name " + Shown(entry.name) + " is taken by the package's descriptor");
            Refuse("two entries are named " + Shown(it->second) + " and " + Shown(entry.name) +
                   "; Windows file names ignore case and trailing dots and blanks");
        }
        // Tested before the length is added, so that the message names the entry at fault and one
        // huge length cannot wrap the 64-bit total.
        if (entry.Length() > MaxPosition)
            Refuse(Shown(entry.name) + " holds " + std::to_string(entry.Length()) +
                   " bytes; an entry holds at most " + std::to_string(MaxPosition));
        payload += entry.Length() + layout::HeaderLength;
    }
    // Entries that fit one by one may not fit together: two of 1,500,000,000 bytes each pass the
    // test above, but their sum of over 3,000,000,000 is past MaxPosition.
    if (payload > MaxPosition)
        Refuse("the package would take " + std::to_string(payload) + " bytes; an installer reads at most " +
               std::to_string(MaxPosition));
}

// The checks finish before the sink is first called, so a refused list leaves the output
// untouched.
void WriteEntries(std::span<const Entry> entries, const Sink& sink, const FileCopier& copy) {
    CheckEntries(entries);
    package::WriteAppended(entries, sink, copy);
}

std::string PackageBytes(std::span<const Entry> entries) {
    std::string bytes;
    WriteEntries(entries, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

// Makes the descriptor text, and is the one place where title, link and identity are checked. The
// title test also covers an empty title, because std::all_of is true for an empty range.
std::string Descriptor(const PackageContents& contents) {
    // A missing readme or licence is written as a marker in the name's place. A real file with
    // exactly that name could not be told from a missing one, hence the two refusals that follow.
    std::string readme = contents.readme ? contents.readme->name : layout::NoReadme;
    std::string license = contents.license ? contents.license->name : layout::NoLicense;
    if (contents.readme && readme == layout::NoReadme)
        Refuse("a readme named " + Shown(readme) + " would read as no readme");
    if (contents.license && license == layout::NoLicense)
        Refuse("a licence named " + Shown(license) + " would read as no licence");
    // The installer installs every entry named as a font, and fails on a text.
    for (const auto& [what, text] : {std::pair{"readme", &contents.readme}, std::pair{"licence", &contents.license}})
        if (*text && FontKindOf((*text)->name))
            Refuse("the " + std::string(what) + " " + Shown((*text)->name) +
                   " is named as a font (its name ends in TTF, .OTF, .TTC or .OTC), and the installer would "
                   "install it as one and fail; give it another name");
    // CheckEntries looks at these names as well, but later: the descriptor is put together before
    // the entry list exists, and a quote or line break would already have broken its fields.
    CheckField("readme name", readme);
    CheckField("licence name", license);
    CheckField("title", contents.title);
    // The installer trims its fields of blanks, and would show an empty caption and headings.
    if (std::all_of(contents.title.begin(), contents.title.end(), text::IsBlank))
        Refuse("the title " + Shown(contents.title) + " is empty or only blanks; the installer shows it in its "
               "caption and page headings");
    // An empty web address is accepted and means a package without a link; IsWebAddress is asked
    // about a given one.
    CheckField("web address", contents.url);
    CheckField("web link title", contents.urlTitle);
    if (!contents.url.empty() && !IsWebAddress(contents.url))
        Refuse("the web address " + Shown(contents.url) +
               " is no http:// or https:// address without blanks or quotes; the installer's link opens "
               "only those");
    // A missing identity is not an error: it goes on as an empty packageId below.
    if (contents.id && !IsPackageId(*contents.id))
        Refuse("the identity " + Shown(*contents.id) + " is not one an installer accepts");
    return InstallerText(DescriptorLines({.readmeFile = readme,
                                          .licenseFile = license,
                                          .packageTitle = contents.title,
                                          .url = contents.url,
                                          .urlTitle = contents.urlTitle,
                                          .packageId = contents.id.value_or("")}));
}

// Applying it twice adds no second mark, since the result already starts with one. "Größe", 7
// bytes in UTF-8, comes back as 10 bytes with the 3-byte mark in front; "Size" stays at 4.
std::string InstallerText(std::string text) {
    if (text::IsAscii(text) || text.starts_with(package::Utf8Mark) || !text::IsUtf8(text)) return text;
    return std::string(package::Utf8Mark) + text;
}

// Builds both texts and the entry list just as WritePackage does, then drops them; with no sink
// there is nothing to write to.
void CheckContents(const PackageContents& contents) {
    std::string descriptor = Descriptor(contents);
    const std::string branding = BrandingEntry(contents);
    CheckEntries(Entries(contents, descriptor, branding));
}

// Both texts stay in named locals until the write returns, so they outlive the entries made from
// them. Refusals from the descriptor come before those about branding, names and sizes.
void WritePackage(const PackageContents& contents, const Sink& sink, const FileCopier& copy) {
    std::string descriptor = Descriptor(contents);
    const std::string branding = BrandingEntry(contents);
    WriteEntries(Entries(contents, descriptor, branding), sink, copy);
}

// Collects the whole package in memory and passes on no FileCopier, so it suits contents whose
// files carry their bytes in data.
std::string PackageBytes(const PackageContents& contents) {
    std::string bytes;
    WritePackage(contents, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

// Does not run the refusing checks, so a caller needs CheckContents or WritePackage for those. The
// messages come in a fixed order: fonts in package order, then readme, then licence.
std::vector<std::string> Warnings(const PackageContents& contents) {
    std::vector<std::string> warnings;
    if (contents.fonts.empty())
        warnings.push_back("the package holds no fonts; the installer will install nothing");
    for (const auto& font : contents.fonts)
        if (!FontKindOf(font.name))
            warnings.push_back(Shown(font.name) +
                               " does not end in TTF, .OTF, .TTC or .OTC; the installer will not install it");
    // The loop runs over pointers to the optionals, because a list of the values would copy each
    // file's bytes.
    for (const auto* text : {&contents.readme, &contents.license}) {
        if (!*text) continue;
        const std::string& name = (*text)->name;
        if (NameEndsIn(name, "DAT")) warnings.push_back(Shown(name) + " ends in DAT; /E will not copy it out");
    }
    return warnings;
}

}  // namespace typloom::pack
