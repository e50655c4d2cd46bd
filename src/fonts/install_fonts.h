#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fonts/font_face.h"
#include "fonts/font_place.h"
#include "fonts/font_registry.h"
#include "fonts/install_progress.h"
#include "fonts/install_record.h"
#include "interfaces/failure.h"
#include "interfaces/platform.h"
#include "interfaces/run_log.h"
#include "package/package_state.h"

namespace typloom::fonts {

// How the installation treats fonts that are installed already.
struct InstallChoices {
    bool quiet = false;  // nothing is asked: an installed font is replaced, unless `keep`
    bool keep = false;   // an installed font is never replaced, and nothing is asked about it
};

// What the installation did with one font.
// InstalledAside: under a free file name, a file of its own name being another font's.
// ReplacedBeside: its file in use, the new one put beside it and registered instead (the user's
// fonts, whose values name files by their paths).
// KeptNewer: a quiet run keeps an installed font of a newer version than the packaged one.
enum class FontOutcome {
    Installed,
    InstalledAside,
    Replaced,
    ReplacedAtRestart,
    ReplacedBeside,
    Unchanged,
    Kept,
    KeptNewer,
    Declined
};

// The three-stage installation of the packaged fonts into the place of a scope.
class FontInstaller {
public:
    FontInstaller(interfaces::Platform& p, const package::PackageState& state, interfaces::RunLog& log)
        : p_(p), state_(state), log_(log) {}

    // Installs every packaged font, asking `questions` what the choices leave open, and tells
    // `progress` each stage done (none: nobody watches, as in a silent installation). Every font
    // is read before the first is copied; a failure once copying began takes back what this run
    // added (files it made, values it wrote). The failure goes to the log; the outcome says it,
    // its stage, and whether a replaced font needs a restart.
    Outcome InstallFonts(FontScope scope, const InstallChoices& choices, Questions& questions,
                         InstallProgress* progress = nullptr);

private:
    // A packaged font on its way in.
    struct Work {
        FontFace face;
        // The value that says the font is installed, before the run; none when it is not.
        std::optional<InstalledValue> value = {};
        std::optional<RecordedFont> recorded = {};  // this package's record of it, before the run
        FoundBefore found = FoundBefore::Nothing;
        std::string digest = {};  // of the packaged bytes
        FontOutcome outcome = FontOutcome::Installed;
        std::string file = {};    // its file in the fonts folder as registered
        bool nameTaken = false;   // a file of the packaged name lay in the fonts folder before the run
        bool copyNew = false;     // a font nobody installed, copied to a new file on the workers
        bool madeFile = false;    // its file in the Fonts folder is this run's
        bool registered = false;  // this run wrote its value
        bool released = false;    // this run took its installed file out of the system's font table
        bool wroteRecord = false; // this run wrote its record, as intent at least
        std::vector<std::string> leftovers = {};  // files of it still to be deleted
        // For the log of a newer font kept: the installed font's version and the packaged one's.
        std::string installedVersion = {}, packagedVersion = {};
    };
    std::vector<KeptFailure> OnWorkers(const char* progress, const std::function<void(std::size_t, unsigned)>& task);
    // Decides, before anything is written, whose font lies where the packaged one goes and which
    // file it is to have.
    void Plan(Work& work, const std::string& name, InstallRecord& record);
    // Copies to a file that must be new; throws Failure when one of that name is there.
    void CopyToNewFile(Work& work, const std::string& source, const std::string& target);
    // A name for a new file of the font that no file in the folder has.
    std::string FreeFileName(const std::string& name);
    // Stage 1 for one font installed already, or left by a cut-off run: what it is to become, and
    // its copy.
    FontOutcome Copy(Work& work, const std::string& name, InstallRecord& record);
    // Copies onto an installed font's file, released first. A file in use is replaced at the next
    // restart instead, or, where values name files by their paths, by a new file beside it.
    FontOutcome Replace(Work& work, const std::string& name, const std::string& source, const std::string& target);
    // What the record says of the font after the run.
    RecordedFont Recorded(const Work& work, const std::string& name, bool done) const;
    // Deletes what earlier runs left to delete, and a replacement still waiting for the restart
    // that this run's decision overrides.
    void Settle(Work& work);
    // For a large package, at most every 50 ms: which font of how many the stage works on.
    void ShowProgress(const char* pattern, std::size_t index, const std::string& name);
    // Undoes, skipping what fails, what the run added before a failure.
    void TakeBack(std::vector<Work>& works, const std::string& fontsFolder, InstallRecord* record);
    // Tells the watcher, if there is one, that a stage is done.
    void StageDone(InstallStage stage);
    // The outcome of a failed installation, after the log's line.
    Outcome Failed(InstallStage stage, const Failure& f);

    interfaces::Platform& p_;
    const package::PackageState& state_;
    interfaces::RunLog& log_;
    // Those of the installation running.
    InstallChoices choices_;
    Questions* questions_ = nullptr;
    InstallProgress* progress_ = nullptr;
    FontPlace place_;  // the scope's, taken when the installation begins
    bool restartNeeded_ = false;
    bool showProgress_ = false;
    std::int64_t progressShownAt_ = -1;  // milliseconds of the day
};

// The log's word for an outcome.
const char* OutcomeText(FontOutcome outcome);

// The file a replacement of the font file `target` waits in, beside it, until the restart moves
// it into place.
inline std::string PendingPath(const std::string& target) { return target + ".pending"; }

// True for the system's errors of a file that another program holds open.
bool IsFileInUse(long error);

}  // namespace typloom::fonts
