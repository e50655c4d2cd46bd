#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "interfaces/failure.h"
#include "interfaces/platform.h"
#include "interfaces/run_log.h"
#include "package/failed_files.h"
#include "package/run_folder.h"

namespace typloom::package {

// The package reader's module: its state and the scan and extraction of the package.
class modSelfExtract {
public:
    modSelfExtract(interfaces::Platform& p, RunFolder& folder, interfaces::RunLog& log)
        : p_(p), folder_(folder), log_(log) {}

    std::int16_t FileCount = 0;
    std::string ReadmeFile;
    std::string LicenseFile;
    // Why an entry could not be extracted whole, by its name; such an entry left no file. Start
    // hands it on to the package state.
    FailedFiles ExtractFailures;
    // Set by a close that arrives while the package is extracted: the entries not yet written
    // are left alone, and the load ends without a report.
    bool Cancelled = false;

    // The run's own folder, ending in "\"; empty until it is made.
    const std::string& ExtractFolder() const { return folder_.Path(); }
    // Reads the trailer of the executable at `exePath`: FileCount and the names, entry 1 first,
    // appended to lstFiles. A damaged package throws Failure.
    void ScanPackage(const std::string& exePath, std::vector<std::string>& lstFiles);
    // Makes the run's own folder, a new one, inside the temporary folder, and removes the folders
    // there of runs that ended without removing theirs. Throws Failure when the temporary folder
    // is unknown or no folder can be made there.
    void MakeExtractFolder();
    // Writes every entry the scan found into the run's folder, yielding to pending messages after
    // each, until Cancelled; an entry that cannot be written whole leaves no file and is noted in
    // ExtractFailures.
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

    interfaces::Platform& p_;
    RunFolder& folder_;
    interfaces::RunLog& log_;
    std::string exe_;
    std::vector<Entry> entries_;
};

}  // namespace typloom::package
