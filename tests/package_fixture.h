#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "pack/package_writer.h"
#include "package/package_writer.h"
#include "package/layout.h"
#include "interfaces/failure.h"
#include "interfaces/file_system.h"
#include "backends/doubles/fake_platform.h"
#include "backends/doubles/recording_log.h"
#include "backends/doubles/memory_files.h"
#include "ui/wizard_layout.h"

// Packages for the package reader's tests, written by the builder's own writer.
namespace typloom::package::test {

// `text` right-aligned in `width` bytes, filled on the left with `fill`: a field of a damaged form.
inline std::string RightAligned(const std::string& text, std::size_t width, char fill) {
    return std::string(width > text.size() ? width - text.size() : 0, fill) + text;
}

// A packaged file: its name and its bytes.
inline pack::PackedFile Entry(std::string name, std::string data) { return {std::move(name), std::move(data)}; }

// The image followed by the package the builder writes of the files; files[0] is entry 1, the
// one nearest the end.
inline std::string Package(const std::string& image, const std::vector<pack::PackedFile>& files) {
    std::vector<pack::Entry> entries;
    for (const auto& file : files) entries.push_back({file.name, file.data});
    return image + pack::PackageBytes(entries);
}

// The deliberately damaged forms: a written package with one field's bytes replaced. Entries
// are counted from 1, the one nearest the end; the places follow the sizes as written.
inline std::int64_t BackOffset(const std::string& bytes, int entry) {
    const auto length = static_cast<std::int64_t>(bytes.size());
    std::int64_t back = 0;
    for (int k = 1; k < entry; ++k) {
        const auto at = static_cast<std::size_t>(length - layout::SizeBack + back);
        back -= std::stoll(bytes.substr(at, layout::SizeLength)) + layout::HeaderLength;
    }
    return back;
}
inline std::string Replaced(std::string bytes, std::int64_t back, std::size_t width, const std::string& field) {
    bytes.replace(static_cast<std::size_t>(static_cast<std::int64_t>(bytes.size()) - back), width, field);
    return bytes;
}
inline std::string WithCount(const std::string& bytes, const std::string& field) {
    return Replaced(bytes, layout::CountBack, layout::CountLength, field);
}
inline std::string WithNameField(const std::string& bytes, int entry, const std::string& field) {
    return Replaced(bytes, layout::NameBack - BackOffset(bytes, entry), layout::NameLength, field);
}
inline std::string WithSizeField(const std::string& bytes, int entry, const std::string& field) {
    return Replaced(bytes, layout::SizeBack - BackOffset(bytes, entry), layout::SizeLength, field);
}
// Entry `entry` under a name the builder refuses, in the field form it gives names.
inline std::string Renamed(const std::string& bytes, int entry, const std::string& name) {
    return WithNameField(bytes, entry, NameField(name));
}
// The package of the files with another count field.
inline std::string Package(const std::string& image, const std::vector<pack::PackedFile>& files,
                           const std::string& countField) {
    return WithCount(Package(image, files), countField);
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
    std::string license = Lines(4716, "licence");
    std::string readme = Lines(621, "readme");
    std::string font = Binary(46380, 1);
    std::string image = Binary(96768, 2);

    pack::PackageContents Contents() const {
        return {.title = Title,
                .readme = pack::PackedFile{"readme.txt", readme},
                .license = pack::PackedFile{"license.txt", license},
                .url = "https://www.prontel.example/fonts/",
                .urlTitle = "Prontel Font Library",
                .id = std::nullopt,
                .branding = std::nullopt,
                .fonts = {{"Demo Sans.ttf", font}}};
    }
    std::string Descriptor() const { return pack::Descriptor(Contents()); }
    std::string Bytes() const { return image + pack::PackageBytes(Contents()); }
};

// A ReadableFile over bytes in memory.
using doubles::MemoryFile;

// The doubles with the installer at C:\Program\setup.exe and an empty C:\Temp; a run of
// process 0x1234 extracts into C:\Temp\Typloom-00001234.
struct Installer {
    doubles::FakePlatform fake{ui::WizardLayout()};
    doubles::RecordingLog log;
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

}  // namespace typloom::package::test
