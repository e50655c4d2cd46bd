#include "package/file_compare.h"

#include <cstring>
#include <memory>

namespace typloom::package {
namespace {

constexpr std::int64_t ComparePiece = 64 * 1024;

}  // namespace

bool SameBytes(interfaces::FileSystem& files, const std::string& a, const std::string& b) {
    std::unique_ptr<interfaces::ReadableFile> first = files.OpenRead(a);
    std::unique_ptr<interfaces::ReadableFile> second = files.OpenRead(b);
    const std::int64_t length = first->Length();
    if (second->Length() != length) return false;
    const std::int64_t piece = length < ComparePiece ? length : ComparePiece;
    std::unique_ptr<char[]> x(new char[static_cast<std::size_t>(piece)]), y(new char[static_cast<std::size_t>(piece)]);
    for (std::int64_t done = 0; done < length;) {
        const std::size_t n = static_cast<std::size_t>(length - done < piece ? length - done : piece);
        first->ReadInto(done, {x.get(), n});
        second->ReadInto(done, {y.get(), n});
        if (std::memcmp(x.get(), y.get(), n) != 0) return false;
        done += static_cast<std::int64_t>(n);
    }
    return true;
}

}  // namespace typloom::package
