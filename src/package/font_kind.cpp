#include "package/font_kind.h"

#include "package/descriptor.h"

namespace typloom::package {

std::optional<FontKind> FontKindOf(std::string_view name) {
    if (NameEndsIn(name, "TTF")) return FontKind::TrueType;
    if (NameEndsIn(name, ".OTF")) return FontKind::OpenType;
    if (NameEndsIn(name, ".TTC") || NameEndsIn(name, ".OTC")) return FontKind::Collection;
    return std::nullopt;
}

}  // namespace typloom::package
