#include "package/package_id.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "interfaces/text.h"

namespace typloom::package {
namespace {

constexpr std::size_t MaxTitlePart = 40;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// 64-bit FNV-1a.
class Fnv1a {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 0x100000001B3u;
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// The title's letters and digits, each run of other characters one "-", none at the ends.
std::string TitlePart(std::string_view title) {
    std::string part;
    for (char c : title) {
        if (IsAsciiLetterOrDigit(c)) part += c;
        else if (part.empty() || part.back() != '-') part += '-';
    }
    if (part.size() > MaxTitlePart) part.resize(MaxTitlePart);
    const std::size_t first = part.find_first_not_of('-');
    if (first == std::string::npos) return "Package";
    return part.substr(first, part.find_last_not_of('-') - first + 1);
}

std::string Hex16(std::uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (std::size_t i = 16; i-- > 0; value >>= 4) hex[i] = digits[value & 15];
    return hex;
}

}  // namespace

bool IsPackageId(std::string_view id) {
    if (id.empty() || id.size() > MaxPackageIdLength || id == "." || id == "..") return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return IsAsciiLetterOrDigit(c) || c == '.' || c == '-' || c == '_'; });
}

std::string DerivedPackageId(std::string_view title, std::span<const std::string> fontNames) {
    std::vector<std::string> keys;
    keys.reserve(fontNames.size());
    for (const std::string& name : fontNames) keys.push_back(text::UpperAscii(name));
    std::sort(keys.begin(), keys.end());
    Fnv1a hash;
    hash.Add(title);
    for (const std::string& key : keys) {
        hash.Add(std::string_view("\0", 1));  // so that "ab", "c" and "a", "bc" hash apart
        hash.Add(key);
    }
    return TitlePart(title) + "-" + Hex16(hash.Value());
}

}  // namespace typloom::package
