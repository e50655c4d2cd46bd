#pragma once
#include <string>

#include "platform/platform.h"

namespace typloom::modFolders {

// The path of the shell's special folder `folder` (a CSIDL), or empty text when the shell
// does not give it.
std::string GetSpecialFolderPath(platform::Platform& p, int folder);

// Appends "\" to `Path` itself unless it already ends in one; empty text stays empty.
std::string AddBackslash(std::string& Path);

}  // namespace typloom::modFolders
