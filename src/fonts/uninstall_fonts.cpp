#include "fonts/uninstall_fonts.h"

#include <new>
#include <vector>

#include "fonts/font_face.h"
#include "fonts/font_registry.h"
#include "fonts/install_fonts.h"
#include "interfaces/texts.h"
#include "package/extracted_files.h"

namespace typloom::fonts {
namespace {

namespace mgf = modGetFontFilename;

}  // namespace

bool FontRemover::RemoveFonts() {
    try {
        const FontPlace place = PlaceOf(p_, Scope);
        if (place.folder.empty()) throw Failure(failure::FileAccess, texts::NoFontsFolder);
        bool removed = false;
        for (const package::PackagedFont& font : state_.lstFonts) removed = RemoveFont(font, place) || removed;
        if (removed) p_.fonts.BroadcastFontChange();
        if (RestartNeeded) log_.Line(texts::LogRestartNeeded);
        return true;
    } catch (const Failure& f) {
        ReportFailure(f);
    } catch (const std::bad_alloc&) {
        ReportFailure(OutOfMemory());
    }
    return false;
}

void FontRemover::ReportFailure(const Failure& f) {
    log_.Line(texts::Format(texts::LogFailed, {std::to_string(f.Number), f.Description}));
    p_.toolkit.MessageBox(texts::UninstallFailed + f.Description + "\r\n" + texts::SilentFailedAdvice,
                          interfaces::mb::OkStop, texts::SilentFailedTitle);
}

bool FontRemover::RemoveFont(const package::PackagedFont& font, const FontPlace& place) {
    const std::string& fontsFolder = place.folder;
    package::RequireExtracted(state_, font.name);
    // The face as the installation names it: the same value name, found the same way.
    const mgf::FontFace face = mgf::FaceOfFont(p_, state_.ExtractPath + font.name, font.kind);
    const std::string valueName = mgf::ValueName(face);
    const std::vector<mgf::InstalledValue> values = mgf::InstalledValues(p_, place, face);
    const auto note = [&](const std::string& what) {
        log_.Line(texts::Format(texts::LogFont, {font.name, valueName, what}));
    };
    if (values.empty()) {
        note(texts::LogNotInstalled);
        return false;
    }
    std::vector<mgf::InstalledValue> ours;
    std::vector<std::string> files;  // of this font, as its values name them
    for (const mgf::InstalledValue& value : values) {
        const std::optional<std::string> file = mgf::FileInFolder(value.file, fontsFolder);
        if (!file || !mgf::IsFontFileOf(*file, font.name)) continue;
        ours.push_back(value);
        files.push_back(mgf::SameValueName(*file, font.name) ? font.name : *file);
    }
    if (ours.empty()) {
        note(texts::Format(texts::LogOtherFile, {values.front().file}));
        return false;
    }
    const char* done = texts::LogRemoved;
    for (const std::string& file : files) {
        const std::string path = fontsFolder + file;
        p_.fonts.RemoveFontResource(path);
        if (!p_.files.FileExists(path)) continue;
        try {
            p_.files.DeleteFile(path);
        } catch (const Failure& f) {
            if (!IsFileInUse(f.Number)) throw;
            p_.files.MoveAtRestart(path, std::string());
            RestartNeeded = true;
            done = texts::LogRemovedAtRestart;
        }
    }
    // What replacements left: the file a replacement beside it took over from, and one waiting for
    // the restart, which would bring the font's file back then.
    const std::string path = fontsFolder + font.name;
    for (const std::string& left : {path, PendingPath(path)}) Try([&] {
        if (p_.files.FileExists(left)) p_.files.DeleteFile(left);
    });
    for (const mgf::InstalledValue& value : ours) mgf::DeleteFontValue(p_, place, value.name);
    note(done);
    return true;
}

}  // namespace typloom::fonts
