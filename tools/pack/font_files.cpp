/*
 * Reads the names inside fonts before they are packed and refuses those that could not be
 * installed or would collide. CheckFontFiles sends each entry through FaceOfFile, which gives a
 * face, nothing, or a Failure, and then compares the value names of the collected faces.
 * InstalledValueName builds its name from the same full name and type, so what is listed agrees
 * with what was checked.
 */
#include "pack/font_files.h"

#include "fonts/font_registry.h"
#include "fonts/name_table.h"
#include "interfaces/failure.h"
#include "pack/local_files.h"

namespace typloom::pack {

using package::FontKind;
using package::FontKindOf;

const char* KindText(std::optional<FontKind> kind) {
    if (!kind) return "not a font";
    switch (*kind) {
        case FontKind::TrueType: return "TrueType font";
        case FontKind::OpenType: return "OpenType font";
        case FontKind::Collection: return "font collection";
    }
    // Reached only by a value outside the cases above; the switch has no default that would return
    // for it.
    return "not a font";
}

std::string InstalledValueName(interfaces::ReadableFile& file) {
    const fonts::FontNames names = fonts::ReadFontNames(file);
    return fonts::ValueName({names.fullName, fonts::TypeOf(names)});
}

namespace {

// The face the installer will register the font under; none for an entry that is no font.
std::optional<fonts::FontFace> FaceOfFile(const PackedFile& file) {
    const std::optional<FontKind> kind = FontKindOf(file.name);
    if (!kind) return std::nullopt;
    fonts::FontNames names;
    // A font on disk is read in the few pieces the check needs, never whole.
    std::optional<LocalFile> local;
    // A path wins over bytes in memory: file.data is read only when the path is empty.
    if (!file.path.empty()) local.emplace(file.path);
    try {
        names = local ? fonts::ReadFontNames(*local) : fonts::ReadFontNames(file.data);
    } catch (const Failure& f) {
        // The reader's failure names no file, so the entry's name is put before it. Others, such
        // as LocalFile's, already carry their path and pass unchanged.
        if (f.number != failure::FontTablesUnreadable) throw;
        throw Failure(Refused, Shown(file.name) + " cannot be installed: " + f.description);
    }
    if (kind == FontKind::OpenType && names.collection)
        throw Failure(Refused, Shown(file.name) + " is a font collection, not an OpenType font: name it .ttc or .otc");
    if (kind == FontKind::Collection && !names.collection)
        throw Failure(Refused, Shown(file.name) + " is a single font, not a collection: name it .otf");
    // Windows registers such a font and then draws nothing with it.
    if (!names.hasOutlines)
        throw Failure(Refused, Shown(file.name) + " cannot be installed: " +
                                   (names.collection ? "a font of the collection has" : "it has") +
                                   " no outlines Windows can draw (no glyf, CFF or CFF2 table; colour bitmaps "
                                   "alone, CBDT/CBLC or sbix, are not enough)");
    return fonts::FontFace{names.fullName, fonts::TypeOf(names)};
}

}  // namespace

void CheckFontFiles(const std::vector<PackedFile>& files) {
    std::vector<fonts::FontFace> faces;
    // Runs parallel to faces, since entries that are no fonts are skipped in both. For a.txt,
    // b.ttf, c.ttf the shared pair is 0 and 1, which would be the wrong entries in `files`.
    std::vector<const PackedFile*> fonts;
    for (const PackedFile& file : files) {
        if (std::optional<fonts::FontFace> face = FaceOfFile(file)) {
            faces.push_back(std::move(*face));
            fonts.push_back(&file);
        }
    }
    if (auto shared = fonts::FirstSharedValueName(faces))
        throw Failure(Refused, Shown(fonts[shared->first]->name) + " and " + Shown(fonts[shared->second]->name) +
                                   " would both be registered as " + Shown(fonts::ValueName(faces[shared->second])) +
                                   ", the second in place of the first");
}

}  // namespace typloom::pack
