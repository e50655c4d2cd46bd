#include "backends/win32/win32_files.h"

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "backends/win32/ansi.h"
#include "backends/win32/conventions.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_system.h"

#include <aclapi.h>
#include <sddl.h>

namespace typloom::win32 {
namespace {

// Large transfers go in pieces so that one call never gets a count beyond what it can take.
constexpr DWORD Piece = 16u << 20;

// `operation` is a pattern of texts.h: "%1" the path, "%2" the system's description.
[[noreturn]] void Fail(DWORD code, const char* operation, const std::string& path) {
    throw Failure(static_cast<long>(code), texts::Format(operation, {path, SystemMessage(code)}));
}

[[noreturn]] void FailLast(const char* operation, const std::string& path) {
    Fail(GetLastError(), operation, path);
}

// A path for the file calls: UTF-16, a long one in the form without the length limit.
std::wstring SystemPath(const std::string& path) { return Wide(FilePathForm(path)); }

class Win32ReadableFile : public interfaces::ReadableFile {
public:
    Win32ReadableFile(Handle h, std::string path) : h_(std::move(h)), path_(std::move(path)) {}

    std::int64_t Length() override {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(h_.get(), &size)) FailLast(texts::ReadingLengthFailed, path_);
        return size.QuadPart;
    }

    std::string ReadAt(std::int64_t offset, std::size_t count) override {
        // Refused before the buffer is made, so that a forged count costs no memory.
        CheckRange(offset, count);
        std::string bytes(count, '\0');
        ReadChecked(offset, bytes);
        return bytes;
    }

    void ReadInto(std::int64_t offset, std::span<char> into) override {
        CheckRange(offset, into.size());
        ReadChecked(offset, into);
    }

private:
    void CheckRange(std::int64_t offset, std::size_t count) {
        const std::int64_t length = Length();
        if (offset > length || count > static_cast<std::uint64_t>(length - offset))
            Fail(ERROR_HANDLE_EOF, texts::ReadingFailed, path_);
    }

    void ReadChecked(std::int64_t offset, std::span<char> into) {
        LARGE_INTEGER at;
        at.QuadPart = offset;
        if (!SetFilePointerEx(h_.get(), at, nullptr, FILE_BEGIN)) FailLast(texts::ReadingFailed, path_);
        std::size_t done = 0;
        while (done < into.size()) {
            DWORD want = static_cast<DWORD>(into.size() - done < Piece ? into.size() - done : Piece);
            DWORD got = 0;
            if (!::ReadFile(h_.get(), into.data() + done, want, &got, nullptr)) FailLast(texts::ReadingFailed, path_);
            if (got == 0) Fail(ERROR_HANDLE_EOF, texts::ReadingFailed, path_);
            done += got;
        }
    }

    Handle h_;
    std::string path_;
};

class Win32WritableFile : public interfaces::WritableFile {
public:
    Win32WritableFile(Handle h, std::string path) : h_(std::move(h)), path_(std::move(path)) {}

    void Write(std::string_view bytes) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD want = static_cast<DWORD>(bytes.size() - done < Piece ? bytes.size() - done : Piece);
            DWORD put = 0;
            if (!::WriteFile(h_.get(), bytes.data() + done, want, &put, nullptr)) FailLast(texts::WritingFailed, path_);
            if (put == 0) Fail(ERROR_WRITE_FAULT, texts::WritingFailed, path_);
            done += put;
        }
    }

private:
    Handle h_;
    std::string path_;
};

// `share` is what others may do with the file while it is open: FILE_SHARE_READ or nothing.
std::unique_ptr<interfaces::WritableFile> CreateForWriting(const std::string& path, DWORD share) {
    Handle h(CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                         nullptr));
    if (!h.valid()) FailLast(texts::CreatingFailed, path);
    return std::make_unique<Win32WritableFile>(std::move(h), path);
}

Handle OpenForReading(const std::string& path) {
    Handle h(CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) FailLast(texts::OpeningFailed, path);
    return h;
}

}  // namespace

std::unique_ptr<interfaces::ReadableFile> Win32Files::OpenRead(const std::string& path) {
    return std::make_unique<Win32ReadableFile>(OpenForReading(path), path);
}

std::unique_ptr<interfaces::WritableFile> Win32Files::Create(const std::string& path) {
    return CreateForWriting(path, 0);
}

std::unique_ptr<interfaces::WritableFile> Win32Files::CreateSharedForReading(const std::string& path) {
    return CreateForWriting(path, FILE_SHARE_READ);
}

std::string Win32Files::ReadBytes(const std::string& path) {
    Win32ReadableFile file(OpenForReading(path), path);
    const std::int64_t length = file.Length();
    // A file that does not fit the address space is refused, not read cut short.
    if (static_cast<std::uint64_t>(length) > std::string().max_size()) Fail(ERROR_NOT_ENOUGH_MEMORY, texts::ReadingFailed, path);
    return file.ReadAt(0, static_cast<std::size_t>(length));
}


void Win32Files::CopyFile(const std::string& from, const std::string& to) {
    if (!CopyFileW(SystemPath(from).c_str(), SystemPath(to).c_str(), FALSE)) {
        DWORD code = GetLastError();
        throw Failure(static_cast<long>(code), texts::Format(texts::CopyingFailed, {from, to, SystemMessage(code)}));
    }
}

bool Win32Files::CopyToNewFile(const std::string& from, const std::string& to) {
    if (CopyFileW(SystemPath(from).c_str(), SystemPath(to).c_str(), TRUE)) return true;
    DWORD code = GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) return false;
    throw Failure(static_cast<long>(code), texts::Format(texts::CopyingFailed, {from, to, SystemMessage(code)}));
}

void Win32Files::MoveFile(const std::string& from, const std::string& to) {
    // Without MOVEFILE_COPY_ALLOWED: across volumes the caller copies, knowing it does.
    if (!MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DWORD code = GetLastError();
        throw Failure(static_cast<long>(code), texts::Format(texts::MovingFailed, {from, to, SystemMessage(code)}));
    }
}

void Win32Files::DeleteFile(const std::string& path) {
    if (!DeleteFileW(SystemPath(path).c_str())) FailLast(texts::DeletingFailed, path);
}

bool Win32Files::InUse(const std::string& path) {
    // Opened alone, for reading only: refused with a sharing violation while anyone holds it.
    Handle file(CreateFileW(SystemPath(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

bool Win32Files::FileExists(const std::string& path) {
    DWORD attributes = GetFileAttributesW(SystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

bool MakeFolder(const std::string& path, SECURITY_ATTRIBUTES* security) {
    if (CreateDirectoryW(SystemPath(path).c_str(), security)) return true;
    DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return false;
    Fail(code, texts::CreatingFolderFailed, path);
}

// The SID of the process token's user as a string ("S-1-5-21-..."); `path` names the folder
// that needs it in a failure.
std::wstring ProcessUserSid(const std::string& path) {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened)) FailLast(texts::CreatingFolderFailed, path);
    Handle token(opened);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<char> user(size ? size : 1);
    if (!GetTokenInformation(token.get(), TokenUser, user.data(), size, &size))
        FailLast(texts::CreatingFolderFailed, path);
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text))
        FailLast(texts::CreatingFolderFailed, path);
    return LocalText(text).get();
}

// A folder whose descriptor is the SDDL text `sddl`. In the texts below, P: nothing inherited;
// OICI: each entry passes on to the files and folders made inside.
bool MakeFolderWith(const std::string& path, const std::wstring& sddl) {
    PSECURITY_DESCRIPTOR made = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &made, nullptr))
        FailLast(texts::CreatingFolderFailed, path);
    const LocalMemory descriptor(made);
    SECURITY_ATTRIBUTES security{sizeof security, descriptor.get(), FALSE};
    return MakeFolder(path, &security);
}

}  // namespace

bool Win32Files::CreateFolder(const std::string& path) { return MakeFolder(path, nullptr); }

bool Win32Files::CreatePrivateFolder(const std::string& path) {
    return MakeFolderWith(path, L"D:P(A;OICI;FA;;;" + ProcessUserSid(path) + L")(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)");
}

bool Win32Files::CreateProgramFolder(const std::string& path) {
    // FRFX: read and run, for the built-in Users.
    return MakeFolderWith(path, L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;FRFX;;;BU)");
}

void Win32Files::InheritPermissions(const std::string& path) {
    ACL empty;
    if (!InitializeAcl(&empty, sizeof empty, ACL_REVISION)) FailLast(texts::InheritingPermissionsFailed, path);
    std::wstring wide = SystemPath(path);
    const DWORD code = SetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT,
                                             DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                             nullptr, nullptr, &empty, nullptr);
    if (code != ERROR_SUCCESS) Fail(code, texts::InheritingPermissionsFailed, path);
}

namespace {

// The names of a folder's entries that are folders (`folders`) or files.
std::vector<std::string> EntriesIn(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    FindHandle search(FindFirstFileW(SystemPath(folder + "\\*").c_str(), &found));
    if (!search.valid()) {
        DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND) return names;
        Fail(code, texts::ListingFolderFailed, folder);
    }
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const DWORD kind = found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
        // A file that is a link is a file still: deleting it removes the link.
        if (folders ? kind == FILE_ATTRIBUTE_DIRECTORY : !(kind & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(Narrow(name));
    } while (FindNextFileW(search.get(), &found));
    DWORD code = GetLastError();
    if (code != ERROR_NO_MORE_FILES) Fail(code, texts::ListingFolderFailed, folder);
    return names;
}

}  // namespace

std::vector<std::string> Win32Files::FilesIn(const std::string& folder) { return EntriesIn(folder, false); }

std::vector<std::string> Win32Files::FoldersIn(const std::string& folder) { return EntriesIn(folder, true); }

namespace {

class Win32HeldFolder : public interfaces::HeldFolder {
public:
    explicit Win32HeldFolder(Handle h) : h_(std::move(h)) {}

private:
    Handle h_;
};

bool IsPlainFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

std::unique_ptr<interfaces::HeldFolder> Win32Files::HoldFolder(const std::string& path) {
    const std::wstring wide = SystemPath(path);
    Handle h(CreateFileW(wide.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h.valid()) {
        DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return nullptr;
        Fail(code, texts::OpeningFailed, path);
    }
    BY_HANDLE_FILE_INFORMATION held;
    if (!GetFileInformationByHandle(h.get(), &held)) FailLast(texts::OpeningFailed, path);
    // The entry by its name too: Wine opens what a Unix symbolic link points to, and reports the
    // link itself as a reparse point only by name.
    if (!IsPlainFolder(held.dwFileAttributes) || !IsPlainFolder(GetFileAttributesW(wide.c_str()))) return nullptr;
    return std::make_unique<Win32HeldFolder>(std::move(h));
}

void Win32Files::RemoveFolder(const std::string& path) {
    if (!RemoveDirectoryW(SystemPath(path).c_str())) FailLast(texts::RemovingFolderFailed, path);
}

void Win32Files::MoveAtRestart(const std::string& from, const std::string& to) {
    if (to.empty()) {
        // No destination: the system deletes the file then.
        if (!MoveFileExW(SystemPath(from).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
            FailLast(texts::DeletingAtRestartFailed, from);
        return;
    }
    if (!MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                     MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING)) {
        DWORD code = GetLastError();
        throw Failure(static_cast<long>(code),
                      texts::Format(texts::MovingAtRestartFailed, {from, to, SystemMessage(code)}));
    }
}

std::string Win32Files::FromAnsi(std::string_view bytes) { return win32::FromAnsi(bytes); }
std::string Win32Files::ToAnsi(std::string_view text) { return win32::ToAnsi(text); }

}  // namespace typloom::win32
