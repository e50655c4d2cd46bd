#include "package/self_extract.h"

#include <limits>
#include <optional>

#include "package/layout.h"
#include "package/trailer.h"
#include "platform/failure.h"

namespace typloom {
namespace {

// Runs one step of a skip-and-continue routine: a Failure skips the step and nothing more.
template <class Step>
void Try(Step&& step) {
    try {
        step();
    } catch (const Failure&) {
    }
}

[[noreturn]] void NotBare(const std::string& name) {
    throw Failure(failure::DamagedPackage,
                  "The package is damaged: the name \"" + name + "\" is not a bare file name.");
}

}  // namespace

std::string WithBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

std::string modSelfExtract::GetTempFolder() {
    std::string path;
    if (!p_.process.TempPath(path)) return std::string();
    return path.substr(0, path.find('\0'));
}

void modSelfExtract::ScanPackage(const std::string& AppPath, std::vector<std::string>& lstFiles) {
    const std::string exe = AppPath + p_.process.ExeBaseName() + ".exe";
    p_.files.OpenRead(exe).reset();  // absent or unreadable: the load fails here
    std::int16_t count = 0;
    auto entries = trailer::ReadDirectory([&] { return p_.files.OpenRead(exe); }, count);
    FileCount = count;
    for (const auto& entry : entries) {
        std::string name = p_.files.FromAnsi(entry.Name);
        if (!trailer::IsBareFileName(name)) NotBare(name);
        lstFiles.push_back(std::move(name));
    }
}

// Reads the package once more, entry by entry, and writes each file. Every step may fail on its
// own; what depends on a failed step is skipped with it, so a file is never written under
// another entry's name or with another entry's bytes.
void modSelfExtract::ExtractPackage() {
    auto pump = [&] { Try([&] { p_.toolkit.ProcessMessages(); }); };
    std::string exe;
    Try([&] { exe = WithBackslash(p_.process.ExeFolder()) + p_.process.ExeBaseName() + ".exe"; });
    std::int16_t i = 0;
    std::int64_t back = 0;
    do {
        ++i;
        std::unique_ptr<platform::ReadableFile> file;
        std::int64_t length = 0;
        Try([&] {
            file = p_.files.OpenRead(exe);
            length = file->Length();
        });
        const std::int64_t nameAt = length - layout::NameBack + back;

        std::optional<std::string> name;
        if (file) Try([&] { name = trailer::ReadField(*file, length, nameAt, layout::NameLength, "a name field"); });
        pump();
        if (name) StripLineBreaks(*name);
        Try([&] { ExtractFolder = WithBackslash(GetTempFolder()); });
        std::optional<std::string> destination;
        Try([&] {
            if (!name) return;
            std::string decoded = p_.files.FromAnsi(*name);
            if (!trailer::IsBareFileName(*name) || !trailer::IsBareFileName(decoded)) NotBare(decoded);
            destination = ExtractFolder + decoded;
        });

        std::optional<std::string> sizeField;
        if (file)
            Try([&] {
                sizeField = trailer::ReadField(*file, length, length - layout::SizeBack + back, layout::SizeLength,
                                               "a size field");
            });
        pump();
        std::optional<std::int32_t> size;
        if (sizeField) Try([&] { size = trailer::ParseSize(*sizeField); });
        pump();

        // The one buffer of this entry: read whole, written in one piece, freed before the next.
        std::optional<std::string> data;
        if (file && size) Try([&] { data = trailer::ReadField(*file, length, nameAt - *size, *size, "an entry's data"); });
        pump();
        file.reset();

        if (destination && data) Try([&] { p_.files.WriteFile(*destination, *data); });
        pump();  // written
        pump();  // closed
        data.reset();

        if (size && back - *size - layout::HeaderLength >= std::numeric_limits<std::int32_t>::min())
            back = back - *size - layout::HeaderLength;
        pump();
    } while (i < FileCount);
}

}  // namespace typloom
