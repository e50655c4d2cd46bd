/*
 * Cuts a path at its last backslash and returns views into the caller's characters, which must
 * outlive the results.
 */
#include "ui/exe_path.h"

namespace typloom::ui {

std::string_view FolderOf(std::string_view modulePath) {
    std::size_t slash = modulePath.rfind('\\');
    if (slash == std::string_view::npos) return {};
    // "C:\a.exe" keeps its backslash, since "C:" alone means the drive's current folder.
    if (slash == 2 && modulePath[1] == ':') return modulePath.substr(0, 3);
    return modulePath.substr(0, slash);
}

std::string_view BaseNameOf(std::string_view modulePath) {
    std::size_t slash = modulePath.rfind('\\');
    std::string_view name = slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    // Only the last extension goes: "a.b.exe" gives "a.b".
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace typloom::ui
