#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The pictures the installer's window shows, in the formats the system's picture loader
// (OleLoadPicture) reads: JPEG, GIF and BMP.
//
//   JPEG  FF D8, then segments FF xx with a big-endian length; a start of frame (SOF0 baseline,
//         SOF1, SOF2 progressive) holds the precision, the height and the width
//   GIF   "GIF87a" or "GIF89a", then the logical screen's width and height (little-endian)
//   BMP   "BM", a 14-byte file header, then BITMAPINFOHEADER: its size, width, height (negative
//         for rows from the top); or the older BITMAPCOREHEADER of 12 bytes with 16-bit ones
namespace typloom::pack {

struct PictureSize {
    std::uint32_t width = 0, height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The picture's size in pixels; none for bytes that are no JPEG, GIF or BMP picture.
std::optional<PictureSize> PictureSizeOf(std::string_view bytes);

}  // namespace typloom::pack
