// The probe parser over any bytes: the face is exactly the bytes between the first "FONTRES:"
// and the next NUL, empty without the marker, and none (a damaged file) when no NUL follows.
#include <new>

#include "fonts/face_name.h"
#include "support.h"


using namespace typloom;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    std::optional<std::string> face;
    try {
        face = fonts::ParseFaceName(bytes);
    } catch (...) {
        Require(false, "the probe parser threw");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "the probe parser allocated beyond the file");
    const std::size_t marker = bytes.find("FONTRES:");
    if (marker == std::string_view::npos) {
        Require(face && face->empty(), "a file without the marker gave a face");
        return 0;
    }
    const std::size_t start = marker + 8;
    const std::size_t nul = bytes.find('\0', start);
    if (nul == std::string_view::npos) {
        Require(!face, "a face without its NUL was taken");
        return 0;
    }
    Require(face.has_value(), "a face ended by a NUL was refused");
    Require(*face == bytes.substr(start, nul - start), "the face is not the bytes between the marker and the NUL");
    return 0;
}
