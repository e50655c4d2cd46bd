#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/file_system.h"

namespace typloom::package::trailer {

// One entry of the package directory, as the reader takes it.
struct PackageEntry {
    std::string name;           // the name field's bytes with every CR and LF removed
    std::int32_t size = 0;      // S(k)
    std::int32_t backOffset = 0;  // B(k)
    std::int64_t dataAt = 0;      // where its data begins, from the start of the file
};

// Opens the executable; called once.
using Opener = std::function<std::unique_ptr<interfaces::ReadableFile>()>;

// The count field: CR and LF removed, blanks and tabs ignored, leading digits; none gives 0.
// A count above 32767 is a damaged package (Failure).
std::int16_t ParseCount(std::string_view field);

// The size field as a decimal number (leading zeros and blanks allowed); anything else is a
// damaged package (Failure).
std::int32_t ParseSize(std::string_view field);

// Reads the whole directory (at least entry 1), checking every position against the file's
// length before anything is read or allocated. Names are raw bytes (ANSI); a name that is not
// a bare file name (names::NameFault) or that opens another entry's file is a damaged package.
// Throws Failure.
std::vector<PackageEntry> ReadDirectory(const Opener& open);
// The same, also giving the count field's value (the directory holds at least one entry
// even when the count is 0).
std::vector<PackageEntry> ReadDirectory(const Opener& open, std::int16_t& count);

// A damaged package (Failure) unless `count` bytes at `offset` lie wholly inside a file of
// `length` bytes.
void CheckField(std::int64_t length, std::int64_t offset, std::int64_t count, const char* what);

// Refuses (Failure, a damaged package) a field of `count` bytes at `offset` that does not lie
// wholly inside a file of `length` bytes.
void CheckField(std::int64_t length, std::int64_t offset, std::int64_t count, const char* what);

// The field of `count` bytes at `offset` of a file of `length` bytes; a field that does not
// lie wholly inside the file is a damaged package (Failure), and nothing is read.
std::string ReadField(interfaces::ReadableFile& file, std::int64_t length, std::int64_t offset,
                      std::int64_t count, const char* what);

}  // namespace typloom::package::trailer
