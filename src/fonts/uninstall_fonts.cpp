#include "fonts/uninstall_fonts.h"

#include <new>
#include <vector>

#include "fonts/font_face.h"
#include "fonts/font_registry.h"
#include "fonts/install_fonts.h"
#include "interfaces/sha256.h"
#include "interfaces/texts.h"
#include "package/file_compare.h"
#include "package/extracted_files.h"

namespace typloom::fonts {

const char* FontRemover::DeletionText(Deletion deletion) {
    switch (deletion) {
        case Deletion::Deleted: return texts::LogRemoved;
        case Deletion::AtRestart: return texts::LogRemovedAtRestart;
        case Deletion::Left: return texts::LogRemovedLater;
    }
    return "";
}

std::string FontRemover::Extracted(const package::PackagedFont& font) {
    return p_.files.ReadBytes(state_.extractPath + font.name);
}

Outcome FontRemover::RemoveFonts(FontScope scope) {
    restartNeeded_ = false;
    try {
        const FontPlace place = PlaceOf(p_, scope);
        if (place.folder.empty()) throw Failure(failure::FileAccess, texts::NoFontsFolder);
        InstallRecord record(p_.registry, place.root, state_.packageId);
        const std::vector<RecordedFont> recorded = record.Fonts();
        bool removed = false;
        for (const package::PackagedFont& font : state_.packagedFonts) {
            std::optional<RecordedFont> entry;
            for (const RecordedFont& r : recorded)
                if (SameValueName(r.font, font.name)) entry = r;
            removed = RemoveFont(font, place, record, entry, !recorded.empty()) || removed;
        }
        // A kept uninstaller carries no fonts: the record alone says what the package installed.
        if (state_.packagedFonts.empty())
            for (const RecordedFont& r : recorded) removed = RemoveRecorded(r, place, record) || removed;
        record.RemoveIfEmpty();
        if (removed) p_.fonts.BroadcastFontChange();
        if (restartNeeded_) log_.Line(texts::LogRestartNeeded);
        return Outcome{.failure = std::nullopt, .stage = InstallStage::None, .restartNeeded = restartNeeded_};
    } catch (const Failure& f) {
        return Failed(f);
    } catch (const std::bad_alloc&) {
        return Failed(OutOfMemory());
    }
}

Outcome FontRemover::Failed(const Failure& f) {
    log_.Line(texts::Format(texts::LogFailed, {NumberText(f.number), f.description}));
    return Outcome{.failure = f, .stage = InstallStage::None, .restartNeeded = restartNeeded_};
}

FontRemover::Deletion FontRemover::DeleteFontFile(const std::string& path, const FontPlace& place) {
    p_.fonts.RemoveFontResource(path);
    if (!p_.files.FileExists(path)) return Deletion::Deleted;
    try {
        p_.files.DeleteFile(path);
        return Deletion::Deleted;
    } catch (const Failure& f) {
        if (!IsFileInUse(f.number)) throw;
    }
    // Only administrators may have the system delete files at the restart.
    if (place.fullPaths) return Deletion::Left;
    p_.files.MoveAtRestart(path, std::string());
    restartNeeded_ = true;
    return Deletion::AtRestart;
}

bool FontRemover::RemoveFont(const package::PackagedFont& font, const FontPlace& place, InstallRecord& record,
                             const std::optional<RecordedFont>& recorded, bool hasRecord) {
    package::RequireExtracted(state_, font.name);
    // The face as the installation names it: the same value name, found the same way.
    const FontFace face = FaceOfFont(p_, state_.extractPath + font.name, font.kind);
    const std::string valueName = ValueName(face);
    return Remove(font.name, valueName, InstalledValues(p_, place, face, font.name), place, record, recorded,
                  hasRecord ? nullptr : &font);
}

bool FontRemover::RemoveRecorded(const RecordedFont& recorded, const FontPlace& place, InstallRecord& record) {
    // The value the installation wrote, as the record names it: no packaged file to name it by.
    std::vector<InstalledValue> values;
    if (!place.key.empty() && !recorded.valueName.empty()) {
        const std::optional<std::string> file = RegReadString(p_, place.root, place.key, recorded.valueName);
        if (file && !file->empty()) values.push_back({recorded.valueName, *file});
    }
    return Remove(recorded.font, recorded.valueName, values, place, record, recorded, nullptr);
}

bool FontRemover::Remove(const std::string& fontName, const std::string& valueName,
                         const std::vector<InstalledValue>& values, const FontPlace& place, InstallRecord& record,
                         const std::optional<RecordedFont>& recorded, const package::PackagedFont* unrecorded) {
    const std::string& fontsFolder = place.folder;
    const auto note = [&](const std::string& what) {
        log_.Line(texts::Format(texts::LogFont, {fontName, valueName, what}));
    };
    // The values of the face that name `file`.
    const auto valuesNaming = [&](const std::string& file) {
        std::vector<InstalledValue> naming;
        for (const InstalledValue& value : values) {
            const std::optional<std::string> named = FileInFolder(value.file, fontsFolder);
            if (named && SameValueName(*named, file)) naming.push_back(value);
        }
        return naming;
    };
    const auto heldElsewhere = [&](const std::string& file) {
        const std::vector<std::string> holders = record.OtherHolders(file);
        if (!holders.empty()) note(texts::Format(texts::LogLeftHeld, {holders.front()}));
        return !holders.empty();
    };

    if (unrecorded) {
        const package::PackagedFont& font = *unrecorded;
        // Installed before records were kept: only the packaged bytes under the value the
        // installation writes are this package's.
        std::vector<InstalledValue> ours;
        std::string file;
        for (const InstalledValue& value : values) {
            const std::optional<std::string> named = FileInFolder(value.file, fontsFolder);
            if (!named || !IsFontFileOf(*named, font.name)) continue;
            ours.push_back(value);
            file = SameValueName(*named, font.name) ? font.name : *named;
        }
        if (values.empty()) {
            note(texts::LogNotInstalled);
            return false;
        }
        if (ours.empty()) {
            note(texts::Format(texts::LogOtherFile, {values.front().file}));
            return false;
        }
        const std::string path = fontsFolder + file;
        if (!p_.files.FileExists(path) || !package::SameBytes(p_.files, state_.extractPath + font.name, path)) {
            note(texts::LogLeftNotOurs);
            return false;
        }
        if (heldElsewhere(file)) return false;
        const Deletion deletion = DeleteFontFile(path, place);
        // One waiting for the restart would bring the font's file back then.
        Try([&] { p_.files.DeleteIfThere(PendingPath(path)); });
        for (const InstalledValue& value : ours) DeleteFontValue(p_, place, value.name);
        if (deletion == Deletion::Left)
            record.Write({.font = font.name, .file = file, .valueName = valueName, .found = FoundBefore::Nothing,
                          .digest = digest::Sha256Hex(Extracted(font))});
        note(DeletionText(deletion));
        return true;
    }

    // A font left alone stays in the record as not this package's, so that a later /U, finding no
    // record, does not take it for an earlier installation's.
    const auto disown = [&](const std::string& file) {
        record.Write({.font = fontName, .file = file, .valueName = valueName, .found = FoundBefore::Before,
                      .done = true});
    };
    if (!recorded) {
        if (values.empty()) {
            note(texts::LogNotInstalled);
            return false;
        }
        note(texts::LogLeftUnrecorded);
        disown(FileInFolder(values.front().file, fontsFolder).value_or(fontName));
        return false;
    }
    if (!Holds(*recorded)) {
        note(texts::LogLeftThereBefore);
        return false;
    }
    if (heldElsewhere(recorded->file)) {
        record.Forget(fontName);
        return false;
    }
    const std::string path = fontsFolder + recorded->file;
    const std::vector<InstalledValue> naming = valuesNaming(recorded->file);
    // A run cut off before it recorded the font done leaves the file it was writing, whole, in
    // part, or (over a font it was replacing) not begun: its bytes prove nothing.
    const bool cutOff = !recorded->done;
    const bool exists = p_.files.FileExists(path);
    if (exists && !cutOff && !recorded->pending &&
        digest::Sha256Hex(p_.files.ReadBytes(path)) != recorded->digest) {
        note(texts::Format(texts::LogLeftChanged, {recorded->file}));
        disown(recorded->file);
        return false;
    }
    if (!exists && naming.empty()) {
        note(texts::LogNotInstalled);
        record.Forget(fontName);
        return false;
    }
    const Deletion deletion = exists ? DeleteFontFile(path, place) : Deletion::Deleted;
    std::vector<std::string> left;  // files of the font still held open, for a later run
    if (deletion == Deletion::Left) left.push_back(recorded->file);
    // What replacements left: a replacement waiting for the restart, which would bring the font's
    // file back then (a cut-off run may have left one unrecorded), and the files it took over from.
    if (recorded->pending || cutOff) Try([&] { p_.files.DeleteIfThere(PendingPath(path)); });
    for (const std::string& file : recorded->leftovers) {
        bool gone = false;
        Try([&] { gone = DeleteFontFile(fontsFolder + file, place) != Deletion::Left; });
        if (!gone) left.push_back(file);
    }
    for (const InstalledValue& value : naming) DeleteFontValue(p_, place, value.name);
    if (left.empty()) {
        record.Forget(fontName);
    } else {
        // Unfinished: the next run, installing or removing, deletes them (or takes them over).
        record.Write({.font = fontName, .file = left.front(), .valueName = valueName, .found = FoundBefore::Nothing,
                      .digest = recorded->digest, .leftovers = {left.begin() + 1, left.end()}});
    }
    note(DeletionText(deletion));
    return true;
}

}  // namespace typloom::fonts
