#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The resource directory of a PE image (its .rsrc section) as a tree: type, then name, then
// language, down to each resource's bytes.
//
//   IMAGE_RESOURCE_DIRECTORY      16 bytes: characteristics, time, version (all 0 here), then the
//                                 count of named entries and of numbered entries
//   IMAGE_RESOURCE_DIRECTORY_ENTRY 8 bytes each, named ones first (by name), then numbered ones
//                                 (ascending): name (a number, or 0x80000000 | the offset of a
//                                 WORD length and that many UTF-16 units), then 0x80000000 | the
//                                 offset of the next level's directory, or the offset of:
//   IMAGE_RESOURCE_DATA_ENTRY     16 bytes: the data's RVA (not its offset), size, code page, 0
//
// Offsets count from the section's start. As mingw's linker lays the section out: the
// directories (the root, then each type's and its names' directories), the names, the data
// entries, then the data, each on an 8-byte boundary.
namespace typloom::pack {

// A resource type or name: a number, or a name (as the resource compiler wrote it, in capitals).
struct ResourceKey {
    std::u16string name;  // empty: numbered
    std::uint16_t id = 0;

    static ResourceKey Id(std::uint16_t id) { return {{}, id}; }
    static ResourceKey Named(std::u16string name) { return {std::move(name), 0}; }
    bool IsNamed() const { return !name.empty(); }
    // The directory's order: names before numbers, names by their UTF-16 units, numbers ascending.
    std::strong_ordering operator<=>(const ResourceKey& other) const {
        if (IsNamed() != other.IsNamed()) return IsNamed() ? std::strong_ordering::less : std::strong_ordering::greater;
        if (IsNamed()) return name.compare(other.name) <=> 0;
        return id <=> other.id;
    }
    bool operator==(const ResourceKey&) const = default;
};

struct ResourceData {
    std::string bytes;
    std::uint32_t codePage = 0;
    bool operator==(const ResourceData&) const = default;
};

using ResourceLanguages = std::map<std::uint16_t, ResourceData>;
using ResourceNames = std::map<ResourceKey, ResourceLanguages>;
using ResourceTree = std::map<ResourceKey, ResourceNames>;

// The standard types the builder replaces.
namespace rt {
inline constexpr std::uint16_t Icon = 3, RcData = 10, GroupIcon = 14, Version = 16;
}
inline constexpr std::uint16_t EnglishUs = 0x409;

// Reads a resource section that lies at `sectionRva`. Throws Failure(Refused) for a directory
// that reaches outside the section, loops, is deeper than three levels, names a key twice or
// counts its names wrong, has data outside it, or shares names or data among its entries.
ResourceTree ParseResources(std::string_view section, std::uint32_t sectionRva);

// The section of the tree, to lie at `sectionRva`, unpadded.
std::string ResourceSection(const ResourceTree& tree, std::uint32_t sectionRva);

// The bytes of the resource of that type and name in its first language; none when there is none.
const std::string* FindResource(const ResourceTree& tree, const ResourceKey& type, const ResourceKey& name);

}  // namespace typloom::pack
