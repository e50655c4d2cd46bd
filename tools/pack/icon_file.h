#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pe_resources.h"

// Icons: an .ico file, and the same images as a program's resources.
//
//   .ico            ICONDIR: 0, 1 (an icon), the count of images; then per image 16 bytes:
//                   width, height (0 for 256), colours, 0, planes, bits per pixel, the image's
//                   size and its offset in the file; each image a PNG or a BMP without its file
//                   header (BITMAPINFOHEADER, the height doubled for the mask)
//   RT_GROUP_ICON   the same header, entries of 14 bytes: the offset's place taken by a WORD,
//                   the number of the RT_ICON resource that holds the image
namespace typloom::pack {

struct IconImage {
    std::uint8_t width = 0, height = 0, colours = 0;
    std::uint16_t planes = 0, bitsPerPixel = 0;
    std::string bytes;
    bool operator==(const IconImage&) const = default;
};

// The images of an .ico file. Throws Failure(Refused) naming the file (`name`) when the bytes are
// no icon, or an image is neither PNG nor BMP, lies outside the file or shares its bytes.
std::vector<IconImage> ReadIconFile(std::string_view bytes, const std::string& name);

// Puts the images in place of the tree's icon group `group` (its language kept): the RT_ICON
// resources the old group named are removed, the new images take the lowest free numbers.
void ReplaceIcon(ResourceTree& tree, std::uint16_t group, const std::vector<IconImage>& images);

// The images of the tree's icon group: each entry's fields with its RT_ICON's bytes; empty when
// there is no such group. Throws Failure(Refused) for a group that is damaged or names an image
// that is not there, or one twice.
std::vector<IconImage> IconOf(const ResourceTree& tree, std::uint16_t group);

}  // namespace typloom::pack
