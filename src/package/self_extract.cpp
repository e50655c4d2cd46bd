#include "package/self_extract.h"

#include <new>
#include <optional>

#include "package/file_names.h"
#include "package/package_end.h"
#include "package/trailer.h"

namespace typloom {
namespace {

// The extraction copies an entry in pieces of this size, so that memory does not grow with it.
constexpr std::int64_t CopyPiece = 1 << 20;
// Names tried for the run's folder before the temporary folder counts as unusable.
constexpr int FolderAttempts = 100;

// Runs one step, turning running out of memory into the step's failure.
template <class Step>
void Checked(Step&& step) {
    try {
        step();
    } catch (const std::bad_alloc&) {
        throw OutOfMemory();
    }
}

// Runs one step of a skip-and-continue routine: a failure skips the step and nothing more.
template <class Step>
void Try(Step&& step) {
    try {
        Checked(step);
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

std::string ExtractFolderName(std::uint32_t processId, int attempt) {
    static const char hex[] = "0123456789ABCDEF";
    std::string name = "Typloom-";
    for (int shift = 28; shift >= 0; shift -= 4) name += hex[(processId >> shift) & 15];
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt);
    }
    return name;
}

std::string modSelfExtract::GetTempFolder() {
    std::string path;
    const unsigned long n = p_.process.TempPath(path);
    // 0 is a failure; a count as large as the buffer means the path did not fit in it.
    if (n == 0 || n >= platform::Process::TempPathBuffer) return std::string();
    return path.substr(0, path.find('\0'));
}

void modSelfExtract::ScanPackage(const std::string& AppPath, std::vector<std::string>& lstFiles) {
    exe_ = AppPath + p_.process.ExeBaseName() + ".exe";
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
    if (temp.empty())
        throw Failure(failure::FileAccess, "The system does not say where its temporary folder is (see TMP and TEMP).");
    for (int attempt = 0; attempt < FolderAttempts; ++attempt) {
        const std::string folder = WithBackslash(temp) + ExtractFolderName(p_.process.ProcessId(), attempt);
        if (p_.files.CreateFolder(folder)) {
            madeFolder_ = true;
            ExtractFolder = folder + "\\";
            return;
        }
    }
    throw Failure(failure::FileAccess, "No new folder can be made in the temporary folder \"" + temp + "\".");
}

void modSelfExtract::RemoveExtractFolder() {
    if (!madeFolder_) return;
    const std::string folder = ExtractFolder.substr(0, ExtractFolder.size() - 1);
    std::vector<std::string> files;
    Try([&] { files = p_.files.FilesIn(folder); });
    for (const std::string& file : files) Try([&] { p_.files.DeleteFile(ExtractFolder + file); });
    Try([&] {
        p_.files.RemoveFolder(folder);
        madeFolder_ = false;
    });
}

// Copies one entry's data piece by piece. A copy that fails leaves no file behind: a partial
// one would pass for the entry.
void modSelfExtract::CopyEntry(platform::ReadableFile& installer, const Entry& entry) {
    if (ExtractFolder.empty()) throw Failure(failure::FileAccess, "No folder to extract \"" + entry.name + "\" into.");
    const std::string destination = ExtractFolder + entry.name;
    try {
        auto out = p_.files.Create(destination);
        for (std::int64_t done = 0; done < entry.size;) {
            const std::int64_t piece = entry.size - done < CopyPiece ? entry.size - done : CopyPiece;
            out->Write(installer.ReadAt(entry.at + done, static_cast<std::size_t>(piece)));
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
    std::unique_ptr<platform::ReadableFile> installer;
    std::optional<Failure> unopened;
    try {
        Checked([&] { installer = p_.files.OpenRead(exe_); });
    } catch (const Failure& f) {
        unopened = f;
    }
    for (const Entry& entry : entries_) {
        try {
            Checked([&] {
                if (!installer) throw *unopened;
                CopyEntry(*installer, entry);
            });
        } catch (const Failure& f) {
            ExtractFailures.Note(entry.name, f);
        }
        Try([&] { p_.toolkit.ProcessMessages(); });
    }
}

}  // namespace typloom
