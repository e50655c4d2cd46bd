/*
 * Plays a Windows file system on a real folder of the disk. Map turns each Windows path into one
 * below root_, with a folder per drive letter, and the operations then act on the real files
 * there. Before they touch the disk they consult the settings a test has made: names Windows
 * cannot create, held files, failures by path, and the free space that all writers share. An
 * operation that logs does so ahead of its own checks, so log also holds attempts that were
 * refused. The folder and all it holds go with the object.
 */
#include "backends/doubles/disk_files.h"

#include <cctype>
#include <fstream>
#include <random>

#include "interfaces/failure.h"
#include "backends/doubles/windows_names.h"

namespace typloom::doubles {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw Failure(failure::FileAccess, what + " \"" + path + "\" failed");
}

// The path is matched as text, before Map: "C:/a" is not held when the set names "C:\a".
void FailIfHeld(const std::set<std::string>& held, const std::string& what, const std::string& path) {
    if (held.count(path))
        throw Failure(DiskFiles::SharingViolation, what + " \"" + path + "\": The process cannot access the file "
                                                   "because it is being used by another process.");
}

// Refuses, as the system does, a path that names no file Windows can create.
void CheckCreatable(const std::string& path) {
    if (auto fault = UncreatablePath(path))
        throw Failure(DiskFiles::InvalidName, "\"" + path + "\": The filename, directory name, or volume label "
                                              "syntax is incorrect (" + *fault + ").");
}

class DiskFile : public interfaces::ReadableFile {
public:
    DiskFile(fs::path p, std::string shown) : path_(std::move(p)), shown_(std::move(shown)) {
        in_.open(path_, std::ios::binary);
        if (!in_) Fail("Opening", shown_);
    }
    std::int64_t Length() override { return static_cast<std::int64_t>(fs::file_size(path_)); }
    std::string ReadAt(std::int64_t offset, std::size_t count) override {
        // The range is checked before the buffer is made, so an absurd count fails as a read
        // outside the file and not for want of memory.
        const std::int64_t length = Length();
        if (offset < 0 || offset > length || count > static_cast<std::uint64_t>(length - offset))
            Fail("Reading outside", shown_);
        std::string bytes(count, '\0');
        ReadInto(offset, bytes);
        return bytes;
    }
    void ReadInto(std::int64_t offset, std::span<char> into) override {
        const std::int64_t length = Length();
        // Subtracting avoids the overflow that offset + size could bring, and the first two tests
        // keep the difference from being negative. In a file of 10 bytes, 7 bytes at 4 fail (7 >
        // 6), while 0 bytes at 10 pass.
        if (offset < 0 || offset > length || into.size() > static_cast<std::uint64_t>(length - offset))
            Fail("Reading outside", shown_);
        // A short read leaves the stream in a failed state, in which seekg does nothing; without
        // clearing it, every later read would fail too.
        in_.clear();
        in_.seekg(offset);
        in_.read(into.data(), static_cast<std::streamsize>(into.size()));
        if (static_cast<std::size_t>(in_.gcount()) != into.size()) Fail("Reading", shown_);
    }

private:
    fs::path path_;
    std::string shown_;
    std::ifstream in_;
};

}  // namespace

// Writes through to the disk; a limited freeSpace fills up as a real disk does, part of the
// bytes written before the failure.
class DiskWritable : public interfaces::WritableFile {
public:
    // Holds the DiskFiles by reference, for its free space, so that object must outlive this one.
    // Opening already empties an existing file, before any Write.
    DiskWritable(DiskFiles& files, const fs::path& p, std::string shown) : files_(files), shown_(std::move(shown)) {
        out_.open(p, std::ios::binary | std::ios::trunc);
        if (!out_) Fail("Writing", shown_);
    }
    void Write(std::string_view bytes) override {
        std::size_t fits = bytes.size();
        // With 10 bytes free, a write of 25 puts 10 on the disk, leaves freeSpace at 0 and throws
        // DiskFull; after that only an empty write succeeds. Without freeSpace there is no limit.
        if (files_.freeSpace && *files_.freeSpace < fits) fits = static_cast<std::size_t>(*files_.freeSpace);
        out_.write(bytes.data(), static_cast<std::streamsize>(fits));
        // Brings the bytes to the file before a failure is thrown, so a test finds the partial
        // file, and lets a real disk error show in the stream's state below.
        out_.flush();
        if (files_.freeSpace) *files_.freeSpace -= fits;
        if (fits < bytes.size())
            throw Failure(DiskFiles::DiskFull, "Writing \"" + shown_ + "\": There is not enough space on the disk.");
        if (!out_) Fail("Writing", shown_);
    }

private:
    DiskFiles& files_;
    std::string shown_;
    std::ofstream out_;
};

fs::path MakeScratchRoot() {
    std::random_device rd;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("typloom-test-" + std::to_string(rd()));
        // False means that the folder exists already, perhaps from another run, so another number
        // is tried; a real error throws and ends the loop.
        if (fs::create_directory(p)) return p;
    }
}

// C is the only drive at first. A file on D: cannot be created until something such as Put has
// made that drive's folder.
DiskFiles::DiskFiles(fs::path root) : root_(std::move(root)) { fs::create_directories(root_ / "C" / "cwd"); }

DiskFiles::~DiskFiles() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ec);
}

// "D:\a\b" becomes D/a/b below the root, "\a" becomes C/a, and "a" becomes C/cwd/a. A path with a
// drive but no backslash, such as "C:a", starts at the drive's root and not in cwd.
fs::path DiskFiles::Map(const std::string& windowsPath) const {
    std::string p = windowsPath;
    fs::path base;
    if (p.size() >= 2 && p[1] == ':') {
        base = root_ / std::string(1, p[0]);
        p = p.substr(2);
    } else if (!p.empty() && p[0] == '\\') {
        base = root_ / "C";
    } else {
        base = root_ / "C" / "cwd";
    }
    // The leading slashes must go after this: joining a base with a path that starts with one
    // would drop the base and lead out of the root.
    for (char& c : p)
        if (c == '\\') c = '/';
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    return p.empty() ? base : base / p;
}

// Sets up a file for a test: it makes missing parent folders and passes by the log, the held
// files, the set failures and freeSpace, unlike Create.
void DiskFiles::Put(const std::string& windowsPath, std::string_view bytes) {
    fs::path p = Map(windowsPath);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A missing file reads as empty text, so the callers that must tell the two apart ask Has first.
std::string DiskFiles::Get(const std::string& windowsPath) const {
    std::ifstream in(Map(windowsPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool DiskFiles::Has(const std::string& windowsPath) const { return fs::is_regular_file(Map(windowsPath)); }

void DiskFiles::PutFolderLink(const std::string& windowsPath, const std::string& target) {
    fs::path p = Map(windowsPath);
    fs::create_directories(p.parent_path());
    fs::create_directory_symlink(Map(target), p);
}

std::unique_ptr<interfaces::ReadableFile> DiskFiles::OpenRead(const std::string& path) {
    CheckCreatable(path);
    if (failOpen.count(path) || !Has(path)) Fail("Opening", path);
    return std::make_unique<DiskFile>(Map(path), path);
}

std::unique_ptr<interfaces::WritableFile> DiskFiles::Create(const std::string& path) {
    log.push_back("write " + path);
    CheckCreatable(path);
    FailIfHeld(held, "Writing", path);
    fs::path p = Map(path);
    // The parent folder must exist already, as on Windows; it is not made here.
    if (failWrite.count(path) || !fs::is_directory(p.parent_path()) || fs::is_directory(p)) Fail("Writing", path);
    return std::make_unique<DiskWritable>(*this, p, path);
}

std::unique_ptr<interfaces::WritableFile> DiskFiles::CreateSharedForReading(const std::string& path) {
    auto file = Create(path);
    // Reached only when Create succeeded, so refused files are not listed.
    sharedForReading.push_back(path);
    return file;
}

std::string DiskFiles::ReadBytes(const std::string& path) {
    CheckCreatable(path);
    if (failOpen.count(path) || !Has(path)) Fail("Opening", path);
    return Get(path);
}


void DiskFiles::CopyFile(const std::string& from, const std::string& to) {
    log.push_back("copy " + from + " " + to);
    CheckCreatable(from);
    CheckCreatable(to);
    fs::path dst = Map(to);
    FailIfHeld(held, "Copying to", to);
    // Must come before the plain failure below, which the same set triggers. A source of 9 bytes
    // leaves 4 at the destination.
    if (failCopy.count(to) && partialCopy && Has(from)) {
        const std::string bytes = Get(from);
        Put(to, bytes.substr(0, bytes.size() / 2));
        throw Failure(DiskFull, "Copying to \"" + to + "\": There is not enough space on the disk.");
    }
    if (failCopy.count(to) || !Has(from) || !fs::is_directory(dst.parent_path()) || fs::is_directory(dst))
        Fail("Copying to", to);
    std::error_code ec;
    // Like the system's copy, a file is not copied onto itself (removing it first would lose it).
    if (fs::equivalent(Map(from), dst, ec)) Fail("Copying to", to);
    // Some standard libraries refuse overwrite_existing onto an existing file; replace by hand.
    fs::remove(dst, ec);
    // This call overwrites the error of the removal above, but a destination that could not be
    // removed still makes the copy fail, since it is not told to overwrite.
    fs::copy_file(Map(from), dst, ec);
    if (ec) Fail("Copying to", to);
}

bool DiskFiles::CopyToNewFile(const std::string& from, const std::string& to) {
    // As the system's copy that fails if the destination exists: a folder of that name counts too.
    std::error_code ec;
    // A copy turned down here leaves no line in log.
    if (fs::exists(Map(to), ec)) return false;
    CopyFile(from, to);
    return true;
}

void DiskFiles::MoveFile(const std::string& from, const std::string& to) {
    log.push_back("move " + from + " " + to);
    CheckCreatable(from);
    CheckCreatable(to);
    fs::path dst = Map(to);
    // The system refuses to replace a file another program holds as if access were denied.
    if (held.count(to)) throw Failure(AccessDenied, "Moving to \"" + to + "\": Access is denied.");
    // Only the first characters are compared, in either case: "C:\a" to "D:\a" is refused, since a
    // plain rename does not cross volumes.
    const bool sameDrive = !from.empty() && !to.empty() && std::toupper(static_cast<unsigned char>(from[0])) ==
                                                              std::toupper(static_cast<unsigned char>(to[0]));
    if (failMove.count(to) || !sameDrive || !Has(from) || !fs::is_directory(dst.parent_path()) ||
        fs::is_directory(dst))
        Fail("Moving to", to);
    std::error_code ec;
    fs::rename(Map(from), dst, ec);
    if (ec) Fail("Moving to", to);
}

void DiskFiles::DeleteFile(const std::string& path) {
    log.push_back("delete " + path);
    CheckCreatable(path);
    FailIfHeld(held, "Deleting", path);
    if (failDelete.count(path) || !Has(path)) Fail("Deleting", path);
    fs::remove(Map(path));
}

// A name that Windows cannot create answers false here, where the other operations throw.
bool DiskFiles::FileExists(const std::string& path) { return !UncreatablePath(path) && Has(path); }

bool DiskFiles::CreateFolder(const std::string& path) { return MakeFolder(path, "mkdir " + path); }

bool DiskFiles::CreatePrivateFolder(const std::string& path) { return MakeFolder(path, "mkdir private " + path); }

bool DiskFiles::CreateProgramFolder(const std::string& path) { return MakeFolder(path, "mkdir program " + path); }

// The three kinds of folder differ only in their log entry. The result is true for a folder made
// now and false when the name is taken, even by a file; a missing parent throws.
bool DiskFiles::MakeFolder(const std::string& path, const std::string& entry) {
    log.push_back(entry);
    CheckCreatable(path);
    fs::path p = Map(path);
    if (failCreateFolder.count(path) || !fs::is_directory(p.parent_path())) Fail("Creating the folder", path);
    if (fs::exists(p)) return false;
    std::error_code ec;
    if (!fs::create_directory(p, ec) || ec) Fail("Creating the folder", path);
    return true;
}

// Changes no permissions: it logs the call and fails unless the path is a file.
void DiskFiles::InheritPermissions(const std::string& path) {
    log.push_back("inherit " + path);
    CheckCreatable(path);
    if (!Has(path)) Fail("Setting the permissions of", path);
}

std::vector<std::string> DiskFiles::NamesIn(const std::string& folder, bool folders) {
    CheckCreatable(folder);
    if (!fs::is_directory(Map(folder))) Fail("Listing the folder", folder);
    std::vector<std::string> names;
    // The names come without their folder and in no fixed order. A link to a folder is left out of
    // the folders, so a caller that walks down does not leave the tree through it.
    for (const auto& item : fs::directory_iterator(Map(folder)))
        if (folders ? item.is_directory() && !item.is_symlink() : item.is_regular_file())
            names.push_back(item.path().filename().string());
    return names;
}

std::unique_ptr<interfaces::HeldFolder> DiskFiles::HoldFolder(const std::string& path) {
    log.push_back("hold " + path);
    CheckCreatable(path);
    const fs::path p = Map(path);
    // The link is tested by itself because is_directory follows it and would accept its target.
    if (fs::is_symlink(p) || !fs::is_directory(p)) return nullptr;
    return std::make_unique<interfaces::HeldFolder>();
}

std::vector<std::string> DiskFiles::FilesIn(const std::string& folder) { return NamesIn(folder, false); }

std::vector<std::string> DiskFiles::FoldersIn(const std::string& folder) { return NamesIn(folder, true); }

void DiskFiles::MoveAtRestart(const std::string& from, const std::string& to) {
    log.push_back("at restart " + from + " " + to);
    if (failAtRestart || !Has(from)) Fail("Scheduling the move of", from);
    // The move is only noted; the file stays where it is.
    atRestart.emplace_back(from, to);
}

void DiskFiles::RemoveFolder(const std::string& path) {
    log.push_back("rmdir " + path);
    CheckCreatable(path);
    fs::path p = Map(path);
    std::error_code ec;
    // The order matters: is_empty throws its own error on a missing path, so is_directory goes
    // first. A folder that still holds something is refused, never emptied.
    if (!fs::is_directory(p) || !fs::is_empty(p) || !fs::remove(p, ec)) Fail("Removing the folder", path);
}

}  // namespace typloom::doubles
