#include "package/package_end.h"

#include <optional>
#include <string>

namespace typloom::package {
namespace {

constexpr std::int64_t DosHeaderLength = 64;
constexpr std::int64_t PeOffsetAt = 0x3C;         // e_lfanew
constexpr std::int64_t CoffHeaderLength = 20;     // after the 4-byte "PE\0\0"
constexpr std::int64_t OptionalSizeAt = 16;       // within the COFF header
constexpr int CertificateDirectory = 4;
constexpr int MaxPadding = 7;

std::uint32_t Little(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct TableSpan {
    std::int64_t offset, size, headersEnd;
    std::int64_t entryAt;  // where data directory 4 lies in the file
};

// Data directory 4 as the headers give it, when the headers are whole and lie inside the file.
std::optional<TableSpan> CertificateSpan(interfaces::ReadableFile& file, std::int64_t length) {
    if (length < DosHeaderLength) return std::nullopt;
    const std::string dos = file.ReadAt(0, DosHeaderLength);
    if (dos[0] != 'M' || dos[1] != 'Z') return std::nullopt;
    const std::int64_t pe = Little(dos, PeOffsetAt, 4);
    const std::int64_t optional = pe + 4 + CoffHeaderLength;
    if (optional > length) return std::nullopt;
    const std::string coff = file.ReadAt(pe, 4 + CoffHeaderLength);
    if (coff.compare(0, 4, std::string("PE\0\0", 4)) != 0) return std::nullopt;
    const std::int64_t optionalSize = Little(coff, 4 + OptionalSizeAt, 2);
    if (optionalSize < 2 || optional + optionalSize > length) return std::nullopt;
    const std::string header = file.ReadAt(optional, static_cast<std::size_t>(optionalSize));
    std::size_t countAt, directories;
    switch (Little(header, 0, 2)) {
        case 0x10B: countAt = 92, directories = 96; break;   // PE32
        case 0x20B: countAt = 108, directories = 112; break;  // PE32+
        default: return std::nullopt;
    }
    const std::size_t entry = directories + 8 * CertificateDirectory;
    if (header.size() < entry + 8 || Little(header, countAt, 4) <= CertificateDirectory) return std::nullopt;
    return TableSpan{Little(header, entry, 4), Little(header, entry + 4, 4), optional + optionalSize,
                     optional + static_cast<std::int64_t>(entry)};
}

// A view of the installer that ends where the package ends.
class PackageView : public interfaces::ReadableFile {
public:
    PackageView(std::unique_ptr<interfaces::ReadableFile> file, std::int64_t end) : file_(std::move(file)), end_(end) {}
    std::int64_t Length() override { return end_; }
    std::string ReadAt(std::int64_t offset, std::size_t count) override { return file_->ReadAt(offset, count); }
    void ReadInto(std::int64_t offset, std::span<char> into) override { file_->ReadInto(offset, into); }

private:
    std::unique_ptr<interfaces::ReadableFile> file_;
    std::int64_t end_;
};

}  // namespace

std::int64_t PackageEnd(interfaces::ReadableFile& file) {
    const std::int64_t length = file.Length();
    const std::optional<TableSpan> table = CertificateSpan(file, length);
    if (!table || table->size == 0 || table->offset < table->headersEnd || table->offset > length ||
        table->size != length - table->offset)
        return length;
    std::int64_t end = table->offset;
    const int look = static_cast<int>(end - table->headersEnd < MaxPadding ? end - table->headersEnd : MaxPadding);
    const std::string before = file.ReadAt(end - look, static_cast<std::size_t>(look));
    for (int i = look - 1; i >= 0 && before[i] == '\0'; --i) --end;
    return end;
}

std::optional<std::int64_t> CertificateEntryAt(interfaces::ReadableFile& file) {
    const std::optional<TableSpan> table = CertificateSpan(file, file.Length());
    if (!table || (table->offset == 0 && table->size == 0)) return std::nullopt;
    return table->entryAt;
}

std::unique_ptr<interfaces::ReadableFile> OpenPackage(std::unique_ptr<interfaces::ReadableFile> installer) {
    const std::int64_t end = PackageEnd(*installer);
    return std::make_unique<PackageView>(std::move(installer), end);
}

bool HasCertificateTable(interfaces::ReadableFile& file) {
    const std::optional<TableSpan> table = CertificateSpan(file, file.Length());
    return table && table->size != 0;
}

}  // namespace typloom::package
