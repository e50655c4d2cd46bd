#include "package/extracted_files.h"

#include <new>

#include "interfaces/failure.h"
#include "interfaces/texts.h"
#include "package/descriptor.h"

namespace typloom::package {

void RequireExtracted(const PackageState& state, const std::string& name) {
    if (const Failure* failed = state.ExtractFailures.Find(name)) throw *failed;
}

bool ExtractFonts(interfaces::FileSystem& files, const PackageState& state, interfaces::RunLog& log) {
    bool allCopied = true;
    for (const std::string& item : state.lstFiles) {
        if (NameEndsIn(item, "DAT")) continue;
        try {
            RequireExtracted(state, item);
            // A rename writes no byte again; across volumes the bytes have to be copied.
            try {
                files.MoveFile(state.ExtractPath + item, state.AppPath + item);
            } catch (const Failure&) {
                files.CopyFile(state.ExtractPath + item, state.AppPath + item);
            }
            log.Line(texts::Format(texts::LogCopiedBeside, {item}));
        } catch (const Failure& f) {
            log.Line(texts::Format(texts::LogNotCopiedBeside, {item, std::to_string(f.Number), f.Description}));
            allCopied = false;
        } catch (const std::bad_alloc&) {
            allCopied = false;
        }
    }
    return allCopied;
}

void KillFiles(RunFolder& folder, const PackageState& state) { folder.DeleteFiles(state.lstFiles); }

}  // namespace typloom::package
