#include "fonts/font_face.h"

#include "fonts/face_name.h"
#include "fonts/name_table.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::fonts {

FontFace FaceOfFont(interfaces::Platform& p, const std::string& fontPath, package::FontKind kind, unsigned worker) {
    // The probe's name is the ANSI code page's, and damaged under some systems: the name table's
    // own text is the one registered, whatever the probe says.
    std::string probeName;
    if (kind == package::FontKind::TrueType) probeName = GetFontFaceName(p, fontPath, worker);
    try {
        FontNames names = ReadFontNames(p.files.ReadBytes(fontPath));
        return FontFace{std::move(names.fullName), TypeOf(names), std::move(probeName)};
    } catch (const Failure& f) {
        throw Failure(f.number, texts::Format(texts::FaceNameFailed, {fontPath, f.description}));
    }
}

}  // namespace typloom::fonts
