#include "package/run_folder.h"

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
            exists_ = true;
            path_ = folder + "\\";
            return;
        }
    }
    throw Failure(failure::FileAccess, texts::Format(texts::NoNewFolder, {temp}));
}

void RunFolder::DeleteFiles(const std::vector<std::string>& names) {
    if (!exists_) return;
    for (const std::string& name : names) {
        try {
            files_.DeleteFile(path_ + name);
        } catch (const Failure&) {
        }
    }
}

void RunFolder::Remove() {
    if (!exists_) return;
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

}  // namespace typloom::package
