/*
 * Moves icon images between an .ico file and the resources of a program. ReadIconFile checks the
 * file's bytes and makes IconImage values, ReplaceIcon stores such values in a resource tree, and
 * IconOf collects them from there again. EntryAt and PutEntry handle the fields both layouts
 * share, while the callers deal with the last field, an offset in the file or a resource number.
 */
#include "pack/icon_file.h"

#include <set>

#include "pack/little_endian.h"
#include "pack/package_writer.h"
#include "interfaces/failure.h"

namespace typloom::pack {
namespace {

// Both entries agree in their first 12 bytes. An offset of 4 bytes then makes 16, a resource
// number of 2 makes 14.
constexpr std::size_t HeaderLength = 6, FileEntryLength = 16, GroupEntryLength = 14;
constexpr std::string_view PngSignature("\x89PNG\r\n\x1A\n", 8);

// Without the PNG signature, the first four bytes must be the length of a known bitmap header. The
// size test comes first because Get32 does not check its position.
bool IsImage(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) return true;
    // A DIB: BITMAPINFOHEADER or one of its longer versions (V4, V5).
    if (bytes.size() < 40) return false;
    const std::uint32_t header = le::Get32(bytes, 0);
    return header == 40 || header == 108 || header == 124;
}

// The fields an entry shares in both forms: width to bits per pixel, then the image's size.
void PutEntry(std::string& out, const IconImage& image) {
    out += static_cast<char>(image.width);
    out += static_cast<char>(image.height);
    out += static_cast<char>(image.colours);
    out += '\0';
    le::Add16(out, image.planes);
    le::Add16(out, image.bitsPerPixel);
    // The size is taken from the bytes themselves, so the entry cannot disagree with the image
    // stored.
    le::Add32(out, static_cast<std::uint32_t>(image.bytes.size()));
}

// The caller must have checked that the entry lies within the bytes. The image's own bytes stay
// empty here, for the caller to fill in.
IconImage EntryAt(std::string_view bytes, std::size_t at) {
    IconImage image;
    image.width = static_cast<std::uint8_t>(bytes[at]);
    image.height = static_cast<std::uint8_t>(bytes[at + 1]);
    image.colours = static_cast<std::uint8_t>(bytes[at + 2]);
    image.planes = le::Get16(bytes, at + 4);
    image.bitsPerPixel = le::Get16(bytes, at + 6);
    return image;
}

// Gives 0 both for a wrong header and for a count of 0, so callers need one test. It does not
// check that the entries counted are present.
std::size_t CountOf(std::string_view bytes) {
    if (bytes.size() < HeaderLength || le::Get16(bytes, 0) != 0 || le::Get16(bytes, 2) != 1) return 0;
    return le::Get16(bytes, 4);
}

}  // namespace

std::vector<IconImage> ReadIconFile(std::string_view bytes, const std::string& name) {
    // Throws on every call, so the code after each test can rely on the condition having held.
    auto refuse = [&](const std::string& why) { throw Failure(Refused, name + " is no icon: " + why); };
    const std::size_t count = CountOf(bytes);
    if (count == 0) refuse("it does not begin as an .ico file does (0, 1 and a count of images)");
    if (bytes.size() < HeaderLength + count * FileEntryLength) refuse("its list of images is cut short");
    std::vector<IconImage> images;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = HeaderLength + i * FileEntryLength;
        IconImage image = EntryAt(bytes, entry);
        const std::uint32_t size = le::Get32(bytes, entry + 8), at = le::Get32(bytes, entry + 12);
        // Subtracting avoids a sum that wraps in 32 bits: in a file of 1000 bytes, at 900 with
        // size 0xFFFFFFF0 would add up to 884 and pass. The first test keeps the subtraction from
        // going below zero.
        if (at > bytes.size() || size > bytes.size() - at || size == 0)
            refuse("image " + std::to_string(i + 1) + " lies outside the file");
        // Each image has bytes of its own: images that share them would multiply the copies.
        copied += size;
        // Two images of 600 bytes in a file of 1000 make 1200, which is possible only when they
        // overlap.
        if (copied > bytes.size()) refuse("image " + std::to_string(i + 1) + " shares its bytes with another");
        image.bytes = std::string(bytes.substr(at, size));
        if (!IsImage(image.bytes)) refuse("image " + std::to_string(i + 1) + " is neither PNG nor BMP");
        images.push_back(std::move(image));
    }
    return images;
}

void ReplaceIcon(ResourceTree& tree, std::uint16_t group, const std::vector<IconImage>& images) {
    ResourceNames& groups = tree[ResourceKey::Id(rt::GroupIcon)];
    ResourceNames& icons = tree[ResourceKey::Id(rt::Icon)];
    std::uint16_t language = EnglishUs;
    auto old = groups.find(ResourceKey::Id(group));
    if (old != groups.end() && !old->second.empty()) {
        // The first language of the old group serves for the new group and all its images;
        // EnglishUs stays when there was none.
        language = old->second.begin()->first;
        // Each language of the group can name images of its own, so all of them are gone through.
        for (const auto& [oldLanguage, data] : old->second)
            for (std::size_t i = 0; i < CountOf(data.bytes); ++i) {
                // The number sits 12 bytes into its entry: at 18 for the first, 32 for the second.
                // The test below stops a count larger than the data from reading past the end.
                const std::size_t at = HeaderLength + i * GroupEntryLength + 12;
                if (at + 2 <= data.bytes.size()) icons.erase(ResourceKey::Id(le::Get16(data.bytes, at)));
            }
        groups.erase(old);
    }
    std::string directory;
    le::Add16(directory, 0);
    le::Add16(directory, 1);
    le::Add16(directory, static_cast<std::uint32_t>(images.size()));
    // Numbers freed above can be used again. With 1 and 3 still taken, three new images get 2, 4
    // and 5; storing each one makes its number taken for the next.
    std::uint16_t next = 1;
    for (const IconImage& image : images) {
        while (icons.contains(ResourceKey::Id(next))) ++next;
        icons[ResourceKey::Id(next)][language] = {image.bytes, 0};
        PutEntry(directory, image);
        // Completes the 14 bytes of the entry after the 12 that PutEntry wrote.
        le::Add16(directory, next);
    }
    groups[ResourceKey::Id(group)][language] = {directory, 0};
}

std::vector<IconImage> IconOf(const ResourceTree& tree, std::uint16_t group) {
    const std::string* directory = FindResource(tree, ResourceKey::Id(rt::GroupIcon), ResourceKey::Id(group));
    if (!directory) return {};
    const std::size_t count = CountOf(*directory);
    // One test for the whole list keeps the reads in the loop below within the directory.
    if (count == 0 || directory->size() < HeaderLength + count * GroupEntryLength)
        throw Failure(Refused, "its icon group " + std::to_string(group) + " is damaged");
    std::vector<IconImage> images;
    std::set<std::uint16_t> named;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = HeaderLength + i * GroupEntryLength;
        IconImage image = EntryAt(*directory, entry);
        const std::uint16_t id = le::Get16(*directory, entry + 12);
        // Each image once, so that the copies stay within the resources.
        if (!named.insert(id).second)
            throw Failure(Refused, "its icon group " + std::to_string(group) + " names the image " +
                                       std::to_string(id) + " twice");
        const std::string* bytes = FindResource(tree, ResourceKey::Id(rt::Icon), ResourceKey::Id(id));
        if (!bytes)
            throw Failure(Refused, "its icon group " + std::to_string(group) + " names an image " +
                                       std::to_string(id) + " that is not there");
        image.bytes = *bytes;
        images.push_back(std::move(image));
    }
    return images;
}

}  // namespace typloom::pack
