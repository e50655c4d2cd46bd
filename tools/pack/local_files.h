#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "interfaces/file_system.h"


namespace typloom::pack {

// The part after the last folder separator ("/" everywhere; "\" and a drive's ":" on Windows).
std::string BaseName(std::string_view path);

// A UTF-8 path as the system opens it: UTF-16 on Windows (never the ANSI code page, which
// loses the characters outside it), the bytes as they are elsewhere.
std::filesystem::path LocalPath(const std::string& utf8);

// A file of this machine, read by byte position. Failures carry the path.
class LocalFile : public interfaces::ReadableFile {
public:
    explicit LocalFile(std::string path);
    std::int64_t Length() override;
    std::string ReadAt(std::int64_t offset, std::size_t count) override;

private:
    std::string path_;
    std::ifstream stream_;
};

// Bytes copied at a time: memory holds one piece, whatever the size of the file.
inline constexpr std::size_t PieceSize = 1 << 20;

// The first `size` bytes of the file, handed to `sink` in pieces of at most `piece` bytes; after
// each, `copied` (when given) hears how many have gone so far. Fails when the file holds fewer.
void CopyInPieces(const std::string& path, std::uint64_t size, const std::function<void(std::string_view)>& sink,
                  std::size_t piece = PieceSize, const std::function<void(std::uint64_t)>& copied = {});

// The file's length in bytes, read without reading the file.
std::int64_t LengthOf(const std::string& path);

// The whole file; refuses one longer than `limit` before reading it.
std::string ReadWholeFile(const std::string& path, std::int64_t limit);

// Writes to a temporary file next to `path`; Commit renames it into place, and an output
// that was not committed is removed, so a failed run leaves no partial file.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    std::string path_, temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

}  // namespace typloom::pack
