#include "package/package_reader.h"

#include <atomic>
#include <new>
#include <optional>
#include <span>

#include "package/file_names.h"
#include "package/package_end.h"
#include "package/trailer.h"
#include "interfaces/texts.h"

namespace typloom::package {
namespace {

// The extraction copies an entry in pieces of this size, so that memory does not grow with it.
constexpr std::int64_t CopyPiece = 1 << 20;

[[noreturn]] void NotBare(const std::string& name) {
    throw Failure(failure::DamagedPackage, texts::Format(texts::NameNotBare, {name}));
}

}  // namespace

std::string PackageReader::GetTempFolder() { return process_.TempFolder().value_or(std::string()); }

void PackageReader::ScanPackage(const std::string& exePath, std::vector<std::string>& names) {
    exe_ = exePath;
    std::int16_t count = 0;
    auto entries = trailer::ReadDirectory([&] { return OpenPackage(files_.OpenRead(exe_)); }, count);
    fileCount_ = count;
    for (const auto& entry : entries) {
        std::string name = files_.FromAnsi(entry.name);
        if (!names::IsBareFileName(name)) NotBare(name);
        names.push_back(name);
        entries_.push_back({std::move(name), entry.dataAt, entry.size});
    }
}

std::int64_t PackageReader::PackageStart() const {
    // Entry N's data, the first of the package, lies lowest; its name and size follow it.
    std::int64_t start = 0;
    for (const Entry& entry : entries_)
        if (&entry == &entries_.front() || entry.at < start) start = entry.at;
    return start;
}

void PackageReader::MakeExtractFolder() {
    const std::string temp = GetTempFolder();
    if (temp.empty()) throw Failure(failure::FileAccess, texts::NoTempFolder);
    folder_.Make(temp, process_.ProcessId());
    RemoveEndedRunFolders(files_, temp, folder_, log_);
}

// Copies one entry's data piece by piece. A copy that fails leaves no file behind: a partial
// one would pass for the entry.
void PackageReader::CopyEntry(interfaces::ReadableFile& installer, std::span<char> buffer, const Entry& entry) {
    if (!folder_.Exists()) throw Failure(failure::FileAccess, texts::Format(texts::NoFolderToExtractInto, {entry.name}));
    const std::string destination = folder_.Path() + entry.name;
    try {
        auto out = files_.Create(destination);
        for (std::int64_t done = 0; done < entry.size;) {
            const std::int64_t left = entry.size - done;
            const std::span<char> bytes =
                buffer.first(left < static_cast<std::int64_t>(buffer.size()) ? static_cast<std::size_t>(left) : buffer.size());
            installer.ReadInto(entry.at + done, bytes);
            out->Write(std::string_view(bytes.data(), bytes.size()));
            done += static_cast<std::int64_t>(bytes.size());
        }
    } catch (...) {
        Try([&] { files_.DeleteIfThere(destination); });
        throw;
    }
}

// The entries are written on the system's workers, each worker reading the installer through
// its own handle into its own buffer; the log and the failures follow the entries' order.
void PackageReader::ExtractPackage() {
    // No buffer larger than the largest entry, whose size the scan has checked against the file.
    std::int64_t largest = 0;
    for (const Entry& entry : entries_) largest = entry.size > largest ? entry.size : largest;
    const std::size_t pieceSize = static_cast<std::size_t>(largest < CopyPiece ? largest : CopyPiece);
    struct Worker {
        std::unique_ptr<interfaces::ReadableFile> installer;
        std::unique_ptr<char[]> buffer;
    } workers[interfaces::WorkersAtOnce];
    struct Outcome {
        bool written = false;
        KeptFailure failed;
    };
    std::vector<Outcome> outcomes(entries_.size());
    std::atomic<bool> stop{false};
    process_.ForEachAtOnce(
        entries_.size(),
        [&](std::size_t i, unsigned w) {
            if (stop) return;
            outcomes[i].failed.Run([&] {
                Worker& worker = workers[w];
                if (!worker.buffer) worker.buffer.reset(new char[pieceSize]);
                if (!worker.installer) worker.installer = files_.OpenRead(exe_);
                CopyEntry(*worker.installer, std::span<char>(worker.buffer.get(), pieceSize), entries_[i]);
                outcomes[i].written = true;
            });
        },
        [&](std::size_t) {
            Try([&] { yield_(); });
            // The entries not yet begun are left alone.
            if (cancelled_) stop = true;
        });
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::string& name = entries_[i].name;
        if (outcomes[i].written) {
            log_.Line(texts::Format(texts::LogExtracted, {name}));
        } else if (outcomes[i].failed.Failed()) {
            const Failure f = outcomes[i].failed.Get();
            log_.Line(texts::Format(texts::LogNotExtracted, {name, NumberText(f.number), f.description}));
            failures_.Note(name, f);
        }
    }
}

}  // namespace typloom::package
