#include "package/extracted_files.h"


#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/descriptor.h"

namespace typloom::package {

void RequireExtracted(const PackageState& state, const std::string& name) {
    if (const Failure* failed = state.extractFailures.Find(name)) throw *failed;
}

bool ExtractFonts(interfaces::FileSystem& files, interfaces::Process& process, const PackageState& state,
                  interfaces::RunLog& log) {
    const std::vector<std::string>& items = state.packagedFiles;
    // Data files are never put beside the installer.
    const auto beside = [&](std::size_t i) { return !NameEndsIn(items[i], "DAT"); };
    std::vector<KeptFailure> failures(items.size());
    process.ForEachAtOnce(
        items.size(),
        [&](std::size_t i, unsigned) {
            if (!beside(i)) return;
            failures[i].Run([&] {
                RequireExtracted(state, items[i]);
                // A rename writes no byte again; across volumes the bytes have to be copied.
                try {
                    files.MoveFile(state.extractPath + items[i], state.appPath + items[i]);
                } catch (const Failure&) {
                    files.CopyFile(state.extractPath + items[i], state.appPath + items[i]);
                    return;
                }
                // Moved, the file would keep the run folder's permissions, private to this user.
                files.InheritPermissions(state.appPath + items[i]);
            });
        },
        [](std::size_t) {});
    bool allCopied = true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!beside(i)) continue;
        if (!failures[i].Failed()) {
            log.Line(texts::Format(texts::LogCopiedBeside, {items[i]}));
            continue;
        }
        const Failure f = failures[i].Get();
        log.Line(texts::Format(texts::LogNotCopiedBeside, {items[i], NumberText(f.number), f.description}));
        allCopied = false;
    }
    return allCopied;
}

void KillFiles(RunFolder& folder, const PackageState& state) { folder.DeleteFiles(state.packagedFiles); }

}  // namespace typloom::package
