#pragma once
#include <string>
#include <string_view>

namespace typloom::package {

// Reads delimited fields from a text: a comma or a line end (CR LF, CR or LF) ends a field,
// blanks before a field are skipped, a field opening with a double quote runs to the next
// one, an unquoted field loses its trailing blanks.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}
    // False at the end of the text.
    bool Next(std::string& field);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;  // a comma promises one more field, even an empty one at the end
};

// The fields of "kernbox.dat" after the signature: five, then the package's identity, which
// installers that read six fields never look at.
struct PackageDescriptor {
    std::string readmeFile;
    std::string licenseFile;
    std::string packageTitle;
    std::string url;       // the vendor link's address; empty: the build's own
    std::string urlTitle;  // the vendor link's text; empty: its picture
    // The seventh field: the package's identity (package_id.h); empty when there is none.
    std::string packageId;
};

// Parses the descriptor's text. A wrong signature, fewer than six fields, a readme or licence
// field that is neither its marker nor a bare file name, or a seventh field that is neither
// empty nor an identity throw Failure. Fields after the seventh are not read.
PackageDescriptor ParseDescriptor(std::string_view text);

// A text file's lines, each followed by CR LF. A line ends at CR, and an LF right after that
// CR belongs to the line end. An empty text has no lines.
std::string ReadLines(std::string_view text);

// True when the name, trimmed of blanks and upper-cased, ends in `kind` ("TTF", "DAT");
// a name shorter than the kind is compared whole.
bool NameEndsIn(std::string_view name, std::string_view kind);

}  // namespace typloom::package
