#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pe_resources.h"
#include "interfaces/file_system.h"

// The headers of a PE32 image, as far as the builder reads and rewrites them, and the rewrite of
// its resource section.
//
//   DOS header        "MZ", at 0x3C the offset of:
//   "PE\0\0"          then the COFF header (20 bytes: the count of sections at 2, the optional
//                     header's length at 16), then
//   optional header   0x10B, ... initialized data's size at 8, section and file alignment at 32
//                     and 36, the image's size at 56, the headers' at 60, the checksum at 64, the
//                     count of data directories at 92 and the directories (RVA, size) from 96:
//                     2 resources, 4 certificates (a file offset), 5 base relocations
//   section headers   40 bytes each: name (8), virtual size, RVA, raw size, raw offset, ...,
//                     characteristics at 36
namespace typloom::pack {

struct PeSection {
    std::string name;  // NULs that fill it dropped
    std::uint32_t virtualSize = 0, rva = 0, rawSize = 0, rawAt = 0, characteristics = 0;
    std::size_t headerAt = 0;  // where its header lies in the file
};

struct PeDirectory {
    std::uint32_t rva = 0, size = 0;
};

struct PeHeaders {
    std::size_t optionalAt = 0;
    std::uint32_t sectionAlignment = 0, fileAlignment = 0, sizeOfHeaders = 0, checksum = 0;
    std::vector<PeDirectory> directories;  // as many as the header counts, at most 16
    std::vector<PeSection> sections;       // in the headers' order

    PeDirectory Directory(std::size_t index) const {
        return index < directories.size() ? directories[index] : PeDirectory{};
    }
};

namespace pe {
inline constexpr std::size_t ResourceDirectory = 2, CertificateDirectory = 4, RelocationDirectory = 5;
inline constexpr std::size_t ChecksumAt = 64;  // within the optional header
// The headers lie within the file's first bytes: the format puts them in the first page.
inline constexpr std::size_t HeadLength = 4096;
}  // namespace pe

// The headers, from the first bytes of the file (pe::HeadLength, or the whole of a shorter file).
// Throws Failure(Refused) for what is no PE32 image, has headers past `head`, or alignments that
// are no powers of two or a file alignment over 64 KB.
PeHeaders ReadPeHeaders(std::string_view head);

// The section whose start holds the resource directory; null when the image has no resources.
const PeSection* SectionOfResources(const PeHeaders& headers);

// The resources of an installer or a stub, read by positions; an empty tree when it has none.
// Throws Failure(Refused): no PE32 image, a damaged resource directory.
ResourceTree ReadResources(interfaces::ReadableFile& file);

// The image's checksum as the loader checks it: the 16-bit words summed with their carries,
// the checksum's own field left out, plus the file's length.
std::uint32_t PeChecksum(std::string_view image, std::size_t checksumAt);

// The image with the tree as its resource section. Everything before that section stays byte
// for byte; the base relocations that follow it (their contents name other sections only) move
// behind the new section; the headers' sizes, directories and checksum (when it had one) follow.
// Throws Failure(Refused) for an image laid out otherwise: no resource section, one inside the
// headers or off the file's alignment, a section other than .reloc after it, a certificate, bytes
// after the last section, or a directory or a relocation that points into the resources or after
// them.
std::string WithResources(std::string_view image, const ResourceTree& tree);

// The resources of an image held in memory that WithResources can rewrite; refuses as it does.
ResourceTree RewritableResources(std::string_view image);

}  // namespace typloom::pack
