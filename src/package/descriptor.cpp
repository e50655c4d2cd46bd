#include "package/descriptor.h"

#include "package/layout.h"
#include "interfaces/text.h"
#include "package/text_routines.h"
#include "package/file_names.h"
#include "package/package_id.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::package {
namespace {

bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n'; }

[[noreturn]] void BadDescriptor(const std::string& why) {
    throw Failure(failure::BadDescriptor, texts::Format(texts::DescriptorBad, {layout::DescriptorName, why}));
}

void CheckFileField(const std::string& value, const char* marker, const char* notBare) {
    if (value != marker && !names::IsBareFileName(value)) BadDescriptor(texts::Format(notBare, {value}));
}

}  // namespace

bool FieldReader::Next(std::string& field) {
    const std::size_t end = text_.size();
    if (pos_ >= end && !afterComma_) return false;
    afterComma_ = false;
    while (pos_ < end && text::IsBlank(text_[pos_])) ++pos_;
    field.clear();
    if (pos_ < end && text_[pos_] == '"') {
        std::size_t close = text_.find('"', pos_ + 1);
        if (close == std::string_view::npos) close = end;
        field.assign(text_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close < end ? close + 1 : end;
        while (pos_ < end && !EndsField(text_[pos_])) ++pos_;  // text after the closing quote
    } else {
        std::size_t start = pos_;
        while (pos_ < end && !EndsField(text_[pos_])) ++pos_;
        std::size_t stop = pos_;
        while (stop > start && text::IsBlank(text_[stop - 1])) --stop;
        field.assign(text_.substr(start, stop - start));
    }
    if (pos_ < end) {
        char separator = text_[pos_++];
        if (separator == ',') afterComma_ = true;
        else if (separator == '\r' && pos_ < end && text_[pos_] == '\n') ++pos_;
    }
    return true;
}

PackageDescriptor ParseDescriptor(std::string_view text) {
    FieldReader reader(text);
    std::string signature;
    if (!reader.Next(signature) || signature != layout::Signature)
        BadDescriptor(texts::Format(texts::DescriptorWrongStart, {layout::Signature}));
    PackageDescriptor d;
    for (std::string* field : {&d.readmeFile, &d.licenseFile, &d.packageTitle, &d.url, &d.urlTitle})
        if (!reader.Next(*field)) BadDescriptor(texts::DescriptorTooShort);
    CheckFileField(d.readmeFile, layout::NoReadme, texts::ReadmeNotBare);
    CheckFileField(d.licenseFile, layout::NoLicense, texts::LicenceNotBare);
    if (reader.Next(d.packageId) && !d.packageId.empty() && !IsPackageId(d.packageId))
        BadDescriptor(texts::Format(texts::PackageIdNotValid, {d.packageId}));
    return d;
}

std::string ReadLines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + 2);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t cr = text.find('\r', pos);
        if (cr == std::string_view::npos) cr = text.size();
        lines.append(text.substr(pos, cr - pos)).append("\r\n");
        pos = cr + 1;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    return lines;
}

bool NameEndsIn(std::string_view name, std::string_view kind) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name.size() >= kind.size() && text::UpperAscii(name.substr(name.size() - kind.size())) == kind;
}

}  // namespace typloom::package
