#include "fonts/font_face.h"

#include "fonts/face_name.h"
#include "fonts/font_kind.h"
#include "fonts/name_table.h"
#include "common/failure.h"

namespace typloom::modGetFontFilename {

FontFace FaceOfFont(platform::Platform& p, const std::string& fontPath) {
    const FontKind kind = FontKindOf(fontPath);
    if (kind != FontKind::OpenType && kind != FontKind::Collection) return FontFace{GetFontFaceName(p, fontPath)};
    try {
        FontNames names = ReadFontNames(p.files.ReadBytes(fontPath));
        return FontFace{std::move(names.FullName), TypeOf(names)};
    } catch (const Failure& f) {
        throw Failure(f.Number, "Reading the face name of the font \"" + fontPath + "\" failed: " + f.Description);
    }
}

}  // namespace typloom::modGetFontFilename
