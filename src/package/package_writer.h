#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "package/descriptor.h"

// How a package is written (layout.h), by the builder and by the installer for the uninstaller
// it keeps. Writes what it is given: the builder checks names and sizes before.
namespace typloom::package {

// One entry as written; a span of them is in directory order (entry 1 first).
struct WrittenEntry {
    std::string_view name;
    std::string_view data;
    // For a large file the builder copies in pieces: the bytes are this file's instead, size long.
    const std::string* path = nullptr;
    std::uint64_t size = 0;

    std::uint64_t Length() const { return path ? size : data.size(); }
};

// The directory's fields as the reader reads them: a name left-filled with CR to 40 bytes, a size
// in decimal left-filled with '0' to 10, the count left-filled with CR to 5; and the tail.
std::string NameField(std::string_view name);
std::string SizeField(std::uint64_t size);
std::string CountField(std::size_t count);
std::string Tail();

// Sends entries N..1 (data, name field, size field), the count field and the tail to `sink`, a
// callable taking each piece as a std::string_view, in file order. The data of an entry with a
// path is sent by `copy(path, size, sink)`. A template, so that the installer's string needs no
// std::function.
template <class Sink, class Copier>
void WriteAppended(std::span<const WrittenEntry> entries, Sink&& sink, Copier&& copy) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->path)
            copy(*entry->path, entry->size, sink);
        else
            sink(entry->data);
        sink(NameField(entry->name));
        sink(SizeField(entry->Length()));
    }
    sink(CountField(entries.size()));
    sink(Tail());
}

// The package of entries whose bytes are all in memory (none has a path).
std::string AppendedBytes(std::span<const WrittenEntry> entries);

// The descriptor "kernbox.dat" before its UTF-8 mark: the signature and the five fields, one quoted
// field per CR LF line, and the identity as a seventh when there is one. A double quote, CR or
// LF, which would end a field or its line, becomes a blank.
std::string DescriptorLines(const PackageDescriptor& fields);

}  // namespace typloom::package
