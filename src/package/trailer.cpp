/*
 * Reads a package directory whose positions count back from the end of an executable.
 * ReadDirectory reads the count field at a fixed distance from the end, then walks backwards entry
 * by entry, since each entry's size tells where the next header lies. Fields go through ReadField,
 * which checks the range before reading, and the parsers turn their text into bounded numbers.
 * Whatever does not fit ends in Damaged, which throws, so a caller gets a complete list or none.
 */
#include "package/trailer.h"

#include <limits>
#include <algorithm>

#include "package/file_names.h"
#include "package/layout.h"
#include "interfaces/text.h"
#include "package/text_routines.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::package::trailer {
namespace {

[[noreturn]] void Damaged(const std::string& why) {
    throw Failure(failure::DamagedPackage, texts::Format(texts::PackageDamaged, {why}));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Blanks and line breaks are skipped even between digits, and the first other character ends the
// number: "1 2x3" gives 12.
std::int16_t ParseCount(std::string_view field) {
    std::int32_t count = 0;
    for (char c : field) {
        if (c == '\r' || c == '\n' || text::IsBlank(c)) continue;
        if (!IsDigit(c)) break;
        count = count * 10 + (c - '0');
        // Tested after each digit, so the sum cannot overflow however long the field is.
        if (count > layout::MaxEntries)
            Damaged(texts::Format(texts::CountTooLarge, {std::to_string(layout::MaxEntries)}));
    }
    return static_cast<std::int16_t>(count);
}

// Blanks are trimmed at the ends only and one sign may lead: " 0042 " gives 42, "-0" gives 0, and
// "4 2" is refused.
std::int32_t ParseSize(std::string_view field) {
    std::string_view digits = field;
    while (!digits.empty() && text::IsBlank(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && text::IsBlank(digits.back())) digits.remove_suffix(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) Damaged(texts::Format(texts::SizeNoNumber, {field}));
    // In 64 bits, 2147483648 is seen as too large instead of overflowing.
    std::int64_t size = 0;
    for (char c : digits) {
        if (!IsDigit(c)) Damaged(texts::Format(texts::SizeNoNumber, {field}));
        size = size * 10 + (c - '0');
        if (size > std::numeric_limits<std::int32_t>::max()) Damaged(texts::Format(texts::SizeTooLarge, {field}));
    }
    if (negative && size != 0) Damaged(texts::Format(texts::SizeNegative, {field}));
    return static_cast<std::int32_t>(size);
}

void CheckField(std::int64_t length, std::int64_t offset, std::int64_t count, const char* what) {
    // Subtracting avoids the overflow that offset + count could give. With length 100 and count
    // 10, offset 90 passes and 91 fails; a count above the length makes the limit negative, which
    // refuses every offset.
    if (offset < 0 || count < 0 || offset > length - count)
        Damaged(texts::Format(texts::FieldOutsideFile,
                              {what, std::to_string(count), std::to_string(offset), std::to_string(length)}));
}

std::string ReadField(interfaces::ReadableFile& file, std::int64_t length, std::int64_t offset, std::int64_t count,
                      const char* what) {
    CheckField(length, offset, count, what);
    return file.ReadAt(offset, static_cast<std::size_t>(count));
}

std::vector<PackageEntry> ReadDirectory(const Opener& open, std::int16_t& count) {
    auto file = open();
    if (!file) throw Failure(failure::FileAccess, texts::InstallerNotOpened);
    const std::int64_t length = file->Length();
    count = ParseCount(ReadField(*file, length, length - layout::CountBack, layout::CountLength, texts::CountField));
    std::vector<PackageEntry> entries;
    const std::string descriptorKey = names::FileKey(layout::DescriptorName);
    std::int64_t back = 0;  // B(k); all positions in 64 bits so that no forged size can overflow them
    do {
        const std::string number = std::to_string(entries.size() + 1);
        const std::int64_t nameAt = length - layout::NameBack + back;
        std::string name = ReadField(*file, length, nameAt, layout::NameLength,
                                     texts::Format(texts::EntryNameField, {number}).c_str());
        const std::string size = ReadField(*file, length, length - layout::SizeBack + back, layout::SizeLength,
                                           texts::Format(texts::EntrySizeField, {number}).c_str());
        std::int32_t s = ParseSize(size);
        // An entry's data ends where its name field begins, so it starts s bytes earlier.
        if (nameAt - s < 0) Damaged(texts::Format(texts::DataBeforeFileStart, {number, std::to_string(s)}));
        // Done before the checks, so that they judge the name as it is stored.
        StripLineBreaks(name);
        if (auto fault = names::NameFault(name)) Damaged(texts::Format(texts::EntryNameFault, {number, name, *fault}));
        // Two names of one file would write one entry over another, the descriptor too.
        if (names::FileKey(name) == descriptorKey && name != layout::DescriptorName)
            Damaged(texts::Format(texts::EntryNameOpensDescriptor, {number, name}));
        entries.push_back({name, s, static_cast<std::int32_t>(back), nameAt - s});
        // Steps over this entry's data and header: after a first entry of size 100, back is -100 -
        // HeaderLength.
        back = back - s - layout::HeaderLength;
        // Keeps the next entry's backOffset within 32 bits.
        if (back < std::numeric_limits<std::int32_t>::min()) Damaged(texts::DirectoryTooFarBack);
    } while (static_cast<int>(entries.size()) < count);
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const PackageEntry& e : entries) keys.push_back(names::FileKey(e.name));
    // Sorting puts equal keys side by side, so one pass over neighbours finds a duplicate.
    std::sort(keys.begin(), keys.end());
    if (auto twice = std::adjacent_find(keys.begin(), keys.end()); twice != keys.end())
        Damaged(texts::Format(texts::TwoEntriesOneFile, {*twice}));
    return entries;
}

std::vector<PackageEntry> ReadDirectory(const Opener& open) {
    std::int16_t count = 0;
    return ReadDirectory(open, count);
}

}  // namespace typloom::package::trailer
