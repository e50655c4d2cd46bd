/*
 * Reads the headers of a PE32 image, parses its resource section into a tree, and makes a copy of
 * the image with another tree in that section's place. ReadPeHeaders does the bounds checks that
 * the rest builds on. CheckLayout then admits only images in which nothing but .reloc follows the
 * resources, so a section of another size needs just a few header fields changed.
 * RewritableResources and WithResources share that gate, so a tree read by one can be edited and
 * handed to the other with the same image. ReadResources skips it and reads just the headers and
 * the section from a file.
 */
#include "pack/pe_image.h"

#include <algorithm>
#include <optional>

#include "pack/little_endian.h"
#include "pack/package_writer.h"
#include "interfaces/failure.h"

namespace typloom::pack {
namespace {

constexpr std::size_t CoffLength = 20, SectionHeaderLength = 40, MaxDirectories = 16;
constexpr std::uint32_t InitializedData = 0x40;  // IMAGE_SCN_CNT_INITIALIZED_DATA
// 64 MiB. ReadResources applies it before reading, so that a size claimed by a header cannot ask
// for more memory than that.
constexpr std::uint64_t MaxResourceSection = 64u << 20;
constexpr std::uint32_t MaxFileAlignment = 0x10000;  // the format's largest

[[noreturn]] void Refuse(const std::string& why) {
    throw Failure(Refused, why);
}

// n & (n - 1) clears the lowest set bit: 0x1000 gives 0, 0x1800 gives 0x1000. Zero is ruled out
// separately because it would pass that test and then be a divisor in CheckLayout.
bool IsPowerOfTwo(std::uint32_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

// Where the rewrite finds what it changes: the resource section, and the base relocations after
// it when there are any.
struct Layout {
    // Both members are indexes into PeHeaders::sections.
    std::size_t resources = 0;
    std::optional<std::size_t> relocations;
};

// Refuses an image that WithResources could not rebuild by swapping one section and moving .reloc.
// What it establishes, WithResources and SectionBytes use without testing again: the section
// starts on the file alignment, behind the headers, and the file ends with the last section.
Layout CheckLayout(std::string_view image, const PeHeaders& h) {
    const PeSection* found = SectionOfResources(h);
    if (!found) Refuse("it has no resource section to rewrite");
    Layout layout{static_cast<std::size_t>(found - h.sections.data()), std::nullopt};
    const PeSection& rsrc = *found;
    // The rewrite keeps the bytes before the section and changes the headers in them.
    if (rsrc.rawAt < h.sections.back().headerAt + SectionHeaderLength)
        Refuse("its resource section " + rsrc.name + " lies inside its headers");
    // As the format lays sections out; so the padding of the new section is less than the bytes before it.
    if (rsrc.rawAt % h.fileAlignment != 0)
        Refuse("its resource section " + rsrc.name + " does not begin on the file's alignment");
    // A signature covers the image's bytes, so it would no longer match after the rewrite.
    if (h.Directory(pe::CertificateDirectory).size != 0) Refuse("it is signed (it carries a certificate table)");
    // The number of sections behind the resources: with 5 sections and the resources at index 3 it
    // is 1, and section 4 must be .reloc.
    const std::size_t after = h.sections.size() - layout.resources - 1;
    if (after > 1 || (after == 1 && h.sections.back().name != ".reloc"))
        Refuse("sections other than .reloc follow its resource section " + rsrc.name);
    if (after == 1) layout.relocations = h.sections.size() - 1;
    // File positions are compared just where both neighbours have bytes in the file, since the
    // position of a section without any says nothing. The rising addresses are what make "at or
    // above rsrc.rva" mean "in the resources or after them" further down.
    for (std::size_t i = 0; i + 1 < h.sections.size(); ++i) {
        const PeSection &s = h.sections[i], &next = h.sections[i + 1];
        if (s.rva >= next.rva || (s.rawSize && next.rawSize && s.rawAt >= next.rawAt))
            Refuse("its sections are not in the order of their addresses");
    }
    // This is .reloc when there is one, else the resource section itself. The sums below are made
    // in 64 bits, as two 32-bit fields could wrap and seem to fit.
    const PeSection& last = h.sections.back();
    if (layout.relocations && last.rawAt != rsrc.rawAt + std::uint64_t{rsrc.rawSize})
        Refuse("its .reloc section does not follow the resource section in the file");
    if (last.rawAt + std::uint64_t{last.rawSize} != image.size())
        Refuse("bytes follow its last section (something is appended to it already), or the file is cut short");
    if (layout.relocations) {
        const PeDirectory relocations = h.Directory(pe::RelocationDirectory);
        // The order of the tests matters: each subtraction is reached only once the test before it
        // has shown that it cannot go below zero. With .reloc at 0x5000 and 0x200 raw bytes, a
        // table at 0x5100 may be 0x100 long, but not 0x101.
        if (relocations.size && (relocations.rva < last.rva || relocations.rva - last.rva > last.rawSize ||
                                 relocations.size > last.rawSize - (relocations.rva - last.rva)))
            Refuse("its base relocations lie outside its .reloc section");
        // Blocks of (page RVA, size, entries): none may fix up the resources or what follows.
        const std::string_view blocks =
            relocations.size ? image.substr(last.rawAt + (relocations.rva - last.rva), relocations.size) : "";
        // The loop condition leaves room for both fields of a block header. A size under 8 ends
        // the walk, because a block cannot be shorter than its own header and a size of 0 would
        // never advance.
        for (std::size_t at = 0; at + 8 <= blocks.size();) {
            const std::uint32_t page = le::Get32(blocks, at), size = le::Get32(blocks, at + 4);
            if (size < 8) break;
            if (page >= rsrc.rva) Refuse("a base relocation points into its resources");
            at += size;
        }
    }
    // The directories passed over are the two that WithResources updates and the certificate
    // table, refused above. The others keep their addresses, so they must end by rsrc.rva: with
    // resources at 0x4000, one at 0x3F00 may be 0x100 long, but not 0x101.
    for (std::size_t i = 0; i < h.directories.size(); ++i) {
        if (i == pe::ResourceDirectory || i == pe::RelocationDirectory || i == pe::CertificateDirectory) continue;
        const PeDirectory d = h.directories[i];
        if (d.size && d.rva + std::uint64_t{d.size} > rsrc.rva)
            Refuse("its data directory " + std::to_string(i) + " points into its resources or after them");
    }
    return layout;
}

// The raw size includes padding to the file alignment, and the virtual size may exceed what the
// file holds, so the smaller of the two is the real content.
std::string_view SectionBytes(std::string_view image, const PeSection& s) {
    return image.substr(s.rawAt, std::min(s.rawSize, s.virtualSize));
}

}  // namespace

// Accepts a whole image or just its beginning. Headers that reach past the given bytes are refused
// as cut short, and offsets kept in the result count from the start of the image.
PeHeaders ReadPeHeaders(std::string_view head) {
    // Compares by subtraction, after at is known to lie within head, so that no sum of two large
    // values can wrap.
    auto need = [&](std::uint64_t at, std::uint64_t length) {
        if (at > head.size() || length > head.size() - at) Refuse("it is no PE32 image: its headers are cut short");
    };
    need(0, 64);
    if (head.substr(0, 2) != "MZ") Refuse("it is no Windows program (it does not begin with MZ)");
    const std::uint32_t pe = le::Get32(head, 0x3C);
    need(pe, 4 + CoffLength);
    // The length 4 is given because the signature contains zero bytes; without it the view would
    // end after "PE" and match no image.
    if (head.substr(pe, 4) != std::string_view("PE\0\0", 4)) Refuse("it is no PE image (no PE signature)");
    const std::size_t sections = le::Get16(head, pe + 4 + 2), optionalLength = le::Get16(head, pe + 4 + 16);
    PeHeaders h;
    h.optionalAt = pe + 4 + CoffLength;
    need(h.optionalAt, optionalLength);
    // 96 bytes is the fixed part of a PE32 optional header, before the directories. The length is
    // tested first, so the magic number is read only when it is there.
    if (optionalLength < 96 || le::Get16(head, h.optionalAt) != 0x10B) Refuse("it is no 32-bit (PE32) image");
    const std::string_view optional = head.substr(h.optionalAt, optionalLength);
    h.sectionAlignment = le::Get32(optional, 32);
    h.fileAlignment = le::Get32(optional, 36);
    h.sizeOfHeaders = le::Get32(optional, 60);
    h.checksum = le::Get32(optional, pe::ChecksumAt);
    if (!IsPowerOfTwo(h.sectionAlignment) || !IsPowerOfTwo(h.fileAlignment) || h.fileAlignment > MaxFileAlignment)
        Refuse("its alignments are damaged");
    // The smallest of the declared count, the format's 16 and what the header has room for. A
    // header of 224 bytes has room for (224 - 96) / 8 = 16, so a declared count of a million still
    // gives 16.
    const std::size_t count = std::min<std::size_t>({le::Get32(optional, 92), MaxDirectories, (optionalLength - 96) / 8});
    for (std::size_t i = 0; i < count; ++i)
        h.directories.push_back({le::Get32(optional, 96 + 8 * i), le::Get32(optional, 100 + 8 * i)});
    // The section table follows the optional header by its declared length, not by the number of
    // directories read.
    const std::size_t table = h.optionalAt + optionalLength;
    need(table, sections * SectionHeaderLength);
    for (std::size_t i = 0; i < sections; ++i) {
        const std::size_t at = table + i * SectionHeaderLength;
        PeSection s;
        s.name = std::string(head.substr(at, 8));
        // Shorter names are padded with zero bytes, which have to go for the comparison with
        // ".reloc" to work. A name that fills all 8 bytes has none, and the erase then removes
        // nothing.
        s.name.erase(std::find(s.name.begin(), s.name.end(), '\0'), s.name.end());
        s.virtualSize = le::Get32(head, at + 8);
        s.rva = le::Get32(head, at + 12);
        s.rawSize = le::Get32(head, at + 16);
        s.rawAt = le::Get32(head, at + 20);
        s.characteristics = le::Get32(head, at + 36);
        // Kept so that WithResources can patch this header in place.
        s.headerAt = at;
        h.sections.push_back(s);
    }
    return h;
}

// The pointer is into headers.sections and lasts as long as that vector is unchanged. A resource
// directory that starts inside a section, not at its first byte, counts as none.
const PeSection* SectionOfResources(const PeHeaders& headers) {
    const PeDirectory d = headers.Directory(pe::ResourceDirectory);
    if (d.size == 0) return nullptr;
    for (const PeSection& s : headers.sections)
        if (s.rva == d.rva) return &s;
    return nullptr;
}

// An image without a resource section gives an empty tree here, where RewritableResources refuses
// it. Signed images and those with appended data can be read too, since CheckLayout is not asked.
ResourceTree ReadResources(interfaces::ReadableFile& file) {
    const std::int64_t length = file.Length();
    const PeHeaders h = ReadPeHeaders(file.ReadAt(0, static_cast<std::size_t>(std::min<std::int64_t>(length, pe::HeadLength))));
    const PeSection* rsrc = SectionOfResources(h);
    if (!rsrc) return {};
    const std::uint32_t size = std::min(rsrc->rawSize, rsrc->virtualSize);
    // Tested before ReadAt is called for the section, with the end computed in 64 bits.
    if (size > MaxResourceSection || rsrc->rawAt + std::int64_t{size} > length)
        Refuse("its resource section lies past the file's end");
    return ParseResources(file.ReadAt(rsrc->rawAt, size), rsrc->rva);
}

// Adds the image up as little-endian 16-bit words, folds each carry back in, and adds the length
// at the end. 0xFFFF + 0x0002 = 0x10001 folds to 0x0002. The checksum field itself is left out, so
// its old value has no effect; checksumAt must be even for the skip to meet exactly its two words.
// An odd last byte counts as a low byte.
std::uint32_t PeChecksum(std::string_view image, std::size_t checksumAt) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at < image.size(); at += 2) {
        if (at >= checksumAt && at < checksumAt + 4) continue;
        std::uint32_t word = static_cast<unsigned char>(image[at]);
        if (at + 1 < image.size()) word |= std::uint32_t{static_cast<unsigned char>(image[at + 1])} << 8;
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint32_t>(sum + image.size());
}

// Makes the same checks as WithResources, so an image that cannot be rewritten is refused before
// work goes into its tree.
ResourceTree RewritableResources(std::string_view image) {
    const PeHeaders h = ReadPeHeaders(image.substr(0, std::min(image.size(), pe::HeadLength)));
    const Layout layout = CheckLayout(image, h);
    const PeSection& rsrc = h.sections[layout.resources];
    return ParseResources(SectionBytes(image, rsrc), rsrc.rva);
}

std::string WithResources(std::string_view image, const ResourceTree& tree) {
    const PeHeaders h = ReadPeHeaders(image.substr(0, std::min(image.size(), pe::HeadLength)));
    const Layout layout = CheckLayout(image, h);
    const PeSection& rsrc = h.sections[layout.resources];
    // Built for the old address, because the section stays where it is and resource data entries
    // hold addresses within the image, not offsets in the section.
    const std::string section = ResourceSection(tree, rsrc.rva);
    const auto size = static_cast<std::uint32_t>(section.size());
    // The size in the file, rounded up: 0x1234 bytes at an alignment of 0x200 take 0x1400.
    const auto raw = static_cast<std::uint32_t>(le::Aligned(size, h.fileAlignment));

    std::string out;
    out.reserve(rsrc.rawAt + std::size_t{raw} + (layout.relocations ? h.sections.back().rawSize : 0));
    out = image.substr(0, rsrc.rawAt);
    out += section;
    out.resize(rsrc.rawAt + std::size_t{raw}, '\0');
    // The virtual size gets the exact length and the raw size the padded one. The directory's size
    // below is the exact length too, while its address stays.
    le::Set(out, rsrc.headerAt + 8, size, 4);
    le::Set(out, rsrc.headerAt + 16, raw, 4);
    const std::size_t directories = h.optionalAt + 96;
    le::Set(out, directories + 8 * pe::ResourceDirectory + 4, size, 4);
    std::uint64_t imageEnd = rsrc.rva + std::uint64_t{size};
    if (layout.relocations) {
        const PeSection& reloc = h.sections[*layout.relocations];
        // In memory .reloc moves to the next section boundary after the new resources: 0x5000 +
        // 0x1234 = 0x6234 becomes 0x7000 at an alignment of 0x1000.
        const auto rva = static_cast<std::uint32_t>(le::Aligned(rsrc.rva + std::uint64_t{size}, h.sectionAlignment));
        // The relocation blocks are copied unchanged: CheckLayout made sure that they name pages
        // below the resources, and those do not move.
        out += image.substr(reloc.rawAt, reloc.rawSize);
        le::Set(out, reloc.headerAt + 12, rva, 4);
        le::Set(out, reloc.headerAt + 20, rsrc.rawAt + raw, 4);
        const PeDirectory relocations = h.Directory(pe::RelocationDirectory);
        // Keeps the table's offset within .reloc, which need not be 0.
        if (relocations.size)
            le::Set(out, directories + 8 * pe::RelocationDirectory, rva + (relocations.rva - reloc.rva), 4);
        imageEnd = rva + std::uint64_t{reloc.virtualSize};
    }
    // The image size in memory is the end of the last section, rounded up to the section
    // alignment.
    le::Set(out, h.optionalAt + 56, static_cast<std::uint32_t>(le::Aligned(imageEnd, h.sectionAlignment)), 4);
    // The total of initialized data changes by the difference in raw size: 0x3000 - 0x1000 +
    // 0x1400 = 0x3400. It is touched only when the section is flagged as such data.
    if (rsrc.characteristics & InitializedData)
        le::Set(out, h.optionalAt + 8, le::Get32(out, h.optionalAt + 8) - rsrc.rawSize + raw, 4);
    // A checksum of 0 is none, and stays so.
    if (h.checksum) le::Set(out, h.optionalAt + pe::ChecksumAt, PeChecksum(out, h.optionalAt + pe::ChecksumAt), 4);
    // The checksum is set last because it covers the header fields changed above.
    return out;
}

}  // namespace typloom::pack
