#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "package/failed_files.h"
#include "common/failure.h"
#include "platform/platform.h"

namespace typloom {

// The package reader's module: its state and the scan and extraction of the package.
class modSelfExtract {
public:
    explicit modSelfExtract(platform::Platform& p) : p_(p) {}

    std::int16_t FileCount = 0;
    // The run's own folder inside the temporary folder, ending in "\"; empty until it is made.
    std::string ExtractFolder;
    std::string ReadmeFile;
    std::string LicenseFile;
    // Why an entry could not be extracted whole, by its name; such an entry left no file. Start
    // hands it on to the package state.
    FailedFiles ExtractFailures;

    // Reads the trailer of the executable at AppPath: FileCount and the names, entry 1 first,
    // appended to lstFiles. A damaged package throws Failure.
    void ScanPackage(const std::string& AppPath, std::vector<std::string>& lstFiles);
    // Makes the run's own folder, a new one, inside the temporary folder: ExtractFolder.
    // Throws Failure when the temporary folder is unknown or no folder can be made there.
    void MakeExtractFolder();
    // Writes every entry the scan found into ExtractFolder, yielding to pending messages after
    // each; an entry that cannot be written whole leaves no file and is noted in ExtractFailures.
    void ExtractPackage();
    // Removes ExtractFolder and every file in it, if this run made it; skips what fails.
    void RemoveExtractFolder();
    // The system's temporary folder, or empty text when the system does not give it whole.
    std::string GetTempFolder();

private:
    // An entry as the scan found it, its name in UTF-8.
    struct Entry {
        std::string name;
        std::int64_t at;
        std::int32_t size;
    };
    void CopyEntry(platform::ReadableFile& installer, const Entry& entry);

    platform::Platform& p_;
    std::string exe_;
    std::vector<Entry> entries_;
    bool madeFolder_ = false;
};

// Appends "\" unless the text already ends in one; an empty text becomes "\".
std::string WithBackslash(std::string folder);

// The name of a run's own folder: from the process number, and the attempt when earlier names
// were taken.
std::string ExtractFolderName(std::uint32_t processId, int attempt);

}  // namespace typloom
