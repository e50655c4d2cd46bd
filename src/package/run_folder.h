#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/file_system.h"
#include "interfaces/process.h"
#include "interfaces/run_log.h"

namespace typloom::package {

// The run's own folder inside the temporary folder: made new by this run, private to its user,
// the system and the administrators, so that nothing else writes there, and removed with
// everything in it when the object goes away. Every removal acts inside this folder only, and
// does nothing while the folder does not exist. While the run goes on, the folder's lock file is
// held open, so that no other run can delete it: a folder whose lock file can be deleted belongs
// to a run that has ended. The lock file is removed last, so that a folder without one holds
// nothing.
class RunFolder {
public:
    // Deletions run on the process's workers.
    RunFolder(interfaces::FileSystem& files, interfaces::Process& process) : files_(files), process_(process) {}
    ~RunFolder() { Remove(); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // Makes a new folder inside `temp` (ending in "\"), named from the process number, with its
    // lock file. Throws Failure when no new folder can be made there.
    void Make(const std::string& temp, std::uint32_t processId);
    bool Exists() const { return exists_; }
    // The folder, ending in "\"; empty while it does not exist.
    const std::string& Path() const { return path_; }
    // Deletes the files of these names inside the folder, skipping what fails.
    void DeleteFiles(const std::vector<std::string>& names);
    // Removes every file in the folder, the lock file last, then the folder; what fails is
    // skipped, and the lock file and the folder stay while anything else does.
    void Remove();

private:
    interfaces::FileSystem& files_;
    interfaces::Process& process_;
    std::string path_;
    bool exists_ = false;
    std::unique_ptr<interfaces::WritableFile> lock_;
};

// The name of the lock file in a run's folder.
inline constexpr char LockFileName[] = "typloom.lock";

// True for a name that ExtractFolderName gives.
bool IsRunFolderName(const std::string& name);

// Removes the folders in `temp` (ending in "\") that runs which have ended left behind (cut off
// before they could remove them): those named as run folders whose lock file can be deleted, and
// those left empty without one. Never the run's own, and never through a link: a link of such a
// name is left as it is. Skips what fails; notes each folder removed in the log.
void RemoveEndedRunFolders(interfaces::FileSystem& files, const std::string& temp, const RunFolder& own,
                           interfaces::RunLog& log);

// The name of a run's own folder: from the process number, and the attempt when earlier names
// were taken.
std::string ExtractFolderName(std::uint32_t processId, int attempt);

}  // namespace typloom::package
