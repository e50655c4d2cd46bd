// The descriptor's field reader and the line reader over any text: the reader always ends, its
// fields are pieces of the text, a descriptor it accepts names only bare files or the markers
// and gives no identity or a valid one, and the lines of a text are its CR-ended pieces, each followed by CR LF.
#include <algorithm>
#include <new>
#include <vector>

#include "package/descriptor.h"
#include "package/file_names.h"
#include "package/layout.h"
#include "package/package_id.h"
#include "interfaces/failure.h"
#include "support.h"

using namespace typloom::package;

using namespace typloom;
using fuzz::Require;

namespace {

// The first seven fields of the text: all that the descriptor needs, and what is kept of them.
std::vector<std::string> CheckFields(std::string_view text) {
    FieldReader reader(text);
    std::vector<std::string> fields;
    std::string field;
    // A field ends at a separator of the text, or at its end: one more field than separators.
    for (std::size_t read = 0; reader.Next(field); ++read) {
        Require(read <= text.size(), "the field reader does not come to an end");
        Require(field.size() <= text.size() && text.find(field) != std::string_view::npos,
                "a field is no piece of the text");
        if (fields.size() < 7) fields.push_back(field);
    }
    return fields;
}

void CheckDescriptor(std::string_view text, const std::vector<std::string>& fields) {
    PackageDescriptor d;
    try {
        d = ParseDescriptor(text);
    } catch (const Failure& f) {
        Require(f.number == failure::BadDescriptor, "the descriptor failed otherwise than as a bad descriptor");
        return;
    }
    Require(fields.size() >= 6 && fields[0] == layout::Signature,
            "a descriptor without the signature and five fields was accepted");
    Require(d.readmeFile == fields[1] && d.licenseFile == fields[2] && d.packageTitle == fields[3] &&
                d.url == fields[4] && d.urlTitle == fields[5],
            "the descriptor's values are not its fields in order");
    Require(d.packageId == (fields.size() == 7 ? fields[6] : ""), "the identity is not the seventh field");
    Require(d.packageId.empty() || IsPackageId(d.packageId),
            "an accepted descriptor gives an identity that is none: \"" + d.packageId + "\"");
    Require(d.readmeFile == layout::NoReadme || names::IsBareFileName(d.readmeFile),
            "an accepted readme field names no bare file: \"" + d.readmeFile + "\"");
    Require(d.licenseFile == layout::NoLicense || names::IsBareFileName(d.licenseFile),
            "an accepted licence field names no bare file: \"" + d.licenseFile + "\"");
}

void CheckLines(std::string_view text) {
    const std::string lines = ReadLines(text);
    Require(lines.empty() == text.empty(), "an empty text has lines, or a text has none");
    Require(lines.size() <= 2 * text.size() + 2, "the lines are more than twice the text");
    // Each CR of the text ends a line; so does the end of a text that does not end in one.
    std::size_t expected = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    const std::size_t lastCr = text.rfind('\r');
    const std::size_t after = lastCr == std::string_view::npos ? 0 : lastCr + 1;
    const std::string_view rest = text.substr(std::min(after, text.size()));
    if (!(rest.empty() || (lastCr != std::string_view::npos && rest == "\n"))) ++expected;
    std::size_t ends = 0, crs = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != '\r') continue;
        ++crs;
        if (i + 1 < lines.size() && lines[i + 1] == '\n') ++ends;
    }
    Require(crs == ends, "a CR of the lines is not followed by LF");
    Require(ends == expected, "the lines are not the text's CR-ended pieces");
    Require(lines.size() >= 2 && lines.substr(lines.size() - 2) == "\r\n", "the last line does not end in CR LF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    try {
        CheckDescriptor(text, CheckFields(text));
        if (!text.empty()) CheckLines(text);
        else Require(ReadLines(text).empty(), "an empty text has lines");
    } catch (const std::bad_alloc&) {
        Require(false, "reading the text ran out of memory");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the text allocated beyond its length");
    return 0;
}
