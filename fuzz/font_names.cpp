// The OpenType name reader over any bytes: it gives a usable full name or refuses the bytes as
// damaged, and never reads outside them or allocates beyond them. The version reader beside it
// gives a number or none, and never throws.
#include <new>
#include <optional>

#include "fonts/name_table.h"
#include "interfaces/failure.h"
#include "support.h"


using namespace typloom;
using fuzz::Require;

namespace {

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is
        // 14, so three; 0xF0 >> 3 is 30, so four. A continuation byte in the lead's place gives 0.
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A length of 0 must be refused, or the loop would never advance. The second test keeps a
        // sequence cut off by the end from being read past it.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

}  // namespace

// The version reader goes first because refused names end the run early, and it has to hold on
// those bytes too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    std::optional<fonts::FontVersion> version;
    try {
        version = fonts::ReadFontVersion(bytes);
    } catch (...) {
        Require(false, "the version reader threw");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the version reader allocated beyond the file");
    // Having no version is a valid answer; a version that is given needs a text of digits, dots
    // and minus signs only.
    Require(!version || (!version->text.empty() &&
                         version->text.find_first_not_of("-.0123456789") == std::string::npos),
            "a version whose text is no number");
    fonts::FontNames names;
    try {
        names = fonts::ReadFontNames(bytes);
    } catch (const Failure& f) {
        Require(f.number == failure::FontTablesUnreadable, "the reader failed with another number: " + f.description);
        Require(!f.description.empty(), "a refusal without its cause");
        // The watch has run since before the version reader, so this bound covers both readers.
        Require(watch.Largest() <= fuzz::AllocationBound(size), "the reader allocated beyond the file");
        return 0;
    } catch (...) {
        Require(false, "the reader threw something other than its failure");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the reader allocated beyond the file");
    Require(!names.fullName.empty(), "an accepted font without a full name");
    // This has to come before the loop: in well-formed text 0xC2 is a lead byte with another byte
    // after it, so the loop's look at i + 1 stays within the name.
    Require(IsUtf8(names.fullName), "a full name that is not UTF-8");
    for (std::size_t i = 0; i < names.fullName.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(names.fullName[i]);
        // The control characters U+0080 to U+009F are written C2 80 to C2 9F. C2 A0, the no-break
        // space, is let through.
        const bool c1 = c == 0xC2 && static_cast<unsigned char>(names.fullName[i + 1]) < 0xA0;
        Require(c >= 0x20 && c != 0x7F && !c1, "a full name with a control character");
    }
    Require(!(names.collection && names.postScript), "a collection said to have PostScript outlines");
    // The type follows postScript alone, so a collection, which cannot have that flag here, comes
    // out as TrueType.
    const std::string type = fonts::TypeOf(names);
    Require(type == (names.postScript ? "OpenType" : "TrueType"), "the value's type does not follow the outlines");
    return 0;
}
