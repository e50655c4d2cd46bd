#include "pack/picture_file.h"

#include "pack/little_endian.h"

namespace typloom::pack {
namespace {

std::uint32_t Big16(std::string_view bytes, std::size_t at) {
    return std::uint32_t{static_cast<unsigned char>(bytes[at])} << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

std::optional<PictureSize> JpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill bytes before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the end, or the data, before any frame
        const std::uint32_t length = Big16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        if (marker >= 0xC0 && marker <= 0xC2) {
            if (length < 7 || at + 2 + 7 > bytes.size()) return std::nullopt;
            return PictureSize{Big16(bytes, at + 7), Big16(bytes, at + 5)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<PictureSize> BmpSize(std::string_view bytes) {
    if (bytes.size() < 14 + 12) return std::nullopt;
    const std::uint32_t header = le::Get32(bytes, 14);
    if (header == 12) {
        const PictureSize size{le::Get16(bytes, 18), le::Get16(bytes, 20)};
        if (size.width == 0 || size.height == 0) return std::nullopt;
        return size;
    }
    if (header < 40 || bytes.size() < 14 + 40) return std::nullopt;
    const auto width = static_cast<std::int32_t>(le::Get32(bytes, 18));
    const auto height = static_cast<std::int32_t>(le::Get32(bytes, 22));
    if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
    return PictureSize{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height < 0 ? -height : height)};
}

}  // namespace

std::optional<PictureSize> PictureSizeOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
    if ((bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) && bytes.size() >= 10)
        return PictureSize{le::Get16(bytes, 6), le::Get16(bytes, 8)};
    if (bytes.starts_with("BM")) return BmpSize(bytes);
    return std::nullopt;
}

}  // namespace typloom::pack
