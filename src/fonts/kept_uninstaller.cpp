#include "fonts/kept_uninstaller.h"

#include <memory>

#include "fonts/font_registry.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::fonts {
namespace {

// The folders, without their last "\", from the one made for every package to the package's.
struct KeptFolders {
    std::string typloom, package;
};

KeptFolders FoldersOf(const std::string& folder) {
    const std::string package = folder.substr(0, folder.size() - 1);
    return {package.substr(0, package.rfind('\\')), package};
}

[[noreturn]] void NotPlain(const std::string& folder) {
    throw Failure(failure::FileAccess, texts::Format(texts::KeptFolderNotPlain, {folder}));
}

}  // namespace

std::string KeptFolder(interfaces::Platform& p, FontScope scope, const std::string& packageId) {
    const std::optional<std::string> base =
        scope == FontScope::AllUsers ? p.shell.ProgramFilesFolder() : p.shell.LocalAppDataFolder();
    if (!base) return std::string();
    return *base + (scope == FontScope::AllUsers ? "" : "Programs\\") + "Typloom\\Typloom." + packageId + "\\";
}

std::string KeepUninstaller(interfaces::Platform& p, FontScope scope, const std::string& packageId,
                            std::string_view bytes) {
    const std::string folder = KeptFolder(p, scope, packageId);
    if (folder.empty()) throw Failure(failure::FileAccess, texts::NoProgramsFolder);
    const KeptFolders folders = FoldersOf(folder);
    if (scope == FontScope::CurrentUser) p.files.CreateFolder(folders.typloom.substr(0, folders.typloom.rfind('\\')));
    p.files.CreateFolder(folders.typloom);
    if (scope == FontScope::AllUsers)
        p.files.CreateProgramFolder(folders.package);
    else
        p.files.CreateFolder(folders.package);
    // Held while it is written, so that it stays the folder that was checked.
    const std::unique_ptr<interfaces::HeldFolder> held = p.files.HoldFolder(folders.package);
    if (!held) NotPlain(folders.package);
    const std::string path = folder + KeptUninstallerName;
    const std::string written = path + ".new";
    try {
        p.files.WriteFile(written, bytes);
        p.files.MoveFile(written, path);
    } catch (...) {
        Try([&] { p.files.DeleteIfThere(written); });
        throw;
    }
    return path;
}

std::string RemoveKeptUninstaller(interfaces::Platform& p, FontScope scope, const std::string& packageId,
                                  const std::string& running, const std::string& aside) {
    const std::string folder = KeptFolder(p, scope, packageId);
    if (folder.empty()) return std::string();
    const KeptFolders folders = FoldersOf(folder);
    const std::string path = folder + KeptUninstallerName;
    std::string moved;
    {
        std::unique_ptr<interfaces::HeldFolder> held;
        Try([&] { held = p.files.HoldFolder(folders.package); });
        if (!held) return std::string();
        Try([&] { p.files.DeleteIfThere(path + ".new"); });
        if (SameValueName(path, running) && !aside.empty()) {
            moved = aside + KeptUninstallerName;
            try {
                p.files.MoveFile(path, moved);
            } catch (const Failure&) {
                moved.clear();
            }
        } else {
            Try([&] { p.files.DeleteIfThere(path); });
        }
        // Only administrators may have the system delete files at the restart.
        if (scope == FontScope::AllUsers && SameValueName(path, running))
            Try([&] { p.files.MoveAtRestart(moved.empty() ? path : moved, std::string()); });
    }
    // Started in its own folder, the program holds that as its current one; the temporary folder
    // around its run's folder is one it holds no other way.
    if (!moved.empty())
        Try([&] { p.process.SetCurrentFolder(aside.substr(0, aside.rfind('\\', aside.size() - 2) + 1)); });
    // Let go first: the system removes no folder that is held.
    try {
        p.files.RemoveFolder(folders.package);
    } catch (const Failure&) {
        if (scope == FontScope::AllUsers) Try([&] { p.files.MoveAtRestart(folders.package, std::string()); });
    }
    Try([&] {
        if (p.files.FilesIn(folders.typloom).empty() && p.files.FoldersIn(folders.typloom).empty())
            p.files.RemoveFolder(folders.typloom);
    });
    return moved;
}

}  // namespace typloom::fonts
