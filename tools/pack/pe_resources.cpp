#include "pack/pe_resources.h"

#include "pack/little_endian.h"
#include "pack/package_writer.h"
#include "interfaces/failure.h"

namespace typloom::pack {
namespace {

constexpr std::uint32_t Deeper = 0x80000000;  // a name's offset, or a directory's, not a number or data
constexpr std::size_t DirectoryLength = 16, EntryLength = 8, DataEntryLength = 16;
constexpr std::size_t DataAlignment = 8;

[[noreturn]] void Damaged(const std::string& why) {
    throw Failure(Refused, "its resource directory is damaged: " + why);
}

class Parser {
public:
    Parser(std::string_view section, std::uint32_t rva) : section_(section), rva_(rva) {}

    ResourceTree Tree() {
        ResourceTree tree;
        for (auto& [type, typeAt] : Directory(0)) {
            ResourceNames& names = Added(tree, type);
            for (auto& [name, nameAt] : Directory(Below(typeAt))) {
                ResourceLanguages& languages = Added(names, name);
                for (auto& [language, dataAt] : Directory(Below(nameAt))) {
                    if (language.IsNamed()) Damaged("a language given by name");
                    if (dataAt & Deeper) Damaged("a directory below a language");
                    Added(languages, language.id) = Data(dataAt);
                }
            }
        }
        return tree;
    }

private:
    // A directory names each key once: the writer gives each its own entry.
    template <typename Map>
    static typename Map::mapped_type& Added(Map& map, const typename Map::key_type& key) {
        auto [at, added] = map.try_emplace(key);
        if (!added) Damaged("an entry given twice");
        return at->second;
    }

    // Every name and every resource's data takes its own bytes once: more than the section holds
    // are bytes shared, which the copies in the tree would multiply.
    void Copied(std::size_t length) {
        copied_ += length;
        if (copied_ > section_.size()) Damaged("names or data shared");
    }

    void Fits(std::uint64_t at, std::uint64_t length) const {
        if (at > section_.size() || length > section_.size() - at) Damaged("an offset past the section's end");
    }

    std::uint32_t Below(std::uint32_t field) const {
        if (!(field & Deeper)) Damaged("data where a directory belongs");
        return field & ~Deeper;
    }

    ResourceKey Key(std::uint32_t field) {
        if (!(field & Deeper)) {
            if (field > 0xFFFF) Damaged("a number over 65535");
            return ResourceKey::Id(static_cast<std::uint16_t>(field));
        }
        const std::uint32_t at = field & ~Deeper;
        Fits(at, 2);
        const std::uint16_t length = le::Get16(section_, at);
        Fits(at + 2, 2u * length);
        if (length == 0) Damaged("an empty name");
        Copied(2u * length);
        std::u16string name;
        for (std::uint16_t i = 0; i < length; ++i) name += static_cast<char16_t>(le::Get16(section_, at + 2 + 2 * i));
        return ResourceKey::Named(std::move(name));
    }

    // The entries of the directory at `at`: each key and its second field, in order.
    std::vector<std::pair<ResourceKey, std::uint32_t>> Directory(std::uint32_t at) {
        Fits(at, DirectoryLength);
        const std::size_t named = le::Get16(section_, at + 12);
        const std::size_t count = named + le::Get16(section_, at + 14);
        Fits(at + DirectoryLength, count * EntryLength);
        // Every entry takes its own 8 bytes once; more entries than that share directories.
        entries_ += count;
        if (entries_ > section_.size() / EntryLength) Damaged("directories shared or looping");
        std::vector<std::pair<ResourceKey, std::uint32_t>> entries;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = at + DirectoryLength + i * EntryLength;
            entries.emplace_back(Key(le::Get32(section_, entry)), le::Get32(section_, entry + 4));
            // The counts say where names end and numbers begin; each fits the writer's count.
            if (entries.back().first.IsNamed() != (i < named)) Damaged("a name counted as a number or the reverse");
        }
        return entries;
    }

    ResourceData Data(std::uint32_t at) {
        Fits(at, DataEntryLength);
        const std::uint32_t rva = le::Get32(section_, at), size = le::Get32(section_, at + 4);
        if (rva < rva_) Damaged("data outside the section");
        Fits(rva - rva_, size);
        Copied(size);
        return {std::string(section_.substr(rva - rva_, size)), le::Get32(section_, at + 8)};
    }

    std::string_view section_;
    std::uint32_t rva_;
    std::size_t entries_ = 0, copied_ = 0;
};

class Writer {
public:
    Writer(const ResourceTree& tree, std::uint32_t rva) : tree_(tree), rva_(rva) {}

    std::string Section() {
        // The sizes of each region first, so that every offset is known as it is written.
        std::size_t directories = Table(tree_.size()), strings = 0, leaves = 0;
        auto name = [&](const ResourceKey& key) { return key.IsNamed() ? 2 + 2 * key.name.size() : 0; };
        for (const auto& [type, names] : tree_) {
            directories += Table(names.size());
            strings += name(type);
            for (const auto& [key, languages] : names) {
                directories += Table(languages.size());
                strings += name(key);
                leaves += DataEntryLength * languages.size();
            }
        }
        nextTable_ = 0;
        nextString_ = directories;
        nextLeaf_ = le::Aligned(directories + strings, DataAlignment);
        out_.assign(nextLeaf_ + leaves, '\0');

        const std::size_t root = Reserve(tree_.size());
        std::size_t i = 0;
        for (const auto& [type, names] : tree_) {
            const std::size_t at = Reserve(names.size());
            Entry(root, i++, type, Deeper | static_cast<std::uint32_t>(at));
            std::size_t j = 0;
            for (const auto& [key, languages] : names) {
                const std::size_t nameAt = Reserve(languages.size());
                Entry(at, j++, key, Deeper | static_cast<std::uint32_t>(nameAt));
                std::size_t k = 0;
                for (const auto& [language, data] : languages)
                    Entry(nameAt, k++, ResourceKey::Id(language), static_cast<std::uint32_t>(Leaf(data)));
            }
        }
        return out_;
    }

private:
    static std::size_t Table(std::size_t entries) { return DirectoryLength + EntryLength * entries; }

    // A directory of `count` entries at the next place; its counts are filled as entries come.
    std::size_t Reserve(std::size_t count) {
        const std::size_t at = nextTable_;
        nextTable_ += Table(count);
        return at;
    }

    void Entry(std::size_t directory, std::size_t index, const ResourceKey& key, std::uint32_t target) {
        std::uint32_t name = key.id;
        if (key.IsNamed()) {
            name = Deeper | static_cast<std::uint32_t>(nextString_);
            le::Set(out_, nextString_, static_cast<std::uint32_t>(key.name.size()), 2);
            for (std::size_t i = 0; i < key.name.size(); ++i) le::Set(out_, nextString_ + 2 + 2 * i, key.name[i], 2);
            nextString_ += 2 + 2 * key.name.size();
        }
        const std::size_t count = directory + (key.IsNamed() ? 12 : 14);
        le::Set(out_, count, le::Get16(out_, count) + 1u, 2);
        const std::size_t entry = directory + DirectoryLength + index * EntryLength;
        le::Set(out_, entry, name, 4);
        le::Set(out_, entry + 4, target, 4);
    }

    std::size_t Leaf(const ResourceData& data) {
        const std::size_t at = nextLeaf_;
        nextLeaf_ += DataEntryLength;
        le::Set(out_, at, rva_ + static_cast<std::uint32_t>(out_.size()), 4);
        le::Set(out_, at + 4, static_cast<std::uint32_t>(data.bytes.size()), 4);
        le::Set(out_, at + 8, data.codePage, 4);
        out_ += data.bytes;
        out_.resize(le::Aligned(out_.size(), DataAlignment), '\0');
        return at;
    }

    const ResourceTree& tree_;
    std::uint32_t rva_;
    std::size_t nextTable_ = 0, nextString_ = 0, nextLeaf_ = 0;
    std::string out_;
};

}  // namespace

ResourceTree ParseResources(std::string_view section, std::uint32_t sectionRva) {
    return Parser(section, sectionRva).Tree();
}

std::string ResourceSection(const ResourceTree& tree, std::uint32_t sectionRva) {
    return Writer(tree, sectionRva).Section();
}

const std::string* FindResource(const ResourceTree& tree, const ResourceKey& type, const ResourceKey& name) {
    auto names = tree.find(type);
    if (names == tree.end()) return nullptr;
    auto languages = names->second.find(name);
    if (languages == names->second.end() || languages->second.empty()) return nullptr;
    return &languages->second.begin()->second.bytes;
}

}  // namespace typloom::pack
