#include "package/extracted_files.h"

#include <new>
#include <optional>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/descriptor.h"

namespace typloom::package {

void RequireExtracted(const PackageState& state, const std::string& name) {
    if (const Failure* failed = state.ExtractFailures.Find(name)) throw *failed;
}

bool ExtractFonts(interfaces::FileSystem& files, interfaces::Process& process, const PackageState& state,
                  interfaces::RunLog& log) {
    struct Outcome {
        bool skipped = false;  // a data file, never put beside the installer
        std::optional<Failure> failure;
        bool outOfMemory = false;
    };
    const std::vector<std::string>& items = state.lstFiles;
    std::vector<Outcome> outcomes(items.size());
    process.ForEachAtOnce(
        items.size(),
        [&](std::size_t i, unsigned) {
            const std::string& item = items[i];
            if (NameEndsIn(item, "DAT")) {
                outcomes[i].skipped = true;
                return;
            }
            try {
                RequireExtracted(state, item);
                // A rename writes no byte again; across volumes the bytes have to be copied.
                try {
                    files.MoveFile(state.ExtractPath + item, state.AppPath + item);
                } catch (const Failure&) {
                    files.CopyFile(state.ExtractPath + item, state.AppPath + item);
                }
            } catch (Failure& f) {
                outcomes[i].failure.emplace(std::move(f));
            } catch (const std::bad_alloc&) {
                outcomes[i].outOfMemory = true;
            }
        },
        [](std::size_t) {});
    bool allCopied = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        if (outcome.skipped) continue;
        if (outcome.failure) {
            const Failure& f = *outcome.failure;
            log.Line(texts::Format(texts::LogNotCopiedBeside, {items[i], std::to_string(f.Number), f.Description}));
        } else if (!outcome.outOfMemory) {
            log.Line(texts::Format(texts::LogCopiedBeside, {items[i]}));
        }
        if (outcome.failure || outcome.outOfMemory) allCopied = false;
    }
    return allCopied;
}

void KillFiles(RunFolder& folder, const PackageState& state) { folder.DeleteFiles(state.lstFiles); }

}  // namespace typloom::package
