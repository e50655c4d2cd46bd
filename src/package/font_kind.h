#pragma once
#include <optional>
#include <string_view>

namespace typloom::package {

// What a packaged font is to the installer, told by its name alone.
enum class FontKind {
    TrueType,    // its face comes from the system's probe
    OpenType,    // a single font file; its face from its own name table
    Collection,  // several fonts in one file; their faces from their name tables
};

// The name trimmed of blanks, case ignored: ending in "TTF" a TrueType font, as fonts have
// always been picked; in ".OTF" an OpenType font; in ".TTC" or ".OTC" a collection; anything
// else is no font (extracted, never installed).
std::optional<FontKind> FontKindOf(std::string_view name);

}  // namespace typloom::package
