/*
 * Builds the stub's bytes anew with the vendor's icon, pictures and version record. BrandedStub
 * reads the stub into a resource tree, changes the tree in memory one option at a time, and writes
 * it into the image only at the end, so a refusal on the way leaves nothing half done. Refusals
 * that come from the stub's own layout are reworded by OnStub to name the stub.
 */
#include "pack/branded_stub.h"

#include <algorithm>
#include <optional>

#include "pack/icon_file.h"
#include "pack/little_endian.h"
#include "pack/local_files.h"
#include "pack/package_writer.h"
#include "pack/pe_image.h"
#include "pack/picture_file.h"
#include "interfaces/failure.h"
#include "interfaces/text.h"

namespace typloom::pack {
namespace {

// The picture limit holds for the icon file too.
constexpr std::int64_t MaxStubSize = 64 << 20, MaxPictureSize = 16 << 20;
constexpr std::uint16_t IconGroup = 1, VersionRecordId = 1;

// The title does not count: by itself it leaves the stub's record alone, though it names the
// product once another option asks for a record.
bool RewritesVersion(const CreateOptions& o) {
    return o.vendor || o.product || o.version || o.copyright;
}

std::string SizeText(const PictureSize& size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// The stub's failures say that it is the stub that cannot take them.
template <class Step>
auto OnStub(const std::string& stub, Step&& step) {
    try {
        return step();
    } catch (Failure& failure) {
        // Only refusals get the prefix; other failures pass unchanged. The failure is caught by
        // reference, so the bare throw sends on the altered text.
        if (failure.number == Refused)
            failure.description = "the stub " + stub + " cannot take the vendor's resources: " + failure.description;
        throw;
    }
}

// Every language of the resource gets the bytes.
void Replace(ResourceLanguages& languages, const std::string& bytes) {
    // With no language the loop below would write nothing.
    if (languages.empty()) languages[EnglishUs] = {};
    for (auto& [language, data] : languages) data = {bytes, 0};
}

void ReplacePicture(ResourceTree& tree, const PictureOption& picture, const std::string& path) {
    const std::string bytes = ReadWholeFile(path, MaxPictureSize);
    const std::optional<PictureSize> size = PictureSizeOf(bytes);
    if (!size) throw Failure(Refused, path + " is no JPEG, GIF or BMP picture");
    ResourceNames& pictures = tree[ResourceKey::Id(rt::RcData)];
    // Looked up, not made: a picture the stub lacks is refused, as there is no size to hold the
    // new one to.
    auto own = pictures.find(ResourceKey::Named(le::Utf16(picture.resource)));
    const std::optional<PictureSize> ownSize =
        own != pictures.end() && !own->second.empty() ? PictureSizeOf(own->second.begin()->second.bytes) : std::nullopt;
    if (!ownSize)
        throw Failure(Refused, std::string("the stub has no ") + picture.what + " (" + picture.resource +
                                   ") whose size the new one must have");
    // The sizes must be equal: where the stub's is 309 x 38, a picture of 310 x 38 is refused. The
    // format may differ.
    if (*size != *ownSize)
        throw Failure(Refused, path + " is " + SizeText(*size) + " pixels; " + picture.what + " must be " +
                                   SizeText(*ownSize));
    Replace(own->second, bytes);
}

}  // namespace

bool RewritesResources(const CreateOptions& o) {
    return RewritesVersion(o) || o.icon || o.header || o.side || o.linkPicture;
}

VersionRecord VersionRecordFor(const CreateOptions& o, const VersionRecord& stub) {
    // Starts from the stub's record, so texts without an option keep the stub's values.
    VersionRecord r = stub;
    const std::string product = o.product.value_or(text::TrimSpaces(o.title));
    if (o.vendor) r.Set("CompanyName", *o.vendor);
    r.Set("ProductName", product);
    r.Set("FileDescription", product + " installer");
    if (o.version) {
        r.fileVersion = r.productVersion = ParseVersionNumbers(*o.version);
        r.Set("FileVersion", *o.version);
        r.Set("ProductVersion", *o.version);
    }
    if (o.copyright) r.Set("LegalCopyright", *o.copyright);
    const std::string name = BaseName(o.out);
    // Without a dot rfind gives npos, which min turns into the whole length: "Setup.1.exe" gives
    // "Setup.1", and "Setup" stays "Setup".
    r.Set("InternalName", name.substr(0, std::min(name.rfind('.'), name.size())));
    r.Set("OriginalFilename", name);
    std::stable_sort(r.strings.begin(), r.strings.end());
    return r;
}

std::string BrandedStub(const CreateOptions& o) {
    const std::string image = ReadWholeFile(o.stub, MaxStubSize);
    ResourceTree tree = OnStub(o.stub, [&] { return RewritableResources(image); });
    if (o.icon) ReplaceIcon(tree, IconGroup, ReadIconFile(ReadWholeFile(*o.icon, MaxPictureSize), *o.icon));
    for (const PictureOption& picture : PictureOptions)
        if (const auto& path = o.*picture.file) ReplacePicture(tree, picture, *path);
    if (RewritesVersion(o)) {
        ResourceLanguages& record = tree[ResourceKey::Id(rt::Version)][ResourceKey::Id(VersionRecordId)];
        std::optional<VersionRecord> own;
        // The first language's record serves as the base for all of them; a stub without one
        // starts from an empty record.
        if (!record.empty()) own = ParseVersionResource(record.begin()->second.bytes);
        Replace(record, VersionResource(VersionRecordFor(o, own.value_or(VersionRecord{}))));
    }
    return OnStub(o.stub, [&] { return WithResources(image, tree); });
}

}  // namespace typloom::pack
