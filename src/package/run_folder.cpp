#include "package/run_folder.h"

#include <cctype>
#include <new>

#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::package {
namespace {

// Names tried for the run's folder before the temporary folder counts as unusable.
constexpr int FolderAttempts = 100;

}  // namespace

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

void RunFolder::Make(const std::string& temp, std::uint32_t processId) {
    for (int attempt = 0; attempt < FolderAttempts; ++attempt) {
        const std::string folder = temp + ExtractFolderName(processId, attempt);
        if (files_.CreateFolder(folder)) {
            try {
                lock_ = files_.Create(folder + "\\" + LockFileName);
            } catch (const Failure&) {
                Try([&] { files_.RemoveFolder(folder); });
                throw;
            }
            exists_ = true;
            path_ = folder + "\\";
            return;
        }
    }
    throw Failure(failure::FileAccess, texts::Format(texts::NoNewFolder, {temp}));
}

void RunFolder::DeleteFiles(const std::vector<std::string>& names) {
    if (!exists_) return;
    process_.ForEachAtOnce(
        names.size(), [&](std::size_t i, unsigned) { Try([&] { files_.DeleteFile(path_ + names[i]); }); },
        [](std::size_t) {});
}

void RunFolder::Remove() {
    if (!exists_) return;
    lock_.reset();
    try {
        DeleteFiles(files_.FilesIn(path_.substr(0, path_.size() - 1)));
        files_.RemoveFolder(path_.substr(0, path_.size() - 1));
        exists_ = false;
        path_.clear();
    } catch (const Failure&) {
        // Left for a later try; the run's end must not fail over it.
    } catch (const std::bad_alloc&) {
    }
}

bool IsRunFolderName(const std::string& name) {
    constexpr std::size_t prefix = 8, digits = 8;  // "Typloom-", the process number in hex
    if (name.size() < prefix + digits || name.compare(0, prefix, "Typloom-") != 0) return false;
    for (std::size_t i = prefix; i < prefix + digits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) || std::islower(static_cast<unsigned char>(name[i])))
            return false;
    if (name.size() == prefix + digits) return true;
    if (name[prefix + digits] != '-' || name.size() == prefix + digits + 1) return false;
    for (std::size_t i = prefix + digits + 1; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

void RemoveEndedRunFolders(interfaces::FileSystem& files, const std::string& temp, const RunFolder& own,
                           interfaces::RunLog& log) {
    std::vector<std::string> folders;
    try {
        folders = files.FoldersIn(temp.substr(0, temp.size() - 1));
    } catch (const Failure&) {
        return;
    }
    for (const std::string& name : folders) {
        if (!IsRunFolderName(name)) continue;
        const std::string folder = temp + name;
        if (own.Path() == folder + "\\") continue;
        try {
            // Fails while the run that made the folder holds it, and for a folder without one.
            files.DeleteFile(folder + "\\" + LockFileName);
            for (const std::string& file : files.FilesIn(folder)) files.DeleteFile(folder + "\\" + file);
            files.RemoveFolder(folder);
            log.Line(texts::Format(texts::LogStaleFolder, {folder}));
        } catch (const Failure&) {
        }
    }
}

}  // namespace typloom::package
