/*
 * Reads and writes files of this machine and turns what goes wrong into a Failure with the path.
 * The reading helpers all go through LocalFile, which finds its position anew for each read.
 * OutputFile collects its bytes in a temporary file that replaces the target only on Commit; until
 * then the target is untouched.
 */
#include "pack/local_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "interfaces/failure.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace typloom::pack {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw Failure(failure::FileAccess, path + ": " + what);
}

// A stream need not set errno when it fails. The constructors and Commit therefore clear it first,
// so that an older error is not reported as the reason.
std::string Reason() {
    return errno ? std::strerror(errno) : "input/output error";
}

}  // namespace

std::filesystem::path LocalPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string BaseName(std::string_view path) {
#ifdef _WIN32
    constexpr std::string_view separators = "/\\:";
#else
    constexpr std::string_view separators = "/";
#endif
    // A path without a separator is returned whole; one that ends in a separator gives an empty
    // name.
    auto last = path.find_last_of(separators);
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

LocalFile::LocalFile(std::string path) : path_(std::move(path)) {
    // A folder opens for reading on some systems and then has no sensible length.
    std::error_code ec;
    const auto status = std::filesystem::status(LocalPath(path_), ec);
    // A missing file or a failed status query goes on to the open below, which reports the reason.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        Fail(path_, "not a file");
    errno = 0;
    stream_.open(LocalPath(path_), std::ios::binary);
    if (!stream_) Fail(path_, "cannot open: " + Reason());
}

std::int64_t LocalFile::Length() {
    // A stream that has failed or met the end refuses to seek until its state is cleared.
    stream_.clear();
    stream_.seekg(0, std::ios::end);
    std::streamoff length = stream_.tellg();
    if (!stream_ || length < 0) Fail(path_, "cannot tell its length");
    return length;
}

// Length also clears the stream and moves it to the end, so the seek must come after it. With a
// length of 100, 11 bytes at offset 90 are refused, while 0 bytes at 100 give an empty string.
std::string LocalFile::ReadAt(std::int64_t offset, std::size_t count) {
    std::int64_t length = Length();
    if (offset < 0 || offset > length || count > static_cast<std::uint64_t>(length - offset))
        Fail(path_, "no " + std::to_string(count) + " bytes at offset " + std::to_string(offset));
    std::string bytes(count, '\0');
    stream_.seekg(offset);
    stream_.read(bytes.data(), static_cast<std::streamsize>(count));
    if (!stream_ || static_cast<std::size_t>(stream_.gcount()) != count)
        Fail(path_, "cannot read " + std::to_string(count) + " bytes at offset " + std::to_string(offset));
    return bytes;
}

void CopyInPieces(const std::string& path, std::uint64_t size, const std::function<void(std::string_view)>& sink,
                  std::size_t piece, const std::function<void(std::uint64_t)>& copied) {
    LocalFile file(path);
    std::uint64_t done = 0;
    while (done < size) {
        // `piece` must not be 0, or `done` would never advance. At the default size, 2.5 MiB go as
        // two full pieces and a half one. The view given to `sink` is valid only during the call.
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(piece, size - done));
        sink(file.ReadAt(static_cast<std::int64_t>(done), count));
        done += count;
        if (copied) copied(done);
    }
}

std::int64_t LengthOf(const std::string& path) {
    return LocalFile(path).Length();
}

std::string ReadWholeFile(const std::string& path, std::int64_t limit) {
    LocalFile file(path);
    std::int64_t length = file.Length();
    if (length > limit)
        Fail(path, std::to_string(length) + " bytes; at most " + std::to_string(limit) + " can be packaged");
    return file.ReadAt(0, static_cast<std::size_t>(length));
}

// temporary_ is made from path_, not from the moved argument, which relies on path_ being declared
// first.
OutputFile::OutputFile(std::string path) : path_(std::move(path)), temporary_(path_ + ".typloom-pack.tmp") {
    errno = 0;
    stream_.open(LocalPath(temporary_), std::ios::binary | std::ios::trunc);
    if (!stream_) Fail(path_, "cannot create its temporary file " + temporary_ + ": " + Reason());
}

OutputFile::~OutputFile() {
    if (committed_) return;
    // Closed before removal because Windows does not normally delete an open file. The error code
    // keeps the removal from throwing out of a destructor.
    stream_.close();
    std::error_code ec;
    std::filesystem::remove(LocalPath(temporary_), ec);
}

void OutputFile::Write(std::string_view bytes) {
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!stream_) Fail(temporary_, "cannot write: " + Reason());
}

void OutputFile::Commit() {
    errno = 0;
    // Closing flushes what is still buffered, so a full disk may show only here. It must succeed
    // before the rename, or an incomplete file would replace the target.
    stream_.close();
    if (!stream_) Fail(temporary_, "cannot finish writing: " + Reason());
#ifdef _WIN32
    if (!MoveFileExW(LocalPath(temporary_).c_str(), LocalPath(path_).c_str(), MOVEFILE_REPLACE_EXISTING))
        Fail(path_, "cannot replace (system error " + std::to_string(GetLastError()) + ")");
#else
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(path_, "cannot replace: " + Reason());
#endif
    // Set only after the rename; any failure above leaves the temporary file to the destructor.
    committed_ = true;
}

}  // namespace typloom::pack
