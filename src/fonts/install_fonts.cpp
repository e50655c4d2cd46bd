#include "fonts/install_fonts.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "interfaces/texts.h"
#include "interfaces/window_layout.h"
#include "package/extracted_files.h"
#include "package/file_compare.h"

namespace typloom::fonts {
namespace {

using interfaces::Control;
namespace mgf = modGetFontFilename;

// A package this large shows its progress on the install page.
constexpr std::size_t ProgressFonts = 20;
constexpr std::int64_t ProgressBytes = 50LL << 20;
constexpr std::int64_t ProgressEveryMs = 50;

std::int64_t MillisecondOfDay(const interfaces::LocalTime& t) {
    return ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

// True when the package's fonts are more than ProgressFonts or ProgressBytes.
bool LargePackage(interfaces::FileSystem& files, const package::PackageState& state) {
    if (state.lstFonts.size() > ProgressFonts) return true;
    std::int64_t bytes = 0;
    for (const package::PackagedFont& font : state.lstFonts) bytes += files.OpenRead(state.ExtractPath + font.name)->Length();
    return bytes > ProgressBytes;
}

bool Registers(FontOutcome outcome) {
    return outcome == FontOutcome::Installed || outcome == FontOutcome::Replaced ||
           outcome == FontOutcome::ReplacedAtRestart || outcome == FontOutcome::ReplacedBeside;
}

bool IsReplacement(FontOutcome outcome) {
    return outcome == FontOutcome::Replaced || outcome == FontOutcome::ReplacedAtRestart ||
           outcome == FontOutcome::ReplacedBeside;
}

// Replacements beside a font file in use tried before the folder counts as unusable.
constexpr int BesideAttempts = 100;

}  // namespace

const char* OutcomeText(FontOutcome outcome) {
    switch (outcome) {
        case FontOutcome::Installed: return texts::LogInstalled;
        case FontOutcome::Replaced: return texts::LogReplaced;
        case FontOutcome::ReplacedAtRestart: return texts::LogReplacedAtRestart;
        case FontOutcome::ReplacedBeside: return texts::LogReplacedBeside;
        case FontOutcome::Unchanged: return texts::LogUnchanged;
        case FontOutcome::Kept: return texts::LogKept;
        case FontOutcome::Declined: return texts::LogDeclined;
    }
    return "";
}

bool IsFileInUse(long error) {
    // ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_USER_MAPPED_FILE
    return error == 32 || error == 33 || error == 1224;
}

bool FontInstaller::InstallFonts(bool Silent) {
    int InstallStage = 0;
    std::vector<Work> works;
    std::string fontsFolder;
    try {
        p_.window.SetEnabled(Control::cmdNext, false);
        p_.window.SetControlVisible(Control::cmdCancel, false);
        if (Silent) {
            p_.window.SetVisible(false);
        } else {
            p_.window.Repaint();
        }
        place_ = PlaceOf(p_, Scope);
        fontsFolder = place_.folder;
        // Without it every copy would land in whatever the current folder happens to be.
        if (fontsFolder.empty()) throw Failure(failure::FileAccess, texts::NoFontsFolder);
        MakeFontsFolder(p_.files, place_);

        InstallStage = 1;
        const std::vector<package::PackagedFont>& fonts = state_.lstFonts;
        for (const package::PackagedFont& font : fonts) {
            package::RequireExtracted(state_, font.name);
            works.push_back(Work{.face = {}, .before = {}, .file = font.name});
        }
        // Every face first: a font the system cannot read, and two fonts of one value name, are
        // refused before anything is copied.
        for (const KeptFailure& failed : OnWorkers(nullptr, [&](std::size_t i, unsigned worker) {
                 works[i].face = mgf::FaceOfFont(p_, state_.ExtractPath + fonts[i].name, fonts[i].kind, worker);
             }))
            failed.Rethrow();
        std::vector<mgf::FontFace> faces;
        for (const Work& work : works) faces.push_back(work.face);
        if (std::optional<std::pair<std::size_t, std::size_t>> shared = mgf::FirstSharedValueName(faces))
            throw Failure(failure::SharedValueName,
                          texts::Format(texts::SharedValueName, {fonts[shared->first].name, fonts[shared->second].name,
                                                                 mgf::ValueName(faces[shared->first])}));

        showProgress_ = !Silent && LargePackage(p_.files, state_);
        // A font nobody has installed is copied at once; its failure counts where the font stands
        // in the list, after the questions about the fonts before it.
        const std::vector<KeptFailure> copyFailures = OnWorkers(texts::CopyingProgress, [&](std::size_t i, unsigned) {
            Work& work = works[i];
            const std::string target = fontsFolder + fonts[i].name;
            work.before = mgf::InstalledValues(p_, place_, work.face);
            if (!work.before.empty()) return;
            // Marked before the copy, which may fail leaving part of a file; false after it when a
            // cut-off run left a file there, which the walk below looks at.
            work.madeFile = true;
            work.madeFile = p_.files.CopyToNewFile(state_.ExtractPath + fonts[i].name, target);
        });
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            copyFailures[i].Rethrow();
            if (works[i].madeFile) continue;
            ShowProgress(texts::CopyingProgress, i, fonts[i].name);
            works[i].outcome = Copy(works[i], fonts[i].name, fontsFolder);
        }
        p_.window.CopyPicture(Control::imgCopy, Control::imgPass);
        p_.window.Repaint();

        InstallStage = 2;
        // A font not copied keeps its registration as it was.
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            Work& work = works[i];
            ShowProgress(texts::RegisteringProgress, i, fonts[i].name);
            if (Registers(work.outcome)) {
                work.registered = true;
                mgf::RegisterFont(p_, place_, work.face, work.file);
            }
            log_.Line(texts::Format(texts::LogFont, {fonts[i].name, mgf::ValueName(work.face),
                                                     texts::Format(OutcomeText(work.outcome), {work.file})}));
        }
        p_.fonts.BroadcastFontChange();
        p_.window.CopyPicture(Control::imgRegister, Control::imgPass);
        p_.window.Repaint();

        InstallStage = 3;
        p_.window.CopyPicture(Control::imgLinks, Control::imgPass);
        p_.window.Repaint();

        if (RestartNeeded) log_.Line(texts::LogRestartNeeded);
        if (Silent) {
            NeedRestart();
            return true;
        }
        p_.window.SetText(Control::lblInstall, RestartNeeded ? texts::InstalledRestart : texts::Installed);
        p_.window.SetControlVisible(Control::cmdNext, false);
        p_.window.SetControlVisible(Control::cmdClose, true);
        return true;
    } catch (const Failure& f) {
        TakeBack(works, fontsFolder);
        ReportFailure(Silent, InstallStage, f);
    } catch (const std::bad_alloc&) {
        TakeBack(works, fontsFolder);
        ReportFailure(Silent, InstallStage, OutOfMemory());
    }
    return false;
}

FontOutcome FontInstaller::Copy(Work& work, const std::string& name, const std::string& fontsFolder) {
    const std::string source = state_.ExtractPath + name;
    const std::string target = fontsFolder + name;
    if (!work.before.empty()) {
        if (Choices.keep) return FontOutcome::Kept;
        if (!Choices.quiet && !AskOverwrite(work.face.Name)) return FontOutcome::Declined;
        // The file of this font a value names: the packaged name, or a replacement beside it.
        for (const mgf::InstalledValue& value : work.before) {
            const std::optional<std::string> file = mgf::FileInFolder(value.file, fontsFolder);
            if (!file || !mgf::IsFontFileOf(*file, name)) continue;
            const std::string path = mgf::SameValueName(*file, name) ? target : fontsFolder + *file;
            if (p_.files.FileExists(path) && package::SameBytes(p_.files, source, path)) return FontOutcome::Unchanged;
        }
        RestartNeeded = true;
        return Replace(work, source, target);
    }
    // A file without a value is one that a run cut off before registering it left behind.
    if (p_.files.FileExists(target)) {
        if (package::SameBytes(p_.files, source, target)) return FontOutcome::Installed;
        const FontOutcome outcome = Replace(work, source, target);
        if (outcome != FontOutcome::Replaced) RestartNeeded = true;
        return outcome == FontOutcome::Replaced ? FontOutcome::Installed : outcome;
    }
    work.madeFile = true;
    p_.files.CopyFile(source, target);
    return FontOutcome::Installed;
}

FontOutcome FontInstaller::Replace(Work& work, const std::string& source, const std::string& target) {
    // The system holds the file of a font it has loaded; released, it may let go of it.
    p_.fonts.RemoveFontResource(target);
    try {
        p_.files.CopyFile(source, target);
        return FontOutcome::Replaced;
    } catch (const Failure& f) {
        // Any other failure (no access, a full disk) is what it is: a restart would not mend it.
        if (!IsFileInUse(f.Number)) throw;
    }
    // Only administrators may have the system move files at the restart; a value that names its
    // file by the path can name a new one instead.
    if (place_.fullPaths) {
        for (int n = 2; n < BesideAttempts; ++n) {
            const std::string beside = mgf::BesideName(work.file, n);
            if (p_.files.FileExists(place_.folder + beside)) continue;
            p_.files.CopyFile(source, place_.folder + beside);
            work.file = beside;
            return FontOutcome::ReplacedBeside;
        }
        throw Failure(failure::FileAccess, texts::Format(texts::NoFileBeside, {target}));
    }
    const std::string pending = PendingPath(target);
    p_.files.CopyFile(source, pending);
    try {
        p_.files.MoveAtRestart(pending, target);
    } catch (const Failure&) {
        Try([&] { p_.files.DeleteFile(pending); });
        throw;
    }
    return FontOutcome::ReplacedAtRestart;
}

void FontInstaller::TakeBack(std::vector<Work>& works, const std::string& fontsFolder) {
    bool readded = false;
    for (std::size_t i = 0; i < works.size(); ++i) {
        Work& work = works[i];
        const std::string& name = state_.lstFonts[i].name;
        const std::string target = fontsFolder + name;
        if (work.before.empty() && (work.registered || work.madeFile)) {
            bool taken = work.registered;
            if (work.registered) {
                Try([&] { mgf::DeleteFontValue(p_, place_, mgf::ValueName(work.face)); });
                Try([&] { p_.fonts.RemoveFontResource(target); });
            }
            // A copy that failed may have left part of the file, or none.
            if (work.madeFile) Try([&] {
                if (!p_.files.FileExists(target)) return;
                p_.files.DeleteFile(target);
                taken = true;
            });
            if (taken) log_.Line(texts::Format(texts::LogTakenBack, {name}));
        } else if (!work.before.empty() && !work.registered && IsReplacement(work.outcome)) {
            // Released for its replacement, which stays: the system takes it back into its table.
            // A replacement beside it that no value names yet would only lie there.
            if (work.outcome == FontOutcome::ReplacedBeside)
                Try([&] { p_.files.DeleteFile(fontsFolder + work.file); });
            Try([&] { p_.fonts.AddFontResource(target); });
            readded = true;
        }
    }
    // Fonts taken back were never announced; a replaced one changed.
    if (readded) Try([&] { p_.fonts.BroadcastFontChange(); });
}

std::vector<KeptFailure> FontInstaller::OnWorkers(const char* progress,
                                                 const std::function<void(std::size_t, unsigned)>& task) {
    const std::vector<package::PackagedFont>& fonts = state_.lstFonts;
    std::vector<KeptFailure> failures(fonts.size());
    p_.process.ForEachAtOnce(
        fonts.size(), [&](std::size_t i, unsigned worker) { failures[i].Run([&] { task(i, worker); }); },
        [&](std::size_t done) {
            if (progress && done < fonts.size()) ShowProgress(progress, done, fonts[done].name);
        });
    return failures;
}

void FontInstaller::ShowProgress(const char* pattern, std::size_t index, const std::string& name) {
    if (!showProgress_) return;
    const std::int64_t now = MillisecondOfDay(p_.system.Now());
    // Around midnight the clock starts again: that counts as time gone by.
    if (progressShownAt_ >= 0 && now >= progressShownAt_ && now - progressShownAt_ < ProgressEveryMs) return;
    progressShownAt_ = now;
    p_.window.SetText(Control::lblInstall, texts::Format(pattern, {std::to_string(index + 1),
                                                                  std::to_string(state_.lstFonts.size()), name}));
    p_.window.Repaint();
}

bool FontInstaller::AskOverwrite(const std::string& faceName) {
    return p_.toolkit.MessageBox(faceName + texts::OverwriteQuestion, interfaces::mb::YesNoInformation,
                                 texts::OverwriteTitle) == interfaces::mb::Yes;
}

void FontInstaller::ReportFailure(bool Silent, int InstallStage, const Failure& f) {
    log_.Line(texts::Format(texts::LogFailed, {std::to_string(f.Number), f.Description}));
    if (Silent) {
        // The caller ends the run: no restart is asked for on this path.
        p_.toolkit.MessageBox(texts::SilentFailed + f.Description + "\r\n" + texts::SilentFailedAdvice,
                              interfaces::mb::OkStop, texts::SilentFailedTitle);
        return;
    }
    p_.window.SetControlVisible(Control::cmdNext, false);
    p_.window.SetControlVisible(Control::cmdClose, true);
    p_.window.SetTextColor(Control::lblInstall, interfaces::Red);
    p_.window.SetText(Control::lblInstall, texts::InstallFailed + std::to_string(f.Number) + " " + f.Description);
    switch (InstallStage) {
        case 1: p_.window.CopyPicture(Control::imgCopy, Control::imgFail); break;
        case 2: p_.window.CopyPicture(Control::imgRegister, Control::imgFail); break;
        case 3: p_.window.CopyPicture(Control::imgLinks, Control::imgFail); break;
        default: break;
    }
}

void FontInstaller::NeedRestart() {
    if (!RestartNeeded) return;
    RestartNeeded = false;
    if (Choices.askRestart) {
        p_.fonts.AskToRestart();
    } else {
        RestartUnasked = true;
    }
}

}  // namespace typloom::fonts
