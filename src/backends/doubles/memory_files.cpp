#include "backends/doubles/memory_files.h"

#include "interfaces/failure.h"
#include "backends/doubles/windows_names.h"

namespace typloom::doubles {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw Failure(failure::FileAccess, what + " \"" + path + "\" failed");
}

void CheckCreatable(const std::string& path) {
    if (auto fault = UncreatablePath(path))
        throw Failure(MemoryFiles::InvalidName, "\"" + path + "\": The filename, directory name, or volume label "
                                                "syntax is incorrect (" + *fault + ").");
}

// The last component of a file's path.
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

class MemoryReader : public interfaces::ReadableFile {
public:
    explicit MemoryReader(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)), file_(*bytes_) {}
    std::int64_t Length() override { return file_.Length(); }
    std::string ReadAt(std::int64_t offset, std::size_t count) override { return file_.ReadAt(offset, count); }

private:
    std::shared_ptr<const std::string> bytes_;
    MemoryFile file_;
};

}  // namespace

std::string MemoryFile::ReadAt(std::int64_t offset, std::size_t count) {
    const std::int64_t length = Length();
    if (offset < 0 || offset > length || count > static_cast<std::uint64_t>(length - offset))
        throw Failure(failure::FileAccess, "Reading " + std::to_string(count) + " bytes at offset " +
                                               std::to_string(offset) + " outside the file");
    return std::string(bytes_.substr(static_cast<std::size_t>(offset), count));
}

// Appends to the file's bytes; a limited freeSpace fills up as a real disk does.
class MemoryWritable : public interfaces::WritableFile {
public:
    MemoryWritable(MemoryFiles& files, std::shared_ptr<std::string> bytes, std::string shown)
        : files_(files), bytes_(std::move(bytes)), shown_(std::move(shown)) {}
    void Write(std::string_view bytes) override {
        std::size_t fits = bytes.size();
        if (files_.freeSpace && *files_.freeSpace < fits) fits = static_cast<std::size_t>(*files_.freeSpace);
        bytes_->append(bytes.substr(0, fits));
        if (files_.freeSpace) *files_.freeSpace -= fits;
        if (fits < bytes.size())
            throw Failure(MemoryFiles::DiskFull, "Writing \"" + shown_ + "\": There is not enough space on the disk.");
    }

private:
    MemoryFiles& files_;
    std::shared_ptr<std::string> bytes_;
    std::string shown_;
};

std::string MemoryFiles::Key(std::string_view path) {
    std::string key;
    while (!path.empty()) {
        const std::size_t end = path.find_first_of("\\/");
        std::string_view component = path.substr(0, end);
        if (!component.empty()) {
            if (!key.empty()) key += '\\';
            for (char c : component) key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        if (end == std::string_view::npos) break;
        path.remove_prefix(end + 1);
    }
    return key;
}

std::string MemoryFiles::ParentKey(const std::string& key) {
    const std::size_t slash = key.rfind('\\');
    return slash == std::string::npos ? std::string() : key.substr(0, slash);
}

bool MemoryFiles::FolderExists(const std::string& key) const {
    const bool driveRoot = key.size() == 2 && key[1] == ':';
    return driveRoot || folders_.count(key) != 0;
}

const MemoryFiles::File& MemoryFiles::Existing(const std::string& path, const char* what) const {
    CheckCreatable(path);
    auto file = files_.find(Key(path));
    if (file == files_.end()) Fail(what, path);
    return file->second;
}

void MemoryFiles::PutFolder(const std::string& path) {
    const std::string key = Key(path);
    for (std::string k = key; !k.empty() && !FolderExists(k); k = ParentKey(k)) folders_.emplace(k, k);
    folders_[key] = path;
}

void MemoryFiles::Put(const std::string& path, std::string_view bytes) {
    const std::string key = Key(path);
    const std::string parent = ParentKey(key);
    if (!parent.empty()) PutFolder(parent);
    files_[key] = File{path, std::make_shared<std::string>(bytes)};
}

std::optional<std::string> MemoryFiles::Get(const std::string& path) const {
    auto file = files_.find(Key(path));
    if (file == files_.end()) return std::nullopt;
    return *file->second.bytes;
}

std::vector<std::string> MemoryFiles::AllFiles() const {
    std::vector<std::string> paths;
    for (const auto& [key, file] : files_) paths.push_back(file.path);
    return paths;
}

std::vector<std::string> MemoryFiles::AllFolders() const {
    std::vector<std::string> paths;
    for (const auto& [key, path] : folders_) paths.push_back(path);
    return paths;
}

std::unique_ptr<interfaces::ReadableFile> MemoryFiles::OpenRead(const std::string& path) {
    return std::make_unique<MemoryReader>(Existing(path, "Opening").bytes);
}

std::unique_ptr<interfaces::WritableFile> MemoryFiles::Create(const std::string& path) {
    CheckCreatable(path);
    const std::string key = Key(path);
    if (!FolderExists(ParentKey(key)) || FolderExists(key)) Fail("Writing", path);
    File& file = files_[key];
    if (file.path.empty()) file.path = path;
    file.bytes = std::make_shared<std::string>();
    return std::make_unique<MemoryWritable>(*this, file.bytes, path);
}

std::string MemoryFiles::ReadBytes(const std::string& path) { return *Existing(path, "Opening").bytes; }

void MemoryFiles::CopyFile(const std::string& from, const std::string& to) {
    CheckCreatable(to);
    const File& source = Existing(from, "Copying to");
    const std::string key = Key(to);
    // Like the system's copy, a file is not copied onto itself, nor onto a folder.
    if (!FolderExists(ParentKey(key)) || FolderExists(key) || key == Key(from)) Fail("Copying to", to);
    const std::string bytes = *source.bytes;
    if (freeSpace && *freeSpace < bytes.size())
        throw Failure(DiskFull, "Copying to \"" + to + "\": There is not enough space on the disk.");
    if (freeSpace) *freeSpace -= bytes.size();
    File& file = files_[key];
    if (file.path.empty()) file.path = to;
    file.bytes = std::make_shared<std::string>(bytes);
}

void MemoryFiles::MoveFile(const std::string& from, const std::string& to) {
    CheckCreatable(to);
    Existing(from, "Moving to");
    const std::string key = Key(to), source = Key(from);
    if (!FolderExists(ParentKey(key)) || FolderExists(key)) Fail("Moving to", to);
    if (key == source) return;
    File moved = files_[source];
    files_.erase(source);
    moved.path = to;
    files_[key] = std::move(moved);
}

void MemoryFiles::DeleteFile(const std::string& path) {
    Existing(path, "Deleting");
    files_.erase(Key(path));
}

bool MemoryFiles::FileExists(const std::string& path) { return !UncreatablePath(path) && files_.count(Key(path)); }

bool MemoryFiles::CreateFolder(const std::string& path) {
    CheckCreatable(path);
    const std::string key = Key(path);
    if (!FolderExists(ParentKey(key))) Fail("Creating the folder", path);
    if (FolderExists(key) || files_.count(key)) return false;
    folders_.emplace(key, path);
    return true;
}

bool MemoryFiles::CreatePrivateFolder(const std::string& path) {
    const bool made = CreateFolder(path);
    if (made) privateFolders.push_back(path);
    return made;
}

bool MemoryFiles::CreateProgramFolder(const std::string& path) {
    const bool made = CreateFolder(path);
    if (made) programFolders.push_back(path);
    return made;
}

void MemoryFiles::InheritPermissions(const std::string& path) { Existing(path, "Setting the permissions of"); }

std::unique_ptr<interfaces::HeldFolder> MemoryFiles::HoldFolder(const std::string& path) {
    CheckCreatable(path);
    if (!FolderExists(Key(path))) return nullptr;
    return std::make_unique<interfaces::HeldFolder>();
}

std::vector<std::string> MemoryFiles::FilesIn(const std::string& folder) {
    CheckCreatable(folder);
    const std::string key = Key(folder);
    if (!FolderExists(key)) Fail("Listing the folder", folder);
    std::vector<std::string> names;
    for (const auto& [fileKey, file] : files_)
        if (ParentKey(fileKey) == key) names.push_back(NameOf(file.path));
    return names;
}

std::vector<std::string> MemoryFiles::FoldersIn(const std::string& folder) {
    CheckCreatable(folder);
    const std::string key = Key(folder);
    if (!FolderExists(key)) Fail("Listing the folder", folder);
    std::vector<std::string> names;
    for (const auto& [folderKey, shown] : folders_)
        if (ParentKey(folderKey) == key) names.push_back(NameOf(shown));
    return names;
}

void MemoryFiles::MoveAtRestart(const std::string& from, const std::string&) { Fail("Scheduling the move of", from); }

void MemoryFiles::RemoveFolder(const std::string& path) {
    CheckCreatable(path);
    const std::string key = Key(path);
    bool empty = folders_.count(key) != 0;
    for (const auto& [fileKey, file] : files_)
        if (ParentKey(fileKey) == key) empty = false;
    for (const auto& [folderKey, shown] : folders_)
        if (ParentKey(folderKey) == key) empty = false;
    if (!empty) Fail("Removing the folder", path);
    folders_.erase(key);
}

}  // namespace typloom::doubles
