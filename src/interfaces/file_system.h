#pragma once
#include <cstdint>
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace typloom::interfaces {

// An open file read by byte position. Every call throws Failure on error.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    virtual std::int64_t Length() = 0;
    // Exactly `count` bytes at `offset`, or a Failure (also for a range outside the file).
    virtual std::string ReadAt(std::int64_t offset, std::size_t count) = 0;
    // The same, into the caller's buffer, filled exactly: a long copy reuses one buffer and
    // allocates nothing per piece.
    virtual void ReadInto(std::int64_t offset, std::span<char> into) {
        const std::string bytes = ReadAt(offset, into.size());
        std::copy(bytes.begin(), bytes.end(), into.begin());
    }
};

// A file being written from its start; closed when destroyed. Every call throws Failure on error.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    // Appends the bytes unchanged; all of them, or a Failure.
    virtual void Write(std::string_view bytes) = 0;
};

// A folder held open by its own entry; see FileSystem::HoldFolder.
class HeldFolder {
public:
    virtual ~HeldFolder() = default;
};

// Paths and texts are UTF-8; only FromAnsi and ToAnsi deal with the ANSI code page, for the
// package's own bytes.
// Every operation throws Failure (the system's number and message) when it fails.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<ReadableFile> OpenRead(const std::string& path) = 0;
    // Creates or replaces the file, empty, for writing. While it is open no other program can
    // open, replace or delete it.
    virtual std::unique_ptr<WritableFile> Create(const std::string& path) = 0;
    // The same, except that other programs may read the file while it is open (a log someone
    // follows as it grows); they still cannot write, replace or delete it.
    virtual std::unique_ptr<WritableFile> CreateSharedForReading(const std::string& path) = 0;
    // The whole file, raw bytes.
    virtual std::string ReadBytes(const std::string& path) = 0;
    // Copies, replacing a file of the destination's name.
    virtual void CopyFile(const std::string& from, const std::string& to) = 0;
    // Copies to a new file: false, and nothing changed, when a file of the destination's name
    // exists already.
    virtual bool CopyToNewFile(const std::string& from, const std::string& to) {
        if (FileExists(to)) return false;
        CopyFile(from, to);
        return true;
    }
    // Renames the file, replacing a file of the destination's name; fails, changing nothing, when
    // the two lie on different volumes (the bytes would have to be copied).
    virtual void MoveFile(const std::string& from, const std::string& to) = 0;
    virtual void DeleteFile(const std::string& path) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // True when another program holds the file open, so that it cannot be opened alone (a file
    // whose replacement the system refuses with "access denied" may be only that).
    virtual bool InUse(const std::string& path) {
        (void)path;
        return false;
    }
    // Makes a new folder. False, and nothing changed, when something of that name exists.
    virtual bool CreateFolder(const std::string& path) = 0;
    // The same, for a folder that only this process's user, the system and the administrators
    // may use: its permissions are its own, none come from the folder around it, and they pass
    // on to what is made inside. False when something of that name exists, so that a folder
    // made by someone else is never taken for one's own.
    virtual bool CreatePrivateFolder(const std::string& path) = 0;
    // The same, for a folder of a program that every user runs: only the system and the
    // administrators may change it or what is made inside, every user may read and run it.
    virtual bool CreateProgramFolder(const std::string& path) = 0;
    // Gives the file the permissions that its folder gives new files, in place of those it has:
    // a moved file keeps the ones it had where it was made.
    virtual void InheritPermissions(const std::string& path) = 0;
    // The names of the files (not folders) directly inside a folder.
    virtual std::vector<std::string> FilesIn(const std::string& folder) = 0;
    // The names of the folders directly inside a folder ("." and ".." left out). A link to a
    // folder (a junction or a symbolic link) is not one.
    virtual std::vector<std::string> FoldersIn(const std::string& folder) = 0;
    // Holds the folder by its own entry, never through a link: while it is held, nobody can
    // rename, remove or replace it, so that paths through it reach what is inside it. None when
    // the path names a link, or no folder.
    virtual std::unique_ptr<HeldFolder> HoldFolder(const std::string& path) = 0;
    // Removes an empty folder.
    virtual void RemoveFolder(const std::string& path) = 0;
    // Has the system move the file onto `to` (replacing it) at the next restart, or delete it
    // then (`to` empty). Throws Failure when it cannot be scheduled.
    virtual void MoveAtRestart(const std::string& from, const std::string& to) = 0;
    // Bytes in the ANSI code page (a packaged file name) to UTF-8, and back.
    virtual std::string FromAnsi(std::string_view bytes) = 0;
    virtual std::string ToAnsi(std::string_view text) = 0;

    // Deletes the file when there is one (a missing file is no failure).
    void DeleteIfThere(const std::string& path) {
        if (FileExists(path)) DeleteFile(path);
    }
    // Creates or replaces the file and writes the bytes unchanged.
    void WriteFile(const std::string& path, std::string_view bytes) { Create(path)->Write(bytes); }
};

}  // namespace typloom::interfaces
