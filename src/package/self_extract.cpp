#include "package/self_extract.h"

#include <new>
#include <optional>

#include "package/file_names.h"
#include "package/package_end.h"
#include "package/trailer.h"
#include "interfaces/texts.h"

namespace typloom::package {
namespace {

// The extraction copies an entry in pieces of this size, so that memory does not grow with it.
constexpr std::int64_t CopyPiece = 1 << 20;

// Runs one step, turning running out of memory into the step's failure.
template <class Step>
void Checked(Step&& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

[[noreturn]] void NotBare(const std::string& name) {
    throw Failure(failure::DamagedPackage, texts::Format(texts::NameNotBare, {name}));
}

}  // namespace

std::string modSelfExtract::GetTempFolder() { return p_.process.TempFolder().value_or(std::string()); }

void modSelfExtract::ScanPackage(const std::string& exePath, std::vector<std::string>& lstFiles) {
    exe_ = exePath;
    std::int16_t count = 0;
    auto entries = trailer::ReadDirectory([&] { return OpenPackage(p_.files.OpenRead(exe_)); }, count);
    FileCount = count;
    for (const auto& entry : entries) {
        std::string name = p_.files.FromAnsi(entry.Name);
        if (!names::IsBareFileName(name)) NotBare(name);
        lstFiles.push_back(name);
        entries_.push_back({std::move(name), entry.DataAt, entry.Size});
    }
}

void modSelfExtract::MakeExtractFolder() {
    const std::string temp = GetTempFolder();
    if (temp.empty()) throw Failure(failure::FileAccess, texts::NoTempFolder);
    folder_.Make(temp, p_.process.ProcessId());
    RemoveEndedRunFolders(p_.files, temp, folder_, log_);
}

// Copies one entry's data piece by piece. A copy that fails leaves no file behind: a partial
// one would pass for the entry.
void modSelfExtract::CopyEntry(interfaces::ReadableFile& installer, const Entry& entry) {
    if (!folder_.Exists()) throw Failure(failure::FileAccess, texts::Format(texts::NoFolderToExtractInto, {entry.name}));
    const std::string destination = folder_.Path() + entry.name;
    try {
        auto out = p_.files.Create(destination);
        for (std::int64_t done = 0; done < entry.size;) {
            const std::int64_t piece = entry.size - done < CopyPiece ? entry.size - done : CopyPiece;
            const std::span<char> bytes(buffer_.get(), static_cast<std::size_t>(piece));
            installer.ReadInto(entry.at + done, bytes);
            out->Write(std::string_view(bytes.data(), bytes.size()));
            done += piece;
        }
    } catch (...) {
        Try([&] {
            if (p_.files.FileExists(destination)) p_.files.DeleteFile(destination);
        });
        throw;
    }
}

// One pass over the installer, opened once: each entry's bytes go to its file in pieces.
void modSelfExtract::ExtractPackage() {
    std::unique_ptr<interfaces::ReadableFile> installer;
    std::optional<Failure> unopened;
    try {
        Checked([&] {
            // One buffer for every piece of every entry, filled by the reads alone; no larger than
            // the largest entry, whose size the scan has checked against the file.
            std::int64_t largest = 0;
            for (const Entry& entry : entries_) largest = entry.size > largest ? entry.size : largest;
            buffer_.reset(new char[static_cast<std::size_t>(largest < CopyPiece ? largest : CopyPiece)]);
            installer = p_.files.OpenRead(exe_);
        });
    } catch (const Failure& f) {
        unopened = f;
    }
    for (const Entry& entry : entries_) {
        try {
            Checked([&] {
                if (!installer) throw *unopened;
                CopyEntry(*installer, entry);
            });
            log_.Line(texts::Format(texts::LogExtracted, {entry.name}));
        } catch (const Failure& f) {
            log_.Line(texts::Format(texts::LogNotExtracted, {entry.name, std::to_string(f.Number), f.Description}));
            ExtractFailures.Note(entry.name, f);
        }
        Try([&] { p_.toolkit.ProcessMessages(); });
        if (Cancelled) break;
    }
    buffer_.reset();
}

}  // namespace typloom::package
