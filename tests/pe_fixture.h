#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

// Minimal PE images, for the end of a signed installer's package and the rewrite of resources.
namespace typloom::pe_test {

inline void PutLittle(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A PE32 (or PE32+) image's headers: DOS header, "PE\0\0", COFF header, an optional header
// with 16 data directories, then filler up to `size` bytes.
inline std::string Image(std::size_t size, bool plus = false) {
    const std::size_t optional = plus ? 240 : 224;
    const std::size_t headers = 64 + 24 + optional;
    std::string bytes(std::max(size, headers), '\x90');
    std::fill_n(bytes.begin(), headers, '\0');
    bytes.replace(0, 2, "MZ");
    PutLittle(bytes, 0x3C, 0x40, 4);
    bytes.replace(0x40, 4, std::string("PE\0\0", 4));
    PutLittle(bytes, 0x44 + 16, static_cast<std::uint32_t>(optional), 2);
    PutLittle(bytes, 0x58, plus ? 0x20B : 0x10B, 2);
    PutLittle(bytes, 0x58 + (plus ? 108 : 92), 16, 4);
    return bytes;
}

// Points data directory 4 (the certificate table) at `offset`, `size` bytes.
inline void SetTable(std::string& file, std::uint32_t offset, std::uint32_t size, bool plus = false) {
    const std::size_t entry = 0x58 + (plus ? 112 : 96) + 32;
    PutLittle(file, entry, offset, 4);
    PutLittle(file, entry + 4, size, 4);
}

inline constexpr std::uint32_t ResourceRva = 0x2000, ResourceAt = 0x600;

// A PE32 image laid out as mingw's linker lays out the installer: headers of 0x400 bytes, .text
// (0x200 bytes of 0xCC at RVA 0x1000), .rsrc (the given section, at ResourceRva), then .reloc
// with one block of two fixes in .text; sections on 0x1000, the file on 0x200. Its checksum
// field holds `checksum`.
inline std::string ImageWithResources(const std::string& rsrc, std::uint32_t checksum = 0) {
    auto aligned = [](std::size_t n, std::size_t to) { return (n + to - 1) / to * to; };
    const std::size_t rsrcRaw = aligned(rsrc.size(), 0x200);
    const std::uint32_t relocRva = static_cast<std::uint32_t>(aligned(ResourceRva + rsrc.size(), 0x1000));
    std::string bytes = Image(0x400);
    std::fill(bytes.begin() + 0x138, bytes.end(), '\0');
    PutLittle(bytes, 0x44 + 2, 3, 2);                                            // sections
    const std::size_t o = 0x58;
    PutLittle(bytes, o + 8, static_cast<std::uint32_t>(rsrcRaw + 0x200), 4);     // initialized data
    PutLittle(bytes, o + 32, 0x1000, 4);
    PutLittle(bytes, o + 36, 0x200, 4);
    PutLittle(bytes, o + 56, relocRva + 0x1000, 4);                              // the image's size
    PutLittle(bytes, o + 60, 0x400, 4);
    PutLittle(bytes, o + 64, checksum, 4);
    PutLittle(bytes, o + 96 + 16, ResourceRva, 4);
    PutLittle(bytes, o + 96 + 20, static_cast<std::uint32_t>(rsrc.size()), 4);
    PutLittle(bytes, o + 96 + 40, relocRva, 4);
    PutLittle(bytes, o + 96 + 44, 12, 4);
    struct Section {
        const char* name;
        std::uint32_t virtualSize, rva, rawSize, rawAt, characteristics;
    } sections[] = {{".text", 0x100, 0x1000, 0x200, 0x400, 0x60000020},
                    {".rsrc", static_cast<std::uint32_t>(rsrc.size()), ResourceRva, static_cast<std::uint32_t>(rsrcRaw),
                     ResourceAt, 0x40000040},
                    {".reloc", 12, relocRva, 0x200, static_cast<std::uint32_t>(ResourceAt + rsrcRaw), 0x42000040}};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t at = 0x138 + 40 * i;
        const Section& s = sections[i];
        bytes.replace(at, std::string(s.name).size(), s.name);
        PutLittle(bytes, at + 8, s.virtualSize, 4);
        PutLittle(bytes, at + 12, s.rva, 4);
        PutLittle(bytes, at + 16, s.rawSize, 4);
        PutLittle(bytes, at + 20, s.rawAt, 4);
        PutLittle(bytes, at + 36, s.characteristics, 4);
    }
    bytes += std::string(0x200, '\xCC');
    bytes += rsrc + std::string(rsrcRaw - rsrc.size(), '\0');
    std::string reloc(0x200, '\0');
    PutLittle(reloc, 0, 0x1000, 4);
    PutLittle(reloc, 4, 12, 4);
    PutLittle(reloc, 8, 0x3010, 2);
    PutLittle(reloc, 10, 0x3020, 2);
    return bytes + reloc;
}

}  // namespace typloom::pe_test
