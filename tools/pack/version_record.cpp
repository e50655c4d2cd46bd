#include "pack/version_record.h"

#include <algorithm>
#include <charconv>

#include "pack/little_endian.h"

namespace typloom::pack {
namespace {

constexpr std::uint32_t FixedSignature = 0xFEEF04BD;
constexpr std::size_t FixedLength = 52;
constexpr std::uint32_t LanguageUsEnglish = 0x0409, CodePageUtf16 = 1200;
constexpr char StringTableKey[] = "040904B0";

void Pad(std::string& out) {
    out.resize(le::Aligned(out.size(), 4), '\0');
}

void AddText(std::string& out, std::u16string_view text) {
    for (char16_t c : text) le::Add16(out, c);
    le::Add16(out, 0);
}

// A block whose value and children are given as bytes; wLength counts up to its last byte.
std::string Block(std::string_view key, std::string_view value, std::uint16_t valueLength, bool text,
                  std::string_view children = {}) {
    std::string out(6, '\0');
    AddText(out, le::Utf16(key));
    Pad(out);
    out += value;
    if (!children.empty()) {
        Pad(out);
        out += children;
    }
    le::Set(out, 0, static_cast<std::uint32_t>(out.size()), 2);
    le::Set(out, 2, valueLength, 2);
    le::Set(out, 4, text ? 1 : 0, 2);
    return out;
}

// Children follow one another on 32-bit boundaries.
void AddChild(std::string& children, const std::string& block) {
    Pad(children);
    children += block;
}

std::string StringBlock(const std::string& name, const std::string& value) {
    std::string bytes;
    const std::u16string wide = le::Utf16(value);
    AddText(bytes, wide);
    return Block(name, bytes, static_cast<std::uint16_t>(wide.size() + 1), true);
}

std::string Fixed(const VersionRecord& r) {
    std::string f;
    le::Add32(f, FixedSignature);
    le::Add32(f, 0x00010000);  // the structure's version, 1.0
    for (const VersionNumbers* v : {&r.fileVersion, &r.productVersion}) {
        le::Add32(f, std::uint32_t{(*v)[0]} << 16 | (*v)[1]);
        le::Add32(f, std::uint32_t{(*v)[2]} << 16 | (*v)[3]);
    }
    le::Add32(f, 0x3F);  // VS_FFI_FILEFLAGSMASK
    le::Add32(f, 0);     // no flags
    le::Add32(f, 4);     // VOS__WINDOWS32
    le::Add32(f, 1);     // VFT_APP
    le::Add32(f, 0);     // no subtype
    le::Add32(f, 0);     // no date
    le::Add32(f, 0);
    return f;
}

// One block as read: its key, value and the bytes of its children.
struct ReadBlock {
    std::string key;
    std::string_view value, children;
    bool text = false;
    std::size_t length = 0;
};

std::optional<ReadBlock> ReadAt(std::string_view bytes, std::size_t at) {
    if (at + 6 > bytes.size()) return std::nullopt;
    const std::size_t length = le::Get16(bytes, at), valueLength = le::Get16(bytes, at + 2);
    if (length < 6 || length > bytes.size() - at) return std::nullopt;
    const std::string_view block = bytes.substr(at, length);
    ReadBlock b;
    b.length = length;
    b.text = le::Get16(block, 4) == 1;
    std::u16string key;
    std::size_t p = 6;
    for (;; p += 2) {
        if (p + 2 > block.size()) return std::nullopt;
        const char16_t c = le::Get16(block, p);
        if (c == 0) break;
        key += c;
    }
    b.key = le::Utf8(key);
    p = le::Aligned(p + 2, 4);
    if (p > block.size()) return std::nullopt;
    std::size_t valueBytes = b.text ? 2 * valueLength : valueLength;
    // Some writers count a text's length in bytes: what the block holds is taken.
    if (b.text) valueBytes = std::min(valueBytes, block.size() - p);
    if (valueBytes > block.size() - p) return std::nullopt;
    b.value = block.substr(p, valueBytes);
    p = le::Aligned(p + valueBytes, 4);
    b.children = p < block.size() ? block.substr(p) : std::string_view();
    return b;
}

// The children of a block, in order; none when one is damaged.
std::optional<std::vector<ReadBlock>> Children(std::string_view bytes) {
    std::vector<ReadBlock> blocks;
    for (std::size_t at = 0; at < bytes.size(); at = le::Aligned(at + blocks.back().length, 4)) {
        std::optional<ReadBlock> b = ReadAt(bytes, at);
        if (!b) return std::nullopt;
        blocks.push_back(*b);
    }
    return blocks;
}

std::string TextValue(std::string_view value) {
    std::u16string text;
    for (std::size_t i = 0; i + 2 <= value.size(); i += 2) {
        const char16_t c = le::Get16(value, i);
        if (c == 0) break;
        text += c;
    }
    return le::Utf8(text);
}

}  // namespace

const std::string* VersionRecord::Find(std::string_view name) const {
    auto found = std::find_if(strings.begin(), strings.end(), [&](const auto& s) { return s.first == name; });
    return found == strings.end() ? nullptr : &found->second;
}

void VersionRecord::Set(const std::string& name, const std::string& value) {
    auto found = std::find_if(strings.begin(), strings.end(), [&](const auto& s) { return s.first == name; });
    if (found == strings.end())
        strings.emplace_back(name, value);
    else
        found->second = value;
}

std::string VersionResource(const VersionRecord& record) {
    std::string strings;
    for (const auto& [name, value] : record.strings) AddChild(strings, StringBlock(name, value));
    std::string table = Block(StringTableKey, {}, 0, true, strings);
    std::string translation;
    le::Add16(translation, LanguageUsEnglish);
    le::Add16(translation, CodePageUtf16);
    std::string children;
    AddChild(children, Block("StringFileInfo", {}, 0, true, table));
    AddChild(children, Block("VarFileInfo", {}, 0, true, Block("Translation", translation, 4, false)));
    return Block("VS_VERSION_INFO", Fixed(record), FixedLength, false, children);
}

std::optional<VersionRecord> ParseVersionResource(std::string_view bytes) {
    std::optional<ReadBlock> root = ReadAt(bytes, 0);
    if (!root || root->key != "VS_VERSION_INFO" || root->value.size() < FixedLength ||
        le::Get32(root->value, 0) != FixedSignature)
        return std::nullopt;
    VersionRecord record;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint32_t file = le::Get32(root->value, 8 + 4 * (i / 2));
        const std::uint32_t product = le::Get32(root->value, 16 + 4 * (i / 2));
        record.fileVersion[i] = static_cast<std::uint16_t>(i % 2 ? file : file >> 16);
        record.productVersion[i] = static_cast<std::uint16_t>(i % 2 ? product : product >> 16);
    }
    std::optional<std::vector<ReadBlock>> children = Children(root->children);
    if (!children) return std::nullopt;
    for (const ReadBlock& child : *children) {
        if (child.key != "StringFileInfo") continue;
        std::optional<std::vector<ReadBlock>> tables = Children(child.children);
        if (!tables) return std::nullopt;
        if (tables->empty()) break;
        std::optional<std::vector<ReadBlock>> strings = Children(tables->front().children);
        if (!strings) return std::nullopt;
        for (const ReadBlock& s : *strings) record.strings.emplace_back(s.key, TextValue(s.value));
        break;
    }
    return record;
}

VersionNumbers ParseVersionNumbers(std::string_view text) {
    VersionNumbers numbers{};
    for (std::size_t i = 0; i < numbers.size() && !text.empty(); ++i) {
        const std::size_t dot = std::min(text.find('.'), text.size());
        std::from_chars(text.data(), text.data() + dot, numbers[i]);
        text.remove_prefix(std::min(dot + 1, text.size()));
    }
    return numbers;
}

std::string VersionNumbersText(const VersionNumbers& numbers) {
    return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." + std::to_string(numbers[2]) + "." +
           std::to_string(numbers[3]);
}

}  // namespace typloom::pack
