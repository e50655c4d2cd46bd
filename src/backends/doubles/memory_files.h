#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/file_system.h"

namespace typloom::doubles {

// A ReadableFile over bytes that the caller keeps alive.
class MemoryFile : public interfaces::ReadableFile {
public:
    explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}
    std::int64_t Length() override { return static_cast<std::int64_t>(bytes_.size()); }
    std::string ReadAt(std::int64_t offset, std::size_t count) override;

private:
    std::string_view bytes_;
};

// Files and folders in memory, for runs that must be fast (the fuzz targets): it behaves as
// DiskFiles does, but ignores ASCII case as Windows does. Paths are Windows paths with a drive
// ("C:\a\b"); drive roots always exist. A path that Windows could not create (UncreatablePath)
// fails every operation.
class MemoryFiles : public interfaces::FileSystem {
public:
    static constexpr long DiskFull = 112;     // the system's ERROR_DISK_FULL
    static constexpr long InvalidName = 123;  // the system's ERROR_INVALID_NAME

    // Bytes that writes may still add, as on a disk that fills up; none: unlimited.
    std::optional<std::uint64_t> freeSpace;
    // The folders made by CreatePrivateFolder, by their paths as asked for.
    std::vector<std::string> privateFolders;
    // The folders made by CreateProgramFolder.
    std::vector<std::string> programFolders;

    // Helpers for tests, taking any path: make a folder and the folders above it; put a file.
    void PutFolder(const std::string& path);
    void Put(const std::string& path, std::string_view bytes);
    // The file's bytes, or nullopt when there is none.
    std::optional<std::string> Get(const std::string& path) const;
    // Every file, by its path as first created, and every folder.
    std::vector<std::string> AllFiles() const;
    std::vector<std::string> AllFolders() const;

    std::unique_ptr<interfaces::ReadableFile> OpenRead(const std::string& path) override;
    std::unique_ptr<interfaces::WritableFile> Create(const std::string& path) override;
    // As Create: nothing here shares or locks files.
    std::unique_ptr<interfaces::WritableFile> CreateSharedForReading(const std::string& path) override {
        return Create(path);
    }
    std::string ReadBytes(const std::string& path) override;
    void CopyFile(const std::string& from, const std::string& to) override;
    void MoveFile(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    bool CreatePrivateFolder(const std::string& path) override;
    bool CreateProgramFolder(const std::string& path) override;
    // Files have no permissions here: fails only for a file that is not there.
    void InheritPermissions(const std::string& path) override;
    std::vector<std::string> FilesIn(const std::string& folder) override;
    // There are no links here.
    std::vector<std::string> FoldersIn(const std::string& folder) override;
    std::unique_ptr<interfaces::HeldFolder> HoldFolder(const std::string& path) override;
    void RemoveFolder(const std::string& path) override;
    // Nothing restarts here: scheduling fails.
    void MoveAtRestart(const std::string& from, const std::string& to) override;
    std::string FromAnsi(std::string_view bytes) override { return std::string(bytes); }
    std::string ToAnsi(std::string_view text) override { return std::string(text); }

private:
    struct File {
        std::string path;  // as first created
        std::shared_ptr<std::string> bytes;
    };
    // The key of a path: its components upper-cased, joined by "\", without a trailing one.
    static std::string Key(std::string_view path);
    static std::string ParentKey(const std::string& key);
    bool FolderExists(const std::string& key) const;
    const File& Existing(const std::string& path, const char* what) const;

    std::map<std::string, File> files_;
    std::map<std::string, std::string> folders_;  // key -> path as created
};

}  // namespace typloom::doubles
