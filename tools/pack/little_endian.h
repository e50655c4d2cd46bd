#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Little-endian fields of the Windows formats the builder reads and writes (PE images, icons,
// pictures, version records). Readers take a position the caller has checked against the size.
namespace typloom::pack::le {

inline std::uint32_t Get(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
inline std::uint16_t Get16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(Get(bytes, at, 2));
}
inline std::uint32_t Get32(std::string_view bytes, std::size_t at) {
    return Get(bytes, at, 4);
}

inline void Set(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}
inline void Add(std::string& bytes, std::uint32_t value, int width) {
    bytes.resize(bytes.size() + width);
    Set(bytes, bytes.size() - width, value, width);
}
inline void Add16(std::string& bytes, std::uint32_t value) {
    Add(bytes, value, 2);
}
inline void Add32(std::string& bytes, std::uint32_t value) {
    Add(bytes, value, 4);
}

// `size` rounded up to a multiple of `alignment` (a power of two).
constexpr std::uint64_t Aligned(std::uint64_t size, std::uint64_t alignment) {
    return (size + alignment - 1) & ~(alignment - 1);
}

// UTF-16 as the formats hold it, from and to the UTF-8 texts of the program.
std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

}  // namespace typloom::pack::le
