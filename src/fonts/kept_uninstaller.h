#pragma once
#include <string>
#include <string_view>

#include "fonts/font_place.h"
#include "interfaces/platform.h"

// The uninstaller an installation keeps for its Apps & features entry, in a folder of its own.
namespace typloom::fonts {

inline constexpr char KeptUninstallerName[] = "uninstall.exe";

// The kept uninstaller's folder, ending in "\": %ProgramFiles%\Typloom\Typloom.<identity>\ for all
// users, %LOCALAPPDATA%\Programs\Typloom\Typloom.<identity>\ for one; empty when the shell does
// not give the folder it lies in.
std::string KeptFolder(interfaces::Platform& p, FontScope scope, const std::string& packageId);

// Writes `bytes` as the kept uninstaller, over an earlier installation's: under a temporary name
// first, then renamed into place, so that the entry never names half a program. The folder for
// all users is made so that only the administrators and the system may change what it runs, and
// every user may read and run it; an existing one is used only when it is a plain folder, never a
// link.
// Returns the uninstaller's path. Throws Failure.
std::string KeepUninstaller(interfaces::Platform& p, FontScope scope, const std::string& packageId,
                            std::string_view bytes);

// Removes the kept uninstaller, its folder, and the Typloom folder above it when that is left
// empty, skipping what fails, never through a link. The running program's own file (`running`)
// cannot be deleted, but can be renamed: it is moved into `aside` (the run's own folder, ending
// in "\"), which the run's end or the next run's start removes once it has ended; for all users
// the system also deletes it at the next restart. Returns where it was moved; empty when the
// running program is not the kept uninstaller, or could not be moved.
std::string RemoveKeptUninstaller(interfaces::Platform& p, FontScope scope, const std::string& packageId,
                                  const std::string& running, const std::string& aside);

}  // namespace typloom::fonts
