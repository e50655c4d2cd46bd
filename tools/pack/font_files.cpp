#include "pack/font_files.h"

#include "fonts/font_registry.h"
#include "fonts/name_table.h"
#include "interfaces/failure.h"
#include "pack/local_files.h"

namespace typloom::pack {

namespace mgf = fonts::modGetFontFilename;
using package::FontKind;
using package::FontKindOf;

const char* KindText(std::optional<FontKind> kind) {
    if (!kind) return "not a font";
    switch (*kind) {
        case FontKind::TrueType: return "TrueType font";
        case FontKind::OpenType: return "OpenType font";
        case FontKind::Collection: return "font collection";
    }
    return "not a font";
}

std::string InstalledValueName(std::string_view bytes) {
    mgf::FontNames names = mgf::ReadFontNames(bytes);
    return names.FullName + " (" + mgf::TypeOf(names) + ")";
}

namespace {

// The face the installer will register the font under; none for an entry that is no font.
std::optional<mgf::FontFace> FaceOfFile(const PackedFile& file) {
    const std::optional<FontKind> kind = FontKindOf(file.Name);
    if (!kind) return std::nullopt;
    mgf::FontNames names;
    // One font in memory at a time, let go before the next is read.
    const std::string held = file.Path.empty() ? std::string() : ReadWholeFile(file.Path, static_cast<std::int64_t>(file.Size));
    const std::string_view bytes = file.Path.empty() ? std::string_view(file.Data) : std::string_view(held);
    try {
        names = mgf::ReadFontNames(bytes);
    } catch (const Failure& f) {
        throw Failure(Refused, Shown(file.Name) + " cannot be installed: " + f.Description);
    }
    if (kind == FontKind::OpenType && names.Collection)
        throw Failure(Refused, Shown(file.Name) + " is a font collection, not an OpenType font: name it .ttc or .otc");
    if (kind == FontKind::Collection && !names.Collection)
        throw Failure(Refused, Shown(file.Name) + " is a single font, not a collection: name it .otf");
    return mgf::FontFace{names.FullName, mgf::TypeOf(names)};
}

}  // namespace

void CheckFontFiles(const std::vector<PackedFile>& files) {
    std::vector<mgf::FontFace> faces;
    std::vector<const PackedFile*> fonts;
    for (const PackedFile& file : files) {
        if (std::optional<mgf::FontFace> face = FaceOfFile(file)) {
            faces.push_back(std::move(*face));
            fonts.push_back(&file);
        }
    }
    if (auto shared = mgf::FirstSharedValueName(faces))
        throw Failure(Refused, Shown(fonts[shared->first]->Name) + " and " + Shown(fonts[shared->second]->Name) +
                                   " would both be registered as " + Shown(mgf::ValueName(faces[shared->second])) +
                                   ", the second in place of the first");
}

}  // namespace typloom::pack
