#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "interfaces/file_system.h"

namespace typloom::doubles {

// Real files below a root folder. Windows paths map into it: "C:\a\b" is root/C/a/b,
// "\a" is root/C/a, and a bare name lies in root/C/cwd. Names can be made to fail. A path
// that Windows could not create (UncreatablePath) fails every operation with InvalidName, and
// does not exist for FileExists; the test helpers Put, Get and Has take any path.
class DiskFiles : public interfaces::FileSystem {
public:
    explicit DiskFiles(std::filesystem::path root);
    ~DiskFiles() override;

    std::filesystem::path Map(const std::string& windowsPath) const;
    // Helpers for tests: write or read a file by its Windows path.
    void Put(const std::string& windowsPath, std::string_view bytes);
    std::string Get(const std::string& windowsPath) const;
    bool Has(const std::string& windowsPath) const;
    // Makes `windowsPath` a link to the folder `target` (a symbolic link, as a junction is on
    // Windows): operations through it reach the target's files.
    void PutFolderLink(const std::string& windowsPath, const std::string& target);

    std::set<std::string> failOpen, failWrite, failCopy, failMove, failDelete, failCreateFolder;  // Windows paths
    // A copy onto a path of failCopy leaves half the file, as a disk that fills up does.
    bool partialCopy = false;
    // Files another program holds open without sharing: writing, copying onto and deleting them
    // fail with the system's sharing violation, moving onto them as if access were denied.
    std::set<std::string> held;
    static constexpr long SharingViolation = 32;  // the system's ERROR_SHARING_VIOLATION
    static constexpr long AccessDenied = 5;       // the system's ERROR_ACCESS_DENIED
    // Moves asked for at the next restart, in order: (from, to); `to` empty for a deletion.
    std::vector<std::pair<std::string, std::string>> atRestart;
    bool failAtRestart = false;
    // "write <path>", "copy <from> <to>", "move <from> <to>", "delete <path>", "mkdir <path>",
    // "mkdir private <path>", "inherit <path>" (InheritPermissions), "hold <path>", "rmdir <path>"
    std::vector<std::string> log;
    // The files created for others to read while they are written, in order.
    std::vector<std::string> sharedForReading;
    // Bytes that writes may still add, as on a disk that fills up; none: unlimited.
    std::optional<std::uint64_t> freeSpace;
    static constexpr long DiskFull = 112;  // the system's ERROR_DISK_FULL
    static constexpr long InvalidName = 123;  // the system's ERROR_INVALID_NAME

    std::unique_ptr<interfaces::ReadableFile> OpenRead(const std::string& path) override;
    std::unique_ptr<interfaces::WritableFile> Create(const std::string& path) override;
    // As Create (nothing here shares or locks files), noted in sharedForReading.
    std::unique_ptr<interfaces::WritableFile> CreateSharedForReading(const std::string& path) override;
    std::string ReadBytes(const std::string& path) override;
    void CopyFile(const std::string& from, const std::string& to) override;
    bool CopyToNewFile(const std::string& from, const std::string& to) override;
    // Fails for a destination in failMove, or on another drive letter than the source.
    void MoveFile(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool InUse(const std::string& path) override { return held.count(path) != 0; }
    bool CreateFolder(const std::string& path) override;
    // Made as CreateFolder makes it; only the log says it was to be private.
    bool CreatePrivateFolder(const std::string& path) override;
    // Likewise: the log says "mkdir program".
    bool CreateProgramFolder(const std::string& path) override;
    // Fails for a file that is not there.
    void InheritPermissions(const std::string& path) override;
    std::vector<std::string> FilesIn(const std::string& folder) override;
    std::vector<std::string> FoldersIn(const std::string& folder) override;
    // Holds nothing: the folder stays as changeable as before.
    std::unique_ptr<interfaces::HeldFolder> HoldFolder(const std::string& path) override;
    void RemoveFolder(const std::string& path) override;
    void MoveAtRestart(const std::string& from, const std::string& to) override;
    std::string FromAnsi(std::string_view bytes) override { return std::string(bytes); }
    std::string ToAnsi(std::string_view text) override { return std::string(text); }

    const std::filesystem::path& root() const { return root_; }

private:
    // The names of the folders, or of the files, directly inside a folder.
    std::vector<std::string> NamesIn(const std::string& folder, bool folders);
    // CreateFolder's work, noted in the log as `entry`.
    bool MakeFolder(const std::string& path, const std::string& entry);
    std::filesystem::path root_;
};

// A fresh, empty root under the system's temporary directory, removed by the DiskFiles.
std::filesystem::path MakeScratchRoot();

}  // namespace typloom::doubles
