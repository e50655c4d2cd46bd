#include "package/run_folder.h"

#include <algorithm>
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
    Failure failed(failure::FileAccess, texts::Format(texts::NoNewFolder, {temp}));
    for (int attempt = 0; attempt < FolderAttempts; ++attempt) {
        const std::string folder = temp + ExtractFolderName(processId, attempt);
        if (!files_.CreatePrivateFolder(folder)) continue;
        try {
            lock_ = files_.Create(folder + "\\" + LockFileName);
        } catch (const Failure& f) {
            // Until its lock file is made, another run may remove the folder as an ended run's,
            // empty and without one: the next name is tried.
            Try([&] { files_.RemoveFolder(folder); });
            failed = f;
            continue;
        }
        exists_ = true;
        path_ = folder + "\\";
        return;
    }
    throw failed;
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
        const std::string folder = path_.substr(0, path_.size() - 1);
        std::vector<std::string> names = files_.FilesIn(folder);
        std::erase(names, std::string(LockFileName));
        DeleteFiles(names);
        // The lock file goes last, and only from a folder that holds nothing else: a folder
        // without one holds nothing. (Once let go, another run may have deleted it already.)
        names = files_.FilesIn(folder);
        if (names.size() > 1 || (names.size() == 1 && names[0] != LockFileName)) return;
        if (!names.empty()) files_.DeleteFile(path_ + LockFileName);
        files_.RemoveFolder(folder);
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
            // Held, so that a folder replaced by a link since it was listed is never entered.
            std::unique_ptr<interfaces::HeldFolder> held = files.HoldFolder(folder);
            if (!held) continue;
            std::vector<std::string> names = files.FilesIn(folder);
            const auto lock = std::find(names.begin(), names.end(), LockFileName);
            if (lock != names.end()) {
                // Fails while the run that made the folder holds it.
                files.DeleteFile(folder + "\\" + LockFileName);
                names.erase(lock);
                for (const std::string& file : names) files.DeleteFile(folder + "\\" + file);
            } else if (!names.empty()) {
                continue;  // not known to be a run's
            }
            // Let go first: the system removes no folder that is held.
            held.reset();
            files.RemoveFolder(folder);
            log.Line(texts::Format(texts::LogStaleFolder, {folder}));
        } catch (const Failure&) {
        }
    }
}

}  // namespace typloom::package
