#pragma once
#include "interfaces/file_system.h"

namespace typloom::win32 {

// Files through kernel32's wide calls: paths in UTF-16, a long one in its extended-length form.
// Failures carry the system's error code and name the operation, the file (as the program
// gave it) and the system's reason.
class Win32Files : public interfaces::FileSystem {
public:
    std::unique_ptr<interfaces::ReadableFile> OpenRead(const std::string& path) override;
    std::unique_ptr<interfaces::WritableFile> Create(const std::string& path) override;
    std::unique_ptr<interfaces::WritableFile> CreateSharedForReading(const std::string& path) override;
    std::string ReadBytes(const std::string& path) override;
    void CopyFile(const std::string& from, const std::string& to) override;
    bool CopyToNewFile(const std::string& from, const std::string& to) override;
    void MoveFile(const std::string& from, const std::string& to) override;
    void DeleteFile(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool InUse(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
    // A protected DACL, made from SDDL: full access for the process token's user, SYSTEM and the
    // Administrators group, inherited by what is made inside.
    bool CreatePrivateFolder(const std::string& path) override;
    bool CreateProgramFolder(const std::string& path) override;
    // An empty DACL that is not protected: the system fills it with what the folder passes on.
    void InheritPermissions(const std::string& path) override;
    std::vector<std::string> FilesIn(const std::string& folder) override;
    // Reparse points (junctions, symbolic links) left out.
    std::vector<std::string> FoldersIn(const std::string& folder) override;
    // The entry itself (FILE_FLAG_OPEN_REPARSE_POINT), open without FILE_SHARE_DELETE, which a
    // rename or a removal needs.
    std::unique_ptr<interfaces::HeldFolder> HoldFolder(const std::string& path) override;
    void RemoveFolder(const std::string& path) override;
    // MoveFileExW's delayed form: the system keeps the pair in the registry (HKLM, so only an
    // administrator schedules) and acts on it at the next restart.
    void MoveAtRestart(const std::string& from, const std::string& to) override;
    std::string FromAnsi(std::string_view bytes) override;
    std::string ToAnsi(std::string_view text) override;
};

}  // namespace typloom::win32
