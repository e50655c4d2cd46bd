// The files a vendor gives the builder, and the version record of a stub: every input is read as
// an .ico file, as a picture and as a version record. An icon is refused naming its file, or its
// images are PNG or BMP and come back from an icon group as they went in; a picture's size is
// read only from a JPEG, GIF or BMP, a BMP's never 0; a version record written back reads as the
// same record, and that writes back byte for byte. Nothing is allocated beyond the input, in one
// piece or in all.
#include <new>

#include "interfaces/failure.h"
#include "pack/icon_file.h"
#include "pack/package_writer.h"
#include "pack/picture_file.h"
#include "pack/version_record.h"
#include "support.h"

using namespace typloom;
using namespace typloom::pack;
using fuzz::Require;

namespace {

void CheckIcon(std::string_view bytes) {
    std::vector<IconImage> images;
    try {
        images = ReadIconFile(bytes, "vendor.ico");
    } catch (const Failure& f) {
        Require(f.number == Refused && f.description.starts_with("vendor.ico is no icon: "),
                "an icon refused otherwise: " + f.description);
        return;
    }
    Require(!images.empty(), "an icon without images");
    ResourceTree tree;
    ReplaceIcon(tree, 1, images);
    const std::vector<IconImage> read = IconOf(tree, 1);
    Require(read.size() == images.size(), "the icon group holds another count of images");
    Require(read == images, "an icon group gives another image than it was given");
}

void CheckPicture(std::string_view bytes) {
    const std::optional<PictureSize> size = PictureSizeOf(bytes);
    if (!size) return;
    Require(bytes.starts_with("\xFF\xD8") || bytes.starts_with("GIF8") || bytes.starts_with("BM"),
            "a size read from no JPEG, GIF or BMP");
    if (bytes.starts_with("BM")) Require(size->width > 0 && size->height > 0, "a BMP of no pixels");
}

void CheckRecord(std::string_view bytes) {
    const std::optional<VersionRecord> record = ParseVersionResource(bytes);
    if (!record) return;
    const std::string written = VersionResource(*record);
    const std::optional<VersionRecord> again = ParseVersionResource(written);
    Require(again == record, "a version record written back reads otherwise");
    Require(VersionResource(*again) == written, "a written version record writes otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    fuzz::AllocationWatch watch;
    try {
        CheckIcon(bytes);
        CheckPicture(bytes);
        CheckRecord(bytes);
    } catch (const std::bad_alloc&) {
        Require(false, "reading the file ran out of memory");
    }
    Require(watch.Largest() <= fuzz::AllocationBound(size), "reading the file allocated beyond it");
    Require(watch.Total() <= fuzz::TotalAllocationBound(size), "reading the file allocated beyond it in all");
    return 0;
}
