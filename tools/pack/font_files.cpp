#include "pack/font_files.h"

#include "fonts/name_table.h"
#include "interfaces/failure.h"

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

void CheckFontFile(const PackedFile& file) {
    const std::optional<FontKind> kind = FontKindOf(file.Name);
    if (kind != FontKind::OpenType && kind != FontKind::Collection) return;
    mgf::FontNames names;
    try {
        names = mgf::ReadFontNames(file.Data);
    } catch (const Failure& f) {
        throw Failure(Refused, Shown(file.Name) + " cannot be installed: " + f.Description);
    }
    if (kind == FontKind::OpenType && names.Collection)
        throw Failure(Refused, Shown(file.Name) + " is a font collection, not an OpenType font: name it .ttc or .otc");
    if (kind == FontKind::Collection && !names.Collection)
        throw Failure(Refused, Shown(file.Name) + " is a single font, not a collection: name it .otf");
}

}  // namespace typloom::pack
