#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/file_system.h"

namespace typloom::package {

// The run's own folder inside the temporary folder: made new by this run, so that nothing else
// writes there, and removed with everything in it when the object goes away. Every removal acts
// inside this folder only, and does nothing while the folder does not exist.
class RunFolder {
public:
    explicit RunFolder(interfaces::FileSystem& files) : files_(files) {}
    ~RunFolder() { Remove(); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Makes a new folder inside `temp` (ending in "\"), named from the process number. Throws
    // Failure when no new folder can be made there.
    void Make(const std::string& temp, std::uint32_t processId);
    bool Exists() const { return exists_; }
    // The folder, ending in "\"; empty while it does not exist.
    const std::string& Path() const { return path_; }
    // Deletes the files of these names inside the folder, skipping what fails.
    void DeleteFiles(const std::vector<std::string>& names);
    // Removes every file in the folder, then the folder, skipping what fails.
    void Remove();

private:
    interfaces::FileSystem& files_;
    std::string path_;
    bool exists_ = false;
};

// The name of a run's own folder: from the process number, and the attempt when earlier names
// were taken.
std::string ExtractFolderName(std::uint32_t processId, int attempt);

}  // namespace typloom::package
