#include "fonts/install_fonts.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "fonts/name_table.h"
#include "interfaces/sha256.h"
#include "interfaces/texts.h"
#include "package/extracted_files.h"
#include "package/file_compare.h"

namespace typloom::fonts {
namespace {

// A package this large shows its progress.
constexpr std::size_t ProgressFonts = 20;
constexpr std::int64_t ProgressBytes = 50LL << 20;
constexpr std::int64_t ProgressEveryMs = 50;

// True when the package's fonts are more than ProgressFonts or ProgressBytes.
bool LargePackage(interfaces::FileSystem& files, const package::PackageState& state) {
    if (state.packagedFonts.size() > ProgressFonts) return true;
    std::int64_t bytes = 0;
    for (const package::PackagedFont& font : state.packagedFonts) bytes += files.OpenRead(state.extractPath + font.name)->Length();
    return bytes > ProgressBytes;
}

bool Registers(FontOutcome outcome) {
    return outcome == FontOutcome::Installed || outcome == FontOutcome::InstalledAside ||
           outcome == FontOutcome::Replaced || outcome == FontOutcome::ReplacedAtRestart ||
           outcome == FontOutcome::ReplacedBeside;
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
        case FontOutcome::InstalledAside: return texts::LogInstalledFreeName;
        case FontOutcome::Replaced: return texts::LogReplaced;
        case FontOutcome::ReplacedAtRestart: return texts::LogReplacedAtRestart;
        case FontOutcome::ReplacedBeside: return texts::LogReplacedBeside;
        case FontOutcome::Unchanged: return texts::LogUnchanged;
        case FontOutcome::Kept: return texts::LogKept;
        case FontOutcome::KeptNewer: return texts::LogKeptNewer;
        case FontOutcome::Declined: return texts::LogDeclined;
    }
    return "";
}

bool IsFileInUse(long error) {
    // ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_USER_MAPPED_FILE
    return error == 32 || error == 33 || error == 1224;
}

Outcome FontInstaller::InstallFonts(FontScope scope, const InstallChoices& choices, Questions& questions,
                                    InstallProgress* progress) {
    choices_ = choices;
    questions_ = &questions;
    progress_ = progress;
    restartNeeded_ = false;
    progressShownAt_ = -1;
    InstallStage stage = InstallStage::None;
    std::vector<Work> works;
    std::string fontsFolder;
    std::optional<InstallRecord> record;
    try {
        place_ = PlaceOf(p_, scope);
        fontsFolder = place_.folder;
        // Without it every copy would land in whatever the current folder happens to be.
        if (fontsFolder.empty()) throw Failure(failure::FileAccess, texts::NoFontsFolder);
        MakeFontsFolder(p_.files, place_);

        stage = InstallStage::Copy;
        const std::vector<package::PackagedFont>& fonts = state_.packagedFonts;
        for (const package::PackagedFont& font : fonts) {
            package::RequireExtracted(state_, font.name);
            works.push_back(Work{.face = {}, .file = font.name});
        }
        // Every face first: a font the system cannot read, and two fonts of one value name, are
        // refused before anything is copied.
        for (const KeptFailure& failed : OnWorkers(nullptr, [&](std::size_t i, unsigned worker) {
                 works[i].face = FaceOfFont(p_, state_.extractPath + fonts[i].name, fonts[i].kind, worker);
             }))
            failed.Rethrow();
        std::vector<FontFace> faces;
        for (const Work& work : works) faces.push_back(work.face);
        if (std::optional<std::pair<std::size_t, std::size_t>> shared = FirstSharedValueName(faces))
            throw Failure(failure::SharedValueName,
                          texts::Format(texts::SharedValueName, {fonts[shared->first].name, fonts[shared->second].name,
                                                                 ValueName(faces[shared->first])}));

        record.emplace(p_.registry, place_.root, state_.packageId);
        for (RecordedFont& recorded : record->Fonts())
            for (std::size_t i = 0; i < fonts.size(); ++i)
                if (SameValueName(recorded.font, fonts[i].name)) works[i].recorded = recorded;
        for (const KeptFailure& failed : OnWorkers(nullptr, [&](std::size_t i, unsigned) {
                 Work& work = works[i];
                 std::vector<InstalledValue> values = InstalledValues(p_, place_, work.face, fonts[i].name);
                 if (!values.empty()) work.value = std::move(values.front());
                 work.digest = digest::Sha256Hex(p_.files.ReadBytes(state_.extractPath + fonts[i].name));
                 work.nameTaken = p_.files.FileExists(fontsFolder + fonts[i].name);
             }))
            failed.Rethrow();
        for (std::size_t i = 0; i < fonts.size(); ++i) Plan(works[i], fonts[i].name, *record);
        // Written before the first copy, so that the repair of a run cut off midway, and /U after
        // it, know which files were this package's.
        record->WritePackage(state_.packageTitle, p_.system.Now());
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            if (!works[i].copyNew) continue;
            record->Write(Recorded(works[i], fonts[i].name, false));
            works[i].wroteRecord = true;
        }

        showProgress_ = progress_ && LargePackage(p_.files, state_);
        // A font nobody has installed is copied at once; its failure counts where the font stands
        // in the list, after the questions about the fonts before it.
        const std::vector<KeptFailure> copyFailures = OnWorkers(texts::CopyingProgress, [&](std::size_t i, unsigned) {
            Work& work = works[i];
            if (!work.copyNew) return;
            CopyToNewFile(work, state_.extractPath + fonts[i].name, fontsFolder + work.file);
        });
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            copyFailures[i].Rethrow();
            if (!works[i].copyNew) {
                ShowProgress(texts::CopyingProgress, i, fonts[i].name);
                works[i].outcome = Copy(works[i], fonts[i].name, *record);
            }
            Settle(works[i]);
        }
        StageDone(InstallStage::Copy);

        stage = InstallStage::Register;
        // A font not copied keeps its registration as it was.
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            Work& work = works[i];
            ShowProgress(texts::RegisteringProgress, i, fonts[i].name);
            if (Registers(work.outcome)) {
                work.registered = true;
                RegisterFont(p_, place_, work.face, work.file);
            }
            const std::string done = work.outcome == FontOutcome::KeptNewer
                                         ? texts::Format(texts::LogKeptNewer, {work.installedVersion, work.packagedVersion})
                                         : texts::Format(OutcomeText(work.outcome), {work.file});
            log_.Line(texts::Format(texts::LogFont, {fonts[i].name, ValueName(work.face), done}));
        }
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            record->Write(Recorded(works[i], fonts[i].name, true));
            works[i].wroteRecord = true;
        }
        p_.fonts.BroadcastFontChange();
        StageDone(InstallStage::Register);

        stage = InstallStage::Links;
        StageDone(InstallStage::Links);

        if (restartNeeded_) log_.Line(texts::LogRestartNeeded);
        return Outcome{.failure = std::nullopt, .stage = InstallStage::None, .restartNeeded = restartNeeded_};
    } catch (const Failure& f) {
        TakeBack(works, fontsFolder, record ? &*record : nullptr);
        return Failed(stage, f);
    } catch (const std::bad_alloc&) {
        TakeBack(works, fontsFolder, record ? &*record : nullptr);
        return Failed(stage, OutOfMemory());
    }
}

void FontInstaller::Plan(Work& work, const std::string& name, InstallRecord& record) {
    const RecordedFont* recorded = work.recorded ? &*work.recorded : nullptr;
    if (work.value) {
        const std::optional<std::string> file = FileInFolder(work.value->file, place_.folder);
        if (!file) {
            // Registered to a file in another folder: a replacement is a new file of ours.
            work.found = FoundBefore::Nothing;
            work.file = work.nameTaken ? FreeFileName(name) : name;
        } else {
            // Spelled as the package spells it when it is the packaged name in another case.
            work.file = SameValueName(*file, name) ? name : *file;
            if (recorded && SameValueName(recorded->file, *file)) work.found = recorded->found;
            else if (!record.OtherHolders(work.file).empty()) work.found = FoundBefore::Ours;
            else work.found = FoundBefore::Before;
        }
        return;
    }
    // Nobody's value names it. A file that the record says this package put there is one that a
    // cut-off run left: it is completed. Any other file of its name is someone else's.
    work.found = FoundBefore::Nothing;
    if (recorded && recorded->found == FoundBefore::Nothing && p_.files.FileExists(place_.folder + recorded->file)) {
        work.file = recorded->file;
        return;
    }
    work.copyNew = true;
    work.file = work.nameTaken ? FreeFileName(name) : name;
    if (work.nameTaken) work.outcome = FontOutcome::InstalledAside;
}

void FontInstaller::CopyToNewFile(Work& work, const std::string& source, const std::string& target) {
    // Marked before the copy, which may fail leaving part of a file.
    work.madeFile = true;
    work.madeFile = p_.files.CopyToNewFile(source, target);
    if (work.madeFile) return;
    // A file that appeared since the name was found free is someone else's.
    if (p_.files.FileExists(target))
        throw Failure(failure::FileAccess, texts::Format(texts::FileAppeared, {target}));
    // Something that is no file stands there (a folder): the system's own failure says so.
    work.madeFile = true;
    p_.files.CopyFile(source, target);
}

std::string FontInstaller::FreeFileName(const std::string& name) {
    for (int n = 1; n < BesideAttempts; ++n) {
        std::string free = FreeName(name, n);
        if (!p_.files.FileExists(place_.folder + free)) return free;
    }
    throw Failure(failure::FileAccess, texts::Format(texts::NoFreeName, {name}));
}

FontOutcome FontInstaller::Copy(Work& work, const std::string& name, InstallRecord& record) {
    const std::string source = state_.extractPath + name;
    const std::string target = place_.folder + work.file;
    const auto intend = [&] {
        record.Write(Recorded(work, name, false));
        work.wroteRecord = true;
    };
    if (!work.value) {
        // What a cut-off run of this package left.
        if (package::SameBytes(p_.files, source, target)) return FontOutcome::Installed;
        const FontOutcome outcome = Replace(work, name, source, target);
        if (outcome != FontOutcome::Replaced) restartNeeded_ = true;
        return outcome == FontOutcome::Replaced ? FontOutcome::Installed : outcome;
    }
    const bool elsewhere = !FileInFolder(work.value->file, place_.folder);
    // A cut-off run of this package was writing over the installed font and did not finish: the
    // file may hold part of a copy. It is completed unasked, as the repair of any cut-off run is,
    // whatever version it holds now.
    if (work.recorded && !work.recorded->done && SameValueName(work.recorded->file, work.file) && !elsewhere &&
        p_.files.FileExists(target) && digest::Sha256Hex(p_.files.ReadBytes(target)) != work.recorded->digest) {
        if (package::SameBytes(p_.files, source, target)) return FontOutcome::Unchanged;
        restartNeeded_ = true;
        intend();
        return Replace(work, name, source, target);
    }
    if (choices_.keep) return FontOutcome::Kept;
    // Its value names a file in another folder, or one that is gone: ours is a new file.
    if (elsewhere || !p_.files.FileExists(target)) {
        if (!choices_.quiet && !questions_->AskOverwrite(work.face.name, std::string())) return FontOutcome::Declined;
        intend();
        CopyToNewFile(work, source, target);
        if (!elsewhere) return FontOutcome::Installed;
        // The face's registration moves to this file; the system holds the other until the restart.
        restartNeeded_ = true;
        return FontOutcome::Replaced;
    }
    const bool same = package::SameBytes(p_.files, source, target);
    std::optional<FontVersion> packaged, installed;
    if (!same) {
        packaged = ReadFontVersion(p_.files.ReadBytes(source));
        installed = ReadFontVersion(p_.files.ReadBytes(target));
    }
    const bool versionsDiffer = packaged && installed && packaged->revision != installed->revision;
    if (choices_.quiet) {
        if (same) return FontOutcome::Unchanged;
        // Never a downgrade unasked: an old installer run again after a new one keeps the new fonts.
        if (versionsDiffer && installed->revision > packaged->revision) {
            work.installedVersion = installed->text;
            work.packagedVersion = packaged->text;
            return FontOutcome::KeptNewer;
        }
    } else {
        const std::string versions =
            versionsDiffer ? texts::Format(texts::OverwriteVersions, {installed->text, packaged->text}) : std::string();
        if (!questions_->AskOverwrite(work.face.name, versions)) return FontOutcome::Declined;
        if (same) return FontOutcome::Unchanged;
    }
    restartNeeded_ = true;
    intend();
    return Replace(work, name, source, target);
}

FontOutcome FontInstaller::Replace(Work& work, const std::string& name, const std::string& source,
                                   const std::string& target) {
    // The new bytes go into a file of their own first and are then put in place whole: a copy
    // that fails midway (a full disk) leaves the installed font as it was.
    const std::string fresh = PendingPath(target);
    // What part of the new bytes was written, after a failure.
    const auto discardFresh = [&] { Try([&] { p_.files.DeleteIfThere(fresh); }); };
    try {
        p_.files.CopyFile(source, fresh);
    } catch (const Failure&) {
        discardFresh();
        throw;
    }
    // The system holds the file of a font it has loaded; released, it may let go of it.
    p_.fonts.RemoveFontResource(target);
    work.released = true;
    try {
        p_.files.MoveFile(fresh, target);
        return FontOutcome::Replaced;
    } catch (const Failure& f) {
        // The system refuses to replace a file in use with a sharing violation, or as if access
        // were denied; any other failure is what it is: a restart would not mend it.
        bool inUse = IsFileInUse(f.number);
        if (!inUse) Try([&] { inUse = p_.files.InUse(target); });
        if (!inUse) {
            discardFresh();
            throw;
        }
    }
    try {
        // Only administrators may have the system move files at the restart; a value that names
        // its file by the path can name a new one instead.
        if (!place_.fullPaths) {
            p_.files.MoveAtRestart(fresh, target);
            return FontOutcome::ReplacedAtRestart;
        }
        for (int n = 2; n < BesideAttempts; ++n) {
            const std::string beside = BesideName(name, n);
            if (SameValueName(beside, work.file) || p_.files.FileExists(place_.folder + beside)) continue;
            p_.files.MoveFile(fresh, place_.folder + beside);
            // The file it takes over from is deleted by a later run, once nothing holds it.
            if (work.found != FoundBefore::Before) work.leftovers.push_back(work.file);
            work.file = beside;
            return FontOutcome::ReplacedBeside;
        }
        throw Failure(failure::FileAccess, texts::Format(texts::NoFileBeside, {target}));
    } catch (const Failure&) {
        discardFresh();
        throw;
    }
}

RecordedFont FontInstaller::Recorded(const Work& work, const std::string& name, bool done) const {
    const bool wrote = !done || Registers(work.outcome) || work.outcome == FontOutcome::Unchanged;
    return RecordedFont{.font = name,
                        .file = work.file,
                        .valueName = ValueName(work.face),
                        .found = work.found,
                        .digest = wrote ? work.digest : work.recorded ? work.recorded->digest : std::string(),
                        .done = done,
                        .pending = done && work.outcome == FontOutcome::ReplacedAtRestart,
                        .leftovers = work.leftovers};
}

void FontInstaller::Settle(Work& work) {
    if (!work.recorded) return;
    // The last run's decision stands: a replacement an earlier run left waiting would undo it (a
    // run cut off may have left one unrecorded).
    if ((work.recorded->pending || !work.recorded->done) && work.outcome != FontOutcome::ReplacedAtRestart)
        Try([&] { p_.files.DeleteIfThere(PendingPath(place_.folder + work.recorded->file)); });
    std::vector<std::string> left;
    for (const std::string& file : work.recorded->leftovers) {
        if (SameValueName(file, work.file)) continue;
        bool deleted = false;
        Try([&] {
            p_.files.DeleteIfThere(place_.folder + file);
            deleted = true;
        });
        if (!deleted) left.push_back(file);
    }
    work.leftovers.insert(work.leftovers.begin(), left.begin(), left.end());
}

void FontInstaller::TakeBack(std::vector<Work>& works, const std::string& fontsFolder, InstallRecord* record) {
    bool readded = false;
    for (std::size_t i = 0; i < works.size(); ++i) {
        Work& work = works[i];
        const std::string& name = state_.packagedFonts[i].name;
        const std::string target = fontsFolder + work.file;
        bool restoreRecord = work.wroteRecord;
        if (work.madeFile || (!work.value && work.registered)) {
            bool taken = work.registered;
            if (work.registered) {
                // The value as it was: gone, or naming the file it named.
                if (work.value)
                    Try([&] { p_.registry.WriteString(place_.root, place_.key, work.value->name, work.value->file); });
                else
                    Try([&] { DeleteFontValue(p_, place_, ValueName(work.face)); });
                Try([&] { p_.fonts.RemoveFontResource(target); });
            }
            // A copy that failed may have left part of the file, or none.
            if (work.madeFile) Try([&] {
                if (!p_.files.FileExists(target)) return;
                p_.files.DeleteFile(target);
                taken = true;
            });
            if (taken) log_.Line(texts::Format(texts::LogTakenBack, {name}));
            // A file that could not be taken back stays recorded, for the next run to find.
            Try([&] { restoreRecord = restoreRecord && !(work.madeFile && p_.files.FileExists(target)); });
        } else if (work.value && work.released && !work.registered) {
            // Released for its replacement, which stays, or which failed: the system takes it back
            // into its table. A replacement beside it that no value names yet would only lie there.
            const std::string before = fontsFolder + FileInFolder(work.value->file, fontsFolder).value_or(work.file);
            if (work.outcome == FontOutcome::ReplacedBeside) {
                Try([&] { p_.files.DeleteFile(target); });
            } else if (record && IsReplacement(work.outcome)) {
                Try([&] { record->Write(Recorded(work, name, true)); });
                restoreRecord = false;
            }
            Try([&] { p_.fonts.AddFontResource(before); });
            readded = true;
        }
        if (record && restoreRecord) Try([&] {
            if (work.recorded) record->Write(*work.recorded);
            else record->Forget(name);
        });
    }
    if (record) Try([&] { record->RemoveIfEmpty(); });
    // Fonts taken back were never announced; a replaced one changed.
    if (readded) Try([&] { p_.fonts.BroadcastFontChange(); });
}

std::vector<KeptFailure> FontInstaller::OnWorkers(const char* progress,
                                                 const std::function<void(std::size_t, unsigned)>& task) {
    const std::vector<package::PackagedFont>& fonts = state_.packagedFonts;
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
    const std::int64_t now = interfaces::MillisecondOfDay(p_.system.Now());
    // Around midnight the clock starts again: that counts as time gone by.
    if (progressShownAt_ >= 0 && now >= progressShownAt_ && now - progressShownAt_ < ProgressEveryMs) return;
    progressShownAt_ = now;
    progress_->Progress(
        texts::Format(pattern, {std::to_string(index + 1), std::to_string(state_.packagedFonts.size()), name}));
}

void FontInstaller::StageDone(InstallStage stage) {
    if (progress_) progress_->StageDone(stage);
}

Outcome FontInstaller::Failed(InstallStage stage, const Failure& f) {
    log_.Line(texts::Format(texts::LogFailed, {NumberText(f.number), f.description}));
    return Outcome{.failure = f, .stage = stage, .restartNeeded = restartNeeded_};
}

}  // namespace typloom::fonts
