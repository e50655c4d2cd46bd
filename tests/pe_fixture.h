#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

// Minimal PE images, for the end of a signed installer's package.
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

}  // namespace typloom::pe_test
