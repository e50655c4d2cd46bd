#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "package/layout.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/native/fake_platform.h"
#include "platform/native/memory_files.h"

// Small builders of packages, byte by byte, for the package reader's tests.
namespace typloom::package_test {

// `text` right-aligned in `width` bytes, filled on the left with `fill`.
inline std::string RightAligned(const std::string& text, std::size_t width, char fill) {
    return std::string(width > text.size() ? width - text.size() : 0, fill) + text;
}
inline std::string NameField(const std::string& name) { return RightAligned(name, layout::NameLength, '\r'); }
inline std::string SizeField(std::int64_t size) { return RightAligned(std::to_string(size), layout::SizeLength, '0'); }
inline std::string CountField(int count) { return RightAligned(std::to_string(count), layout::CountLength, '\r'); }
inline std::string Tail() { return std::string(512, '\t') + "\r\n"; }

// One entry as its fields lie in the file.
struct RawEntry {
    std::string data;
    std::string nameField;
    std::string sizeField;
};
inline RawEntry Entry(const std::string& name, const std::string& data) {
    return {data, NameField(name), SizeField(static_cast<std::int64_t>(data.size()))};
}

// The image followed by the entries (entries[0] is entry 1, nearest the end), the count
// field and the tail.
inline std::string Package(const std::string& image, const std::vector<RawEntry>& entries, std::string countField) {
    std::string bytes = image;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) bytes += e->data + e->nameField + e->sizeField;
    return bytes + countField + Tail();
}
inline std::string Package(const std::string& image, const std::vector<RawEntry>& entries) {
    return Package(image, entries, CountField(static_cast<int>(entries.size())));
}

// Bytes of every value, CR, LF and NUL included, so that nothing is read as text by mistake.
inline std::string Binary(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed * 13 + i / 251) & 0xFF);
    return bytes;
}
// Text of CR LF lines, exactly `size` bytes, ending in CR LF.
inline std::string Lines(std::size_t size, const std::string& word) {
    std::string text;
    for (int line = 1; text.size() < size; ++line) text += word + " line " + std::to_string(line) + "\r\n";
    text.resize(size - 2);
    return text + "\r\n";
}

// The example package: a 163-byte descriptor, a licence, a readme and one font behind a
// 96,768-byte image.
struct Example {
    static constexpr const char* Title = "                         Demo Sans Font Family";
    std::string descriptor = std::string("\"KERNBOX DATAFILE 1\"\r\n\"readme.txt\"\r\n\"license.txt\"\r\n\"") + Title +
                             "\"\r\n\"https://www.prontel.example/fonts/\"\r\n\"Prontel Font Library\"\r\n";
    std::string license = Lines(4716, "licence");
    std::string readme = Lines(621, "readme");
    std::string font = Binary(46380, 1);
    std::string image = Binary(96768, 2);

    std::vector<RawEntry> Entries() const {
        return {Entry(layout::DescriptorName, descriptor), Entry("license.txt", license), Entry("readme.txt", readme),
                Entry("Demo Sans.ttf", font)};
    }
    std::string Bytes() const { return Package(image, Entries()); }
};

// A ReadableFile over bytes in memory.
using native::MemoryFile;

// The doubles with the installer at C:\Program\setup.exe and an empty C:\Temp; a run of
// process 0x1234 extracts into C:\Temp\Typloom-00001234.
struct Installer {
    native::FakePlatform fake;
    static constexpr const char* Exe = "C:\\Program\\setup.exe";
    static constexpr const char* Temp = "C:\\Temp\\";
    static constexpr const char* Folder = "C:\\Temp\\Typloom-00001234\\";

    Installer() { std::filesystem::create_directories(fake.files.Map("C:\\Temp")); }
    explicit Installer(const std::string& package) : Installer() { fake.files.Put(Exe, package); }
    std::string Extracted(const std::string& name) const { return fake.files.Get(Folder + name); }
    bool Has(const std::string& name) const { return fake.files.Has(Folder + name); }
    // The names of everything in the temporary folder, files and folders, sorted.
    std::vector<std::string> TempContents() const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(fake.files.Map("C:\\Temp")))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace typloom::package_test
