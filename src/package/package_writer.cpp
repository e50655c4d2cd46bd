#include "package/package_writer.h"

#include "package/layout.h"

namespace typloom::package {
namespace {

std::string LeftFilled(std::string_view text, std::size_t width, char fill) {
    return std::string(width - text.size(), fill).append(text);
}

std::string QuotedLine(std::string_view value) {
    std::string line = "\"";
    for (char c : value) line += c == '"' || c == '\r' || c == '\n' ? ' ' : c;
    return line + "\"\r\n";
}

}  // namespace

std::string NameField(std::string_view name) { return LeftFilled(name, layout::NameLength, '\r'); }
std::string SizeField(std::uint64_t size) { return LeftFilled(std::to_string(size), layout::SizeLength, '0'); }
std::string CountField(std::size_t count) { return LeftFilled(std::to_string(count), layout::CountLength, '\r'); }
std::string Tail() { return std::string(layout::TailLength - 2, '\t') + "\r\n"; }

std::string AppendedBytes(std::span<const WrittenEntry> entries) {
    std::string bytes;
    WriteAppended(
        entries, [&](std::string_view piece) { bytes.append(piece); },
        [](const std::string&, std::uint64_t, auto&) {});
    return bytes;
}

std::string DescriptorLines(const PackageDescriptor& fields) {
    std::string text = QuotedLine(layout::Signature) + QuotedLine(fields.readmeFile) +
                       QuotedLine(fields.licenseFile) + QuotedLine(fields.packageTitle) + QuotedLine(fields.url) +
                       QuotedLine(fields.urlTitle);
    // After the six fields that every installer reads, so that older ones never see it.
    if (!fields.packageId.empty()) text += QuotedLine(fields.packageId);
    return text;
}

}  // namespace typloom::package
