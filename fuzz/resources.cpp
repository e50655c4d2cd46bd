// A resource section, as `typloom-pack list` reads one from any installer: the input's first four
// bytes are the section's address (below 2 GB, where an image's addresses lie), the rest its
// bytes. The reader gives a tree or refuses the section as damaged; the tree written back as a
// section reads as the same tree, and that section writes back byte for byte; its icon groups,
// version records and pictures are read as the builder reads them, and the first icon group put
// back in place of itself gives the same images. Nothing is allocated beyond the section, in one
// piece or in all.
#include <algorithm>
#include <new>

#include "interfaces/failure.h"
#include "pack/icon_file.h"
#include "pack/little_endian.h"
#include "pack/package_writer.h"
#include "pack/pe_resources.h"
#include "pack/picture_file.h"
#include "pack/version_record.h"
#include "support.h"

using namespace typloom;
using namespace typloom::pack;
using fuzz::Require;

namespace {

// The group the builder replaces is the first numbered one; it comes back from its own images.
void CheckIcon(const ResourceTree& tree) {
    auto groups = tree.find(ResourceKey::Id(rt::GroupIcon));
    if (groups == tree.end()) return;
    auto first = std::find_if(groups->second.begin(), groups->second.end(),
                              [](const auto& named) { return !named.first.IsNamed(); });
    if (first == groups->second.end()) return;
    const std::uint16_t group = first->first.id;
    std::vector<IconImage> images;
    try {
        images = IconOf(tree, group);
    } catch (const Failure& f) {
        Require(f.number == Refused && !f.description.empty(), "an icon group failed otherwise: " + f.description);
        return;
    }
    if (images.empty()) return;  // a group of no language
    ResourceTree again = tree;
    ReplaceIcon(again, group, images);
    Require(IconOf(again, group) == images, "an icon group put back gives other images");
}

// The bytes of every resource of the type, in every name and language.
template <typename Check>
void EachOfType(const ResourceTree& tree, std::uint16_t type, Check check) {
    auto names = tree.find(ResourceKey::Id(type));
    if (names == tree.end()) return;
    for (const auto& [name, languages] : names->second)
        for (const auto& [language, data] : languages) check(std::string_view(data.bytes));
}

void CheckRecords(const ResourceTree& tree) {
    EachOfType(tree, rt::Version, [](std::string_view bytes) {
        const std::optional<VersionRecord> record = ParseVersionResource(bytes);
        if (!record) return;
        Require(ParseVersionResource(VersionResource(*record)) == record,
                "a version record written back reads otherwise");
    });
}

void CheckPictures(const ResourceTree& tree) {
    EachOfType(tree, rt::RcData, [](std::string_view bytes) {
        const std::optional<PictureSize> size = PictureSizeOf(bytes);
        Require(!size || bytes.starts_with("\xFF\xD8") || bytes.starts_with("GIF") || bytes.starts_with("BM"),
                "a size read from no JPEG, GIF or BMP");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const std::string_view input = fuzz::Bytes(data, size);
    const std::uint32_t rva = le::Get32(input, 0) & 0x7FFFFFFF;
    const std::string_view section = input.substr(4);
    fuzz::AllocationWatch watch;
    try {
        ResourceTree tree;
        try {
            tree = ParseResources(section, rva);
        } catch (const Failure& f) {
            Require(f.number == Refused && !f.description.empty(), "the reader failed otherwise: " + f.description);
            Require(watch.Largest() <= fuzz::AllocationBound(size), "refusing the section allocated beyond it");
            Require(watch.Total() <= fuzz::TotalAllocationBound(size), "refusing the section allocated beyond it in all");
            return 0;
        }
        Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the section allocated beyond it");
        Require(watch.Total() <= fuzz::TotalAllocationBound(size), "reading the section allocated beyond it in all");
        const std::string written = ResourceSection(tree, rva);
        Require(ParseResources(written, rva) == tree, "the tree written back reads as another tree");
        Require(ResourceSection(ParseResources(written, rva), rva) == written, "the written section writes otherwise");
        CheckIcon(tree);
        CheckRecords(tree);
        CheckPictures(tree);
    } catch (const std::bad_alloc&) {
        Require(false, "reading the section ran out of memory");
    }
    Require(watch.Total() <= 4 * fuzz::TotalAllocationBound(size), "what the section holds allocated beyond it in all");
    return 0;
}
