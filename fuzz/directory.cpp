// The directory scan over an in-memory installer, signed or not: it reads the package's entries
// or finds the package damaged, and reads nothing outside the file on the way.
#include <algorithm>
#include <new>
#include <set>

#include "package/file_names.h"
#include "package/layout.h"
#include "package/package_end.h"
#include "package/trailer.h"
#include "interfaces/failure.h"
#include "backends/doubles/memory_files.h"
#include "backends/doubles/windows_names.h"
#include "support.h"

using namespace typloom::package;

using namespace typloom;
using fuzz::Require;

// Accepted entries are checked against positions and names worked out again here from the file's
// own bytes; a refused package has only its failure number and the allocations checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    std::vector<trailer::PackageEntry> entries;
    std::int16_t count = 0;
    std::int64_t end = 0;
    try {
        doubles::MemoryFile whole(file);
        end = PackageEnd(whole);
        entries = trailer::ReadDirectory([&] { return OpenPackage(std::make_unique<doubles::MemoryFile>(file)); },
                                         count);
    } catch (const Failure& f) {
        // A read outside the file would fail with the memory file's own number.
        Require(f.number == failure::DamagedPackage, "the scan failed otherwise than as a damaged package: " +
                                                         f.description);
        // The refusal returns early, so the bound has to be tested on this path as well.
        Require(watch.Largest() <= fuzz::AllocationBound(size), "the scan allocated beyond the file's length");
        return 0;
    } catch (const std::bad_alloc&) {
        Require(false, "the scan ran out of memory");
    }
    // Tested before the checks below, which allocate keys and strings of their own.
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the scan allocated beyond the file's length");

    Require(end >= 0 && end <= static_cast<std::int64_t>(size), "the package ends outside the file");
    // A count field below one still stands for one entry: both 0 and -3 expect a single entry.
    const std::size_t expected = count < 1 ? 1 : static_cast<std::size_t>(count);
    Require(entries.size() == expected, "the scan read another number of entries than its count field gives");
    std::set<std::string> keys;
    // Entries are followed backwards from the package's end. The first has offset 0; if it holds
    // 100 bytes, the second must have -100 - HeaderLength.
    std::int64_t back = 0;
    for (const trailer::PackageEntry& e : entries) {
        Require(e.backOffset == back, "an entry's back-offset does not follow from the ones before");
        Require(e.size >= 0, "an entry has a negative size");
        // An entry's data ends where its name begins, so its first byte is at nameAt - e.size.
        // With the size known not to be negative, the check below also keeps nameAt inside the
        // file, as substr requires.
        const std::int64_t nameAt = end - layout::NameBack + e.backOffset;
        Require(nameAt - e.size >= 0 && nameAt + layout::HeaderLength <= end, "an entry lies outside the package");
        std::string field(file.substr(static_cast<std::size_t>(nameAt), layout::NameLength));
        std::erase(field, '\r');
        std::erase(field, '\n');
        Require(e.name == field, "an entry's name is not its name field without CR and LF");
        Require(names::IsBareFileName(e.name), "an accepted name is not a bare file name: \"" + e.name + "\"");
        // What the reader accepts, the system must be able to create in the run's folder.
        Require(!doubles::UncreatablePath("C:\\Temp\\Typloom-00001234\\" + e.name),
                "Windows could not create the accepted name \"" + e.name + "\"");
        // insert reports false for a key already in the set: two names may differ as text and
        // still share a key, and the later file would then take the earlier one's place.
        Require(keys.insert(names::FileKey(e.name)).second, "two accepted entries open one file");
        // A name that shares the descriptor's key must also be spelled exactly like it.
        if (names::FileKey(e.name) == names::FileKey(layout::DescriptorName))
            Require(e.name == layout::DescriptorName, "an entry other than the descriptor opens its file");
        // The next entry lies in front of this one's data and one more header.
        back = back - e.size - layout::HeaderLength;
    }
    return 0;
}
