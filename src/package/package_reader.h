#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/failure.h"
#include "interfaces/file_system.h"
#include "interfaces/process.h"
#include "interfaces/run_log.h"
#include "package/failed_files.h"
#include "package/run_folder.h"

namespace typloom::package {

// Reads the package out of the executable: the scan of its directory and the extraction of its
// entries into the run's folder.
class PackageReader {
public:
    // `yield` lets the window handle its pending messages between entries.
    PackageReader(interfaces::FileSystem& files, interfaces::Process& process, RunFolder& folder,
                  interfaces::RunLog& log, std::function<void()> yield)
        : files_(files), process_(process), folder_(folder), log_(log), yield_(std::move(yield)) {}

    // The number of entries the scan found.
    std::int16_t fileCount() const { return fileCount_; }
    // Why an entry could not be extracted whole, by its name; such an entry left no file. Start
    // hands it on to the package state.
    const FailedFiles& failures() const { return failures_; }
    FailedFiles TakeFailures() { return std::move(failures_); }
    // Called by a close that arrives while the package is extracted: the entries not yet written
    // are left alone, and the load ends without a report.
    void Cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }

    // Where the package begins in the executable: the length of the program before it. 0 before
    // the scan.
    std::int64_t PackageStart() const;
    // The run's own folder, ending in "\"; empty until it is made.
    const std::string& ExtractFolder() const { return folder_.Path(); }
    // Reads the trailer of the executable at `exePath`: fileCount() and the names, entry 1 first,
    // appended to `names`. A damaged package throws Failure.
    void ScanPackage(const std::string& exePath, std::vector<std::string>& names);
    // Makes the run's own folder, a new one, inside the temporary folder, and removes the folders
    // there of runs that ended without removing theirs. Throws Failure when the temporary folder
    // is unknown or no folder can be made there.
    void MakeExtractFolder();
    // Writes every entry the scan found into the run's folder, yielding after
    // each, until cancelled; an entry that cannot be written whole leaves no file and is noted in
    // failures().
    void ExtractPackage();
    // The system's temporary folder, ending in "\", or empty text when the system does not give
    // it whole.
    std::string GetTempFolder();

private:
    // An entry as the scan found it, its name in UTF-8.
    struct Entry {
        std::string name;
        std::int64_t at;
        std::int32_t size;
    };
    // Copies an entry's bytes through the buffer, piece by piece.
    void CopyEntry(interfaces::ReadableFile& installer, std::span<char> buffer, const Entry& entry);

    interfaces::FileSystem& files_;
    interfaces::Process& process_;
    RunFolder& folder_;
    interfaces::RunLog& log_;
    std::function<void()> yield_;
    std::string exe_;
    std::vector<Entry> entries_;
    std::int16_t fileCount_ = 0;
    FailedFiles failures_;
    bool cancelled_ = false;
};

}  // namespace typloom::package
