#include "package/extracted_files.h"

#include "package/descriptor.h"
#include <new>

#include "common/failure.h"

namespace typloom {

void RequireExtracted(const PackageState& state, const std::string& name) {
    if (const Failure* failed = state.ExtractFailures.Find(name)) throw *failed;
}

bool ExtractFonts(platform::FileSystem& files, const PackageState& state) {
    bool allCopied = true;
    for (const std::string& item : state.lstFiles) {
        if (NameEndsIn(item, "DAT")) continue;
        try {
            RequireExtracted(state, item);
            files.CopyFile(state.ExtractPath + item, state.AppPath + item);
        } catch (const Failure&) {
            allCopied = false;
        } catch (const std::bad_alloc&) {
            allCopied = false;
        }
    }
    return allCopied;
}

void KillFiles(platform::FileSystem& files, const PackageState& state) {
    for (const std::string& item : state.lstFiles) {
        try {
            files.DeleteFile(state.ExtractPath + item);
        } catch (const Failure&) {
        }
    }
}

}  // namespace typloom
